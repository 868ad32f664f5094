/*
 * Holds the component's own flag and class name, and leaves waking, callbacks and routines to the
 * world. A change of the flag is passed on only while the object is active. Without an object, the
 * current world is used.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace eng {

Component::~Component() {
    life_.end();
}

namespace {
class RefProbe : public RefVisitor {
  public:
    bool found = false;
    void ref(const char*, RefSlot&) override { found = true; }
    // Counts even an empty list, because mayHoldRefs() keeps one answer for the whole class.
    void beginList(const char*) override { found = true; }
};
}  // namespace

bool Component::listsRefs(Component& c) {
    RefProbe probe;
    c.fields(probe);
    return probe.found;
}

World& Component::world() const {
    return object_ ? object_->world() : World::current();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_ || destroyed() || !object_->activeInHierarchy()) return;
    World& w = object_->world();
    if (on) {
        // Waking goes first, as in GameObject::attach(), so that awake precedes onEnable.
        w.wake(this);
        w.enableCallbacks(this, true);
    } else {
        w.enableCallbacks(this, false);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && object_ && !object_->destroyed() &&
           object_->activeInHierarchy();
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : mangled;
    // The demangled name is malloc'ed, so it is freed once copied; after a failure this frees
    // null, which does nothing.
    std::free(d);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::startRoutine(Routine routine, const std::string& name) {
    world().startRoutine(this, std::move(routine), name);
}

void Component::stopRoutine(const std::string& name) {
    world().stopRoutines(this, &name);
}

void Component::stopAllRoutines() {
    world().stopRoutines(this, nullptr);
}

}  // namespace eng
