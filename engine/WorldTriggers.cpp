// World: the trigger step. Enabled trigger boxes of active objects are watched; once a
// frame, after everything has moved, pairs of a trigger and another collider whose
// world bounding boxes overlap are compared with those of the last step, and each new
// pair gets its enter, each lost one its exit. Nothing is walked while no trigger is
// watched and no contact is open.
#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/World.h"

namespace eng {

namespace {
bool running(BoxCollider2D* c) {
    return c && c->isActiveAndEnabled();
}
// An object still hears about its box being switched off, not about its own end.
bool listening(BoxCollider2D* c) {
    return c && !c->destroyed() && c->gameObject()->activeInHierarchy();
}
}  // namespace

void World::watchTrigger(BoxCollider2D* trigger, bool on) {
    auto it = std::find(triggers_.begin(), triggers_.end(), trigger);
    if (on && it == triggers_.end()) triggers_.push_back(trigger);
    if (!on && it != triggers_.end()) triggers_.erase(it);
}

void World::reportTriggers() {
    if (triggers_.empty() && contacts_.empty()) return;
    auto send = [&](BoxCollider2D* to, BoxCollider2D* other, bool enter) {
        if (listening(to)) sendTrigger(to->gameObject(), other, enter);
    };

    // A contact ends once either side is destroyed, disabled or deactivated (or a box
    // stops being a trigger); a destroyed or deactivated object does not hear the exit.
    std::vector<TriggerContact> open;
    std::vector<TriggerContact> ended;
    for (auto& c : contacts_) {
        BoxCollider2D *a = c.a.get(), *b = c.b.get();
        bool alive = running(a) && running(b) && a->isTrigger() && a->overlaps(*b);
        (alive ? open : ended).push_back(c);
    }

    std::vector<TriggerContact> fresh;
    if (!triggers_.empty()) {
        std::vector<BoxCollider2D*> triggers = triggers_;
        std::vector<BoxCollider2D*> all = findAll<BoxCollider2D>();
        auto known = [&](BoxCollider2D* x, BoxCollider2D* y) {
            auto same = [&](const TriggerContact& c) {
                return (c.a == x && c.b == y) || (c.a == y && c.b == x);
            };
            return std::any_of(open.begin(), open.end(), same) ||
                   std::any_of(fresh.begin(), fresh.end(), same);
        };
        for (auto* t : triggers) {
            if (!running(t)) continue;
            for (auto* o : all)
                if (o != t && running(o) && t->overlaps(*o) && !known(t, o))
                    fresh.push_back({Ref<BoxCollider2D>(t), Ref<BoxCollider2D>(o)});
        }
    }

    contacts_ = open;
    contacts_.insert(contacts_.end(), fresh.begin(), fresh.end());
    for (auto& c : ended) {
        send(c.a.get(), c.b.get(), false);
        send(c.b.get(), c.a.get(), false);
    }
    for (auto& c : fresh) {
        send(c.a.get(), c.b.get(), true);
        send(c.b.get(), c.a.get(), true);
    }
}

void World::sendTrigger(GameObject* obj, BoxCollider2D* other, bool enter) {
    // Handles: a handler may remove a component of this object.
    std::vector<Ref<Component>> comps;
    for (auto& c : obj->components_)
        comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.get(); c && c->enabled_)
            guard(enter ? "onTriggerEnter" : "onTriggerExit", [&] {
                if (enter)
                    c->onTriggerEnter(other);
                else
                    c->onTriggerExit(other);
            });
}

}  // namespace eng
