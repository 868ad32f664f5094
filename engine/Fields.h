// Field reflection: every component lists its fields by their names in the code, so the
// driver can dump them and a clone can re-point references into its own copy.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/base/Math.h"

namespace eng {

class GameObject;
class Component;

// Type-erased access to one Ref field, whatever component type it points to.
class RefSlot {
  public:
    virtual ~RefSlot() = default;
    virtual GameObject* object() const = 0;  // the object referred to (or of the component)
    virtual bool isComponent() const = 0;
    virtual void repoint(GameObject* newObject) = 0;  // same kind of target on newObject
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    // A name of nullptr marks an element of the list being visited.
    virtual void value(const char* name, bool& v) = 0;
    virtual void value(const char* name, int& v) = 0;
    virtual void value(const char* name, float& v) = 0;
    virtual void value(const char* name, double& v) = 0;
    virtual void value(const char* name, std::string& v) = 0;
    virtual void value(const char* name, Vec2& v) = 0;
    virtual void value(const char* name, Vec3& v) = 0;
    virtual void value(const char* name, Color& v) = 0;
    virtual void value(const char* name, std::shared_ptr<const Sprite>& v) = 0;
    virtual void ref(const char* name, RefSlot& slot) = 0;
    virtual void beginList(const char* name) = 0;
    virtual void endList() = 0;

    template <class T>
    void field(const char* name, T& v) {
        if constexpr (std::is_enum_v<T>) {
            int i = static_cast<int>(v);
            value(name, i);
            v = static_cast<T>(i);
        } else {
            value(name, v);
        }
    }
    template <class T>
    void field(const char* name, Ref<T>& r);
    template <class T>
    void field(const char* name, std::vector<T>& list) {
        beginList(name);
        for (auto& e : list)
            fieldElement(e);
        endList();
    }
    void field(const char* name, std::vector<bool>& list) {
        beginList(name);
        for (size_t i = 0; i < list.size(); ++i) {
            bool b = list[i];
            value(nullptr, b);
            list[i] = b;
        }
        endList();
    }

  private:
    template <class T>
    void fieldElement(T& e) {
        field(nullptr, e);
    }
};

// A visitor that looks only at references (and lists): every plain value is passed by.
class RefVisitor : public FieldVisitor {
  public:
    void value(const char*, bool&) override {}
    void value(const char*, int&) override {}
    void value(const char*, float&) override {}
    void value(const char*, double&) override {}
    void value(const char*, std::string&) override {}
    void value(const char*, Vec2&) override {}
    void value(const char*, Vec3&) override {}
    void value(const char*, Color&) override {}
    void value(const char*, std::shared_ptr<const Sprite>&) override {}
    void beginList(const char*) override {}
    void endList() override {}
};

}  // namespace eng
