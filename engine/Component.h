// Components: behaviour attached to a scene object. Life: created -> awake (the first
// time its object is active) -> enable / disable as the object's activity or the
// component's own flag change -> start step (once, before its first frame tick) ->
// frame ticks -> destroy. Start steps and ticks run in the order the components first
// became active. Deactivating the object stops the component's timed routines;
// disabling the component alone does not.
#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Fields.h"
#include "engine/Ref.h"

namespace eng {

class BoxCollider2D;
class GameObject;
class World;
class Routine;

class Component {
  public:
    Component() = default;
    // A copy starts a new life; it keeps the type tests, made on the same type.
    Component(const Component& o)
        : enabled_(o.enabled_), kindsKnown_(o.kindsKnown_), kindsAre_(o.kindsAre_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return object_; }
    World& world() const;
    // Own flag; the component runs only while it and its object are active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return !life_.alive(); }

    // The class name as written in the code, for the driver's dump.
    virtual std::string typeName() const;
    // Lists every field by its name in the code.
    virtual void fields(FieldVisitor& v) {}
    virtual std::unique_ptr<Component> clone() const = 0;
    // Becomes, in place, what clone() of `original` makes; false (and unchanged) when
    // the two differ in type. Only the world calls it, on a component it has retired.
    virtual bool remakeFrom(const Component& original) = 0;
    // Whether remakeFrom can make this component over (its class is the one that says so).
    virtual bool remakeable() const = 0;
    // Whether fields() lists a reference or a list (which may hold some): a copy's
    // references into its original are re-pointed only where this is true.
    virtual bool mayHoldRefs() const { return true; }
    // Whether the class has an update() of its own: only those are ticked each frame.
    virtual bool ticks() const { return true; }
    // Whether the frame tick needs frames only for input, for what other code changed
    // and at the wakes it asks for itself (World::wakeWithin); a tick that reads the
    // clock on its own keeps the world from resting longer than the longest frame.
    virtual bool ticksOnDemand() const { return false; }

    // Timed routines owned by this component. Starting one runs it at once up to its
    // first wait; a name lets it be stopped by name.
    void startRoutine(Routine routine, const std::string& name = "");
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    const std::shared_ptr<Life>& lifeToken() const { return life_.shared(); }

    // Life hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}
    // Pointer hooks, sent to every component of the object whose collider took the press;
    // drag and release go there wherever the pointer is.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // Trigger contacts, sent to every component of both objects when a trigger and
    // another collider start or stop overlapping. `other` is null on an exit whose
    // other side was destroyed.
    virtual void onTriggerEnter(BoxCollider2D* other) {}
    virtual void onTriggerExit(BoxCollider2D* other) {}

  protected:
    std::pair<uint64_t, uint64_t> typeTests() const { return {kindsKnown_, kindsAre_}; }
    static bool listsRefs(Component& c);
    void attachTo(GameObject* o, std::pair<uint64_t, uint64_t> typeTests) {
        object_ = o;
        kindsKnown_ |= typeTests.first;
        kindsAre_ |= typeTests.second;
    }

  private:
    friend class World;
    friend class GameObject;
    template <class T>
    friend T* componentAs(Component* c);
    GameObject* object_ = nullptr;
    LifeMark life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool ranRoutines_ = false;    // it owned a routine once: stopping its routines looks
    uint64_t activationSeq_ = 0;
    size_t orderedAt_ = 0;        // its place in the world's start order, once awake
    size_t tickAt_ = size_t(-1);  // and in its tick list, for a class that ticks
    // Type tests the world's walks made on it, one bit per type asked: asked, and true.
    uint64_t kindsKnown_ = 0, kindsAre_ = 0;
};

namespace detail {
inline size_t nextTypeSlot() {
    static size_t n = 0;
    return n++;
}
// A small number per type asked for, so a component can remember its answers.
template <class T>
size_t typeSlot() {
    static const size_t slot = nextTypeSlot();
    return slot;
}
}  // namespace detail

// dynamic_cast<T*>(c), made once per component and type (for the first 64 types asked).
template <class T>
T* componentAs(Component* c) {
    const size_t slot = detail::typeSlot<T>();
    if (slot >= 64) return dynamic_cast<T*>(c);
    const uint64_t bit = uint64_t(1) << slot;
    if (!(c->kindsKnown_ & bit)) {
        c->kindsKnown_ |= bit;
        if (dynamic_cast<T*>(c)) c->kindsAre_ |= bit;
    }
    if (!(c->kindsAre_ & bit)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

// Gives a component class its clone; derive as `class X : public ComponentT<X, Base>`.
template <class Self, class Base = Component>
class ComponentT : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    bool remakeable() const override { return typeid(*this) == typeid(Self); }
    bool mayHoldRefs() const override {
        if (typeid(*this) != typeid(Self)) return true;  // a subclass may list more
        // fields() lists the same fields on every instance: asked once per class.
        static const bool lists = Component::listsRefs(const_cast<ComponentT&>(*this));
        return lists;
    }
    bool ticks() const override {
        if (typeid(*this) != typeid(Self)) return true;  // a subclass may have its own
        if constexpr (std::is_same_v<decltype(&Self::update), void (Component::*)()>) return false;
        // A base whose update() only calls hooks of its own can say whether Self keeps
        // them all as they are (static bool quietTick<Self>()).
        else if constexpr (requires { Self::template quietTick<Self>(); })
            return !Self::template quietTick<Self>();
        else
            return true;
    }
    bool remakeFrom(const Component& original) override {
        if (typeid(*this) != typeid(Self) || typeid(original) != typeid(Self)) return false;
        GameObject* object = this->gameObject();
        const auto kinds = this->typeTests();  // still true of the same type
        Self* self = static_cast<Self*>(this);
        self->~Self();
        Self* made = ::new (static_cast<void*>(self)) Self(static_cast<const Self&>(original));
        made->attachTo(object, kinds);
        return true;
    }
};

}  // namespace eng
