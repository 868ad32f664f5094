// A scene object: a name, its own active flag, a parent and ordered children, a 2D
// transform (position, rotation about z in degrees, scale) and components. "Active"
// means active itself and under active parents. Objects are owned by the World.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class World;

// 2D affine transform: world = m * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const;
    static Affine trs(Vec2 t, float degrees, Vec2 s);
};

class GameObject {
  public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    World& world() const { return *world_; }
    uint64_t id() const { return id_; }
    const std::shared_ptr<Life>& lifeToken() const { return life_.shared(); }
    // True once destroy was requested: never found, never ticked, references read none.
    bool destroyed() const { return !life_.alive(); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(const std::string& childName) const;  // first direct child so named
    // Keeps the local transform unless worldPositionStays is set.
    void setParent(GameObject* newParent, bool worldPositionStays = false);
    bool isDescendantOf(const GameObject* ancestor) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    // Survives scene loads (only meaningful on a root object).
    bool dontDestroyOnLoad = false;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto t = componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Transform.
    Vec3 localPosition{};
    float localRotation = 0;  // degrees about z
    Vec3 localScale{1, 1, 1};
    Affine localMatrix() const;
    Affine worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;  // world z angle, 0..360
    void setRotation(float degrees);
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

  private:
    friend class World;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroyed() || (!includeInactive && !activeInHierarchy())) return;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto t = componentAs<T>(c.get())) out.push_back(t);
        for (auto* ch : children_)
            ch->collectInChildren<T>(out, includeInactive);
    }

    World* world_;
    uint64_t id_;
    LifeMark life_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // activeInHierarchy as last worked out, good while the world's activation count
    // stays the same (it moves on every change of activeSelf_ or of a parent).
    mutable uint64_t activeAt_ = 0;
    mutable bool activeKnown_ = false;
};

template <class T>
class TypedRefSlot : public RefSlot {
  public:
    explicit TypedRefSlot(Ref<T>& r) : r_(r) {}
    GameObject* object() const override {
        T* t = r_.get();
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return t;
        else
            return t->gameObject();
    }
    bool isComponent() const override { return !std::is_same_v<T, GameObject>; }
    void repoint(GameObject* o) override {
        if constexpr (std::is_same_v<T, GameObject>)
            r_ = Ref<T>(o);
        else
            r_ = Ref<T>(o ? o->getComponent<T>() : nullptr);
    }

  private:
    Ref<T>& r_;
};

template <class T>
void FieldVisitor::field(const char* name, Ref<T>& r) {
    TypedRefSlot<T> slot(r);
    ref(name, slot);
}

}  // namespace eng
