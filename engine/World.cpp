/*
 * Keeps the tree of game objects, runs their component callbacks and drives the frame. The id map
 * owns the objects, while the root and child lists hold plain pointers, so linking and unlinking
 * never frees anything. A component enters the start and tick lists when its object first becomes
 * active, is started by a later start pass, and gets updates once started. Destroying an object
 * ends its life at once, but its callbacks and the freeing wait for the destroy step. Changes to
 * the tree bump version counters that cached lookups compare against.
 */
#include "engine/World.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/Backend.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
World* g_current = nullptr;

// The registry is a local static made on first use, so scenes can be registered during static
// initialisation in any order. All worlds share it.
std::unordered_map<std::string, SceneBuilder>& sceneRegistry() {
    static std::unordered_map<std::string, SceneBuilder> r;
    return r;
}
}  // namespace

World::World() {
    // The newest world takes over as the current one. The destructor clears the pointer only if it
    // still names that world, and an earlier world is not put back.
    g_current = this;
}

World::~World() {
    // Tear down every object with its callbacks, then the routines.
    std::vector<GameObject*> roots = roots_;
    for (auto* r : roots)
        markDestroyed(r);
    carryOutDestroys();
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
    routines_.clear();
    services_.clear();  // after the objects, which may still call them
    // Saved after the callbacks and services are done, so that what they put in the store is
    // included.
    if (store_) store_->save();
    if (g_current == this) g_current = nullptr;
}

void World::setBackend(Backend* backend) {
    backend_ = backend;
    platform.attach(backend);
}

AudioOutput* World::audio() const {
    return backend_ ? backend_->audio() : nullptr;
}

World& World::current() {
    return *require(g_current, "no engine world is running");
}
bool World::exists() {
    return g_current != nullptr;
}

SettingsStore& World::store() {
    // dataDir is read only when the store is first opened; changing it later does not move a store
    // that is already open.
    if (!store_) {
        auto dir = dataDir.empty() ? SettingsStore::defaultDir() : dataDir;
        store_ = std::make_unique<SettingsStore>(dir);
    }
    return *store_;
}

bool World::guard(const char* what, const std::function<void()>& fn) {
    return guarded(what, fn);
}

void World::logFailure(const char* what, const char* error) {
    if (error)
        Log::line(std::string(error) + " (in " + what + ")");
    else
        Log::line(std::string("unknown error (in ") + what + ")");
}

// ---- objects ----

void World::treeChanged() {
    ++treeVersion_;
    ++activationVersion_;
    startsDue_ = true;
    // These memos are keyed by raw root pointers, so they are dropped outright rather than left to
    // go stale: entries for freed objects would pile up. A Memo reference must not be held across
    // a tree change.
    memosUnder_.clear();
    input.forgetOverCanvas();
}

World::Memo& World::memoUnder(size_t slot, const GameObject* root) const {
    // A missing entry is created with version 0. The tree version starts at 1, so a new memo
    // counts as stale and is filled by its caller.
    return memosUnder_[{slot, root}];
}

GameObject* World::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, name);
    obj->id_ = nextObjectId_++;
    GameObject* raw = obj.get();
    objects_[raw->id_] = std::move(obj);
    adopt(raw, parent);
    return raw;
}

void World::adopt(GameObject* obj, GameObject* parent) {
    // A destroyed parent is treated as none: a child hung under it would be freed along with it.
    // Appending keeps siblings in the order they were attached, which is the order find walks.
    if (parent && !parent->destroyed()) {
        obj->parent_ = parent;
        parent->children_.push_back(obj);
    } else {
        roots_.push_back(obj);
    }
    treeChanged();
}

// Copies one object and recurses into its live children, leaving the components unwoken. The top
// copy is in no sibling list until the caller adopts it, so even when the new parent lies inside
// the original, the walk cannot run into its own copy.
GameObject* World::cloneTree(GameObject* src, GameObject* parent, CopyMap& map) {
    auto obj = std::make_unique<GameObject>(*this, src->name);
    obj->id_ = nextObjectId_++;
    GameObject* raw = obj.get();
    objects_.emplace_hint(objects_.end(), raw->id_, std::move(obj));  // ids only grow
    raw->activeSelf_ = src->activeSelf_;
    raw->localPosition = src->localPosition;
    raw->localRotation = src->localRotation;
    raw->localScale = src->localScale;
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    }
    ++activationVersion_;
    map.emplace_back(src, raw);
    for (auto& c : src->components_) {
        if (c->destroyed()) continue;
        auto copy = c->clone();
        copy->object_ = raw;
        raw->components_.push_back(std::move(copy));
    }
    for (auto* ch : src->children_)
        if (!ch->destroyed()) cloneTree(ch, raw, map);
    return raw;
}

namespace {
// Re-points references that lead into the original tree to the matching copies.
class Repointer : public RefVisitor {
  public:
    // The map sorted by original.
    explicit Repointer(const std::vector<std::pair<GameObject*, GameObject*>>& m) : map_(m) {}
    void ref(const char*, RefSlot& slot) override {
        GameObject* o = slot.object();
        if (!o) return;
        // With the pairs A to A2 and B to B2, a slot holding B is set to B2, while a slot holding
        // an object outside the copied tree finds no equal key and keeps its target.
        auto it = std::lower_bound(map_.begin(), map_.end(), o,
                                   [](const auto& e, GameObject* k) { return e.first < k; });
        if (it != map_.end() && it->first == o) slot.repoint(it->second);
    }

  private:
    const std::vector<std::pair<GameObject*, GameObject*>>& map_;
};
}  // namespace

// References that lead into the original tree are pointed at the matching copies.
void World::repoint(CopyMap& map) {
    std::sort(map.begin(), map.end());  // the order the copies are visited in does not matter
    Repointer rp(map);
    for (auto& [src, dst] : map)
        for (auto& c : dst->components_)
            if (c->mayHoldRefs()) c->fields(rp);
}

GameObject* World::instantiate(GameObject* original, GameObject* parent) {
    require(original, "instantiate of a missing object");
    CopyMap map;
    // While the count is above zero, activationChanged does nothing, so no awake runs before the
    // references are re-pointed. It is a count because this can happen inside a scene build, where
    // the clone then waits for the build to end.
    ++building_;
    GameObject* clone = cloneTree(original, nullptr, map);
    repoint(map);
    --building_;
    adopt(clone, parent);
    if (clone->activeInHierarchy()) activationChanged(clone, true);
    return clone;
}

// takeState pairs components and children by index without checks of its own; this test makes that
// possible. Live counts are compared as well as list sizes: two components and one child against
// two and none fails at once, before any types are compared.
bool World::sameShape(const GameObject* a, const GameObject* b) {
    auto live = [](const GameObject* o) {
        size_t comps = 0, kids = 0;
        for (auto& c : o->components_)
            comps += !c->destroyed();
        for (auto* ch : o->children_)
            kids += !ch->destroyed();
        return std::pair{comps, kids};
    };
    if (live(a) != live(b) || a->components_.size() != b->components_.size() ||
        a->children_.size() != b->children_.size())
        return false;
    for (size_t i = 0; i < a->components_.size(); ++i) {
        const Component& ca = *a->components_[i];
        const Component& cb = *b->components_[i];
        if (ca.destroyed() || cb.destroyed() || typeid(ca) != typeid(cb) || !ca.remakeable())
            return false;
    }
    for (size_t i = 0; i < a->children_.size(); ++i)
        if (!sameShape(a->children_[i], b->children_[i])) return false;
    return true;
}

// Ends the lives of a tree's objects and components as a destroy would, children first,
// but keeps them in place.
void World::retire(GameObject* obj) {
    for (auto* ch : obj->children_)
        retire(ch);
    for (auto& c : obj->components_) {
        Component* raw = c.get();
        if (raw->enabledCalled_) enableCallbacks(raw, false);
        stopRoutines(raw, nullptr);
        if (raw->awoken_) guard("onDestroy", [&] { raw->onDestroy(); });
        unorder(raw);
    }
    // The life is renewed rather than ended because the same object goes on to be adopted and
    // woken, and both activation and adoption under it turn away destroyed objects.
    obj->life_.renew();
}

// A retired tree takes the state of the original's, parents first, with new ids in the
// order a clone would get them.
void World::takeState(GameObject* obj, GameObject* src, CopyMap& map) {
    // A map key can be changed only on an extracted node. Extracting also keeps the object at its
    // address, so pointers in the sibling lists stay good.
    auto node = objects_.extract(obj->id_);
    obj->id_ = nextObjectId_++;
    node.key() = obj->id_;
    objects_.insert(objects_.end(), std::move(node));  // ids only grow
    obj->name = src->name;
    obj->activeSelf_ = src->activeSelf_;
    ++activationVersion_;
    obj->localPosition = src->localPosition;
    obj->localRotation = src->localRotation;
    obj->localScale = src->localScale;
    // cloneTree does not copy this flag either, so a remade object matches a clone.
    obj->dontDestroyOnLoad = false;
    map.emplace_back(src, obj);
    for (size_t i = 0; i < obj->components_.size(); ++i)
        obj->components_[i]->remakeFrom(*src->components_[i]);
    for (size_t i = 0; i < obj->children_.size(); ++i)
        takeState(obj->children_[i], src->children_[i], map);
}

GameObject* World::remake(GameObject* obj, GameObject* original, GameObject* parent) {
    require(original, "remake from a missing object");
    // Everything that can fail is checked before anything is changed. An original inside obj would
    // be retired with it, and a parent inside obj would close the tree into a loop.
    if (!obj || obj->destroyed() || original->destroyed() || obj == original ||
        original->isDescendantOf(obj) ||
        (parent && (parent == obj || parent->isDescendantOf(obj))) || !sameShape(obj, original))
        return nullptr;
    // The ending callbacks run while the tree is still attached and holds its old state; unlinking
    // and copying come after.
    retire(obj);
    treeChanged();
    // A new object goes last among its siblings.
    auto& from = obj->parent_ ? obj->parent_->children_ : roots_;
    if (auto at = std::find(from.begin(), from.end(), obj); at != from.end()) from.erase(at);
    obj->parent_ = nullptr;
    ++activationVersion_;
    CopyMap& map = remakeMap_;  // nothing below can remake again before repoint is done
    map.clear();
    ++building_;
    takeState(obj, original, map);
    repoint(map);
    --building_;
    adopt(obj, parent);
    if (obj->activeInHierarchy()) activationChanged(obj, true);
    return obj;
}

void World::destroy(GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    markDestroyed(obj);
}

void World::destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyed()) return;
    if (delaySeconds <= 0) return destroy(obj);
    // Asked for at game time 10 with a delay of 2.5, the destroy falls due at 12.5 and happens in
    // the first destroy step at or after that. Holding a reference lets the object go earlier by
    // other means.
    delayedDestroys_.emplace_back(Ref<GameObject>(obj), time.time + delaySeconds);
}

// Unlike an object, a component attached to an object is freed before this returns, so the caller
// must not use the pointer afterwards. Its list slots are emptied first, since the start and
// update loops would otherwise reach freed memory.
void World::destroyComponent(Component* c) {
    if (!c || c->destroyed()) return;
    if (c->enabledCalled_) enableCallbacks(c, false);
    stopRoutines(c, nullptr);
    if (c->awoken_) guard("onDestroy", [&] { c->onDestroy(); });
    c->life_.end();
    treeChanged();
    unorder(c);
    GameObject* o = c->object_;
    if (o) {
        auto& v = o->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& u) { return u.get() == c; }), v.end());
    }
}

// Ends the life of the whole tree and its routines now, parents first; onDisable and onDestroy
// wait for freeObject. The early return keeps an object from being queued twice when its parent is
// destroyed after it.
void World::markDestroyed(GameObject* obj) {
    if (obj->destroyed()) return;
    obj->life_.end();
    treeChanged();
    for (auto& c : obj->components_)
        stopRoutines(c.get(), nullptr);
    doomed_.push_back(obj->id_);
    for (auto* ch : obj->children_)
        markDestroyed(ch);
}

// Leaves a hole where the component ran; the holes close at the end of the frame.
void World::unorder(Component* c) {
    // Erasing here would shift the entries behind it, upsetting a loop in progress and the
    // positions other components remember. The identity check keeps an outdated position from
    // clearing someone else's slot.
    if (c->awoken_ && c->orderedAt_ < ordered_.size() && ordered_[c->orderedAt_] == c)
        ordered_[c->orderedAt_] = nullptr;
    if (c->awoken_ && c->tickAt_ < ticking_.size() && ticking_[c->tickAt_] == c)
        ticking_[c->tickAt_] = nullptr;
}

void World::freeObject(GameObject* obj) {
    // Children first, then this object; the callbacks see a consistent tree.
    std::vector<GameObject*> kids = obj->children_;
    for (auto* ch : kids)
        freeObject(ch);
    treeChanged();
    for (auto& c : obj->components_) {
        if (c->enabledCalled_) enableCallbacks(c.get(), false);
        if (c->awoken_) guard("onDestroy", [&] { c->onDestroy(); });
        c->life_.end();
        unorder(c.get());
    }
    if (obj->parent_) {
        auto& v = obj->parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), obj), v.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
    }
    // This deletes the object and its components, so it has to come last.
    objects_.erase(obj->id_);
}

void World::carryOutDestroys() {
    for (auto& [ref, due] : delayedDestroys_)
        if (ref && time.time >= due) markDestroyed(ref.get());
    // Marking an object makes its reference read as empty, so this one sweep drops both the
    // entries just carried out and those whose object went some other way.
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](auto& p) { return !p.first; }),
                           delayedDestroys_.end());
    // An onDestroy callback may destroy further objects. They land in the emptied list and are
    // handled by another round, until none are left.
    while (!doomed_.empty()) {
        std::vector<uint64_t> batch;
        batch.swap(doomed_);
        // Free only the tops of destroyed trees; freeing a parent frees its children.
        for (uint64_t id : batch) {
            // If child C was destroyed before its parent P, the batch is C, P: C is passed over
            // because its parent is doomed, then P frees both. In the order P, C the id of C is no
            // longer found.
            auto it = objects_.find(id);
            if (it == objects_.end()) continue;
            GameObject* o = it->second.get();
            if (o->parent_ && o->parent_->destroyed()) continue;
            freeObject(o);
        }
    }
    // Closing the holes keeps the order but moves entries, so positions are renumbered: in A,
    // hole, B, the position of B goes from 2 to 1. This must not run inside a loop that relies on
    // those positions.
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), nullptr), ordered_.end());
    for (size_t i = 0; i < ordered_.size(); ++i)
        ordered_[i]->orderedAt_ = i;
    ticking_.erase(std::remove(ticking_.begin(), ticking_.end(), nullptr), ticking_.end());
    for (size_t i = 0; i < ticking_.size(); ++i)
        ticking_[i]->tickAt_ = i;
}

GameObject* World::findIn(GameObject* obj, std::string_view name) const {
    // An inactive object hides its whole subtree from the search, even children that are
    // themselves switched on.
    if (obj->destroyed() || !obj->activeSelf_) return nullptr;
    if (obj->name == name) return obj;
    for (auto* ch : obj->children_)
        if (auto* f = findIn(ch, name)) return f;
    return nullptr;
}

GameObject* World::find(std::string_view name) const {
    for (auto* r : roots_)
        if (auto* f = findIn(r, name)) return f;
    return nullptr;
}

// ---- activation ----

void World::wake(Component* c) {
    if (c->awoken_) return;
    // Set before the callback, so an awake that sets off another activation walk does not run
    // twice. The list position is also taken first, which puts components woken from within awake
    // behind this one.
    c->awoken_ = true;
    startsDue_ = true;
    c->activationSeq_ = nextActivation_++;
    c->orderedAt_ = ordered_.size();
    ordered_.push_back(c);
    if (c->ticks()) {
        c->tickAt_ = ticking_.size();
        ticking_.push_back(c);
    }
    guard("awake", [&] { c->awake(); });
}

void World::enableCallbacks(Component* c, bool on) {
    // Keeps onEnable and onDisable strictly alternating. The flag changes before the callback, so
    // a nested request for the same state does nothing.
    if (on == c->enabledCalled_) return;
    c->enabledCalled_ = on;
    if (on) {
        startsDue_ = true;
        guard("onEnable", [&] { c->onEnable(); });
    } else {
        guard("onDisable", [&] { c->onDisable(); });
    }
}

void World::activationChanged(GameObject* obj, bool nowActive) {
    if (building_ > 0 || obj->destroyed()) return;
    // If the shared stack holds 4 entries and this object has 3 components, this call owns indices
    // 4 to 6; a nested call starts at 7 and shrinks back to 7. Indices are used because nested
    // calls may reallocate the vector.
    const size_t compsAt = walkComps_.size();
    for (auto& c : obj->components_)
        walkComps_.push_back(c.get());
    const size_t compsEnd = walkComps_.size();
    for (size_t i = compsAt; i < compsEnd; ++i) {
        Component* c = walkComps_[i];
        if (c->destroyed()) continue;
        if (nowActive) {
            wake(c);
            // A disabled component is still woken, but not enabled. The object is asked again
            // because awake may have switched it off.
            if (c->enabled_ && obj->activeInHierarchy()) enableCallbacks(c, true);
        } else {
            enableCallbacks(c, false);
            stopRoutines(c, nullptr);
        }
    }
    walkComps_.resize(compsAt);
    const size_t kidsAt = walkKids_.size();
    walkKids_.insert(walkKids_.end(), obj->children_.begin(), obj->children_.end());
    const size_t kidsEnd = walkKids_.size();
    for (size_t i = kidsAt; i < kidsEnd; ++i) {
        GameObject* ch = walkKids_[i];
        // A child switched off by itself was inactive before and stays so, which means nothing
        // changed for its subtree.
        if (ch->activeSelf_ && !ch->destroyed()) activationChanged(ch, nowActive);
    }
    walkKids_.resize(kidsAt);
}

// ---- scenes ----

void World::registerScene(const std::string& name, SceneBuilder builder) {
    sceneRegistry()[name] = std::move(builder);
}

bool World::hasScene(const std::string& name) {
    return sceneRegistry().count(name) > 0;
}

void World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::line("Scene '" + name + "' couldn't be loaded: no such scene");
        return;
    }
    // A second request before the load is applied replaces the first, while an unknown name leaves
    // an earlier request standing.
    pendingScene_ = name;
}

void World::loadSceneNow(const std::string& name) {
    loadScene(name);
    applySceneLoad();
    carryOutDestroys();
}

void World::applySceneLoad() {
    if (pendingScene_.empty() || sceneLoadHeld()) return;
    std::string name;
    // The request is cleared before building, so a scene asked for by the builder or by an awake
    // is kept for the next time.
    name.swap(pendingScene_);
    std::vector<GameObject*> roots = roots_;
    for (auto* r : roots)
        if (!r->dontDestroyOnLoad) markDestroyed(r);
    carryOutDestroys();
    pressTarget_.reset();
    hovered_.reset();
    sceneName_ = name;
    // With 2 surviving roots and 3 made by the builder, this is 2 and the new ones are at 2 to 4.
    // It is read after the destroys because those shrink the list.
    size_t firstNew = roots_.size();
    ++building_;
    // A builder that throws is logged and the load goes on: the objects it had made by then are
    // woken as usual.
    guard(("build scene " + name).c_str(), [&] { sceneRegistry()[name](*this); });
    --building_;
    // Wake the new objects as a loaded scene does: after all their fields are set.
    std::vector<GameObject*> fresh(roots_.begin() + long(firstNew), roots_.end());
    for (auto* r : fresh)
        if (r->activeInHierarchy()) activationChanged(r, true);
}

// ---- frame ----

void World::frame(float realDelta, float rested) {
    time.advance(realDelta, rested);
    time.frameCount++;
    wakeAtReal_ = wakeAtGame_ = std::numeric_limits<double>::infinity();
    AudioSource::advanceAll(*this, time.unscaledDeltaTime);
    // By index: a service may make another.
    for (size_t i = 0; i < services_.size(); ++i) {
        // The plain pointer stays good if a new service makes the list reallocate, since the
        // service itself does not move.
        WorldService* s = services_[i].second.get();
        guard("service", [s] { s->beginFrame(); });
    }
    dispatchPointer(input.beginFrame());
    guard("dialog keys", [this] { input.layersKeys(); });
    runStarts();
    runUpdates();
    resumeRoutines(false);
    guard("tweens", [&] { tweens.update(time.realtime, time.time); });
    reportTriggers();
    if (backend_) guard("draw", [this] { backend_->draw(*this); });
    resumeRoutines(true);
    applySceneLoad();
    // Needed even after a scene step that destroys for itself: that step returns early when no
    // load is due, and waking a new scene may destroy objects.
    carryOutDestroys();
    dropFinishedRoutines();
    if (store_) store_->commit();
}

void World::runStarts() {
    // Components woken by a start step start in this same pass. Nothing can have become
    // ready since a pass that found none, until a wake, an enable or a tree change: the
    // walk over every component is skipped on the frames between.
    for (int pass = 0; pass < 16 && startsDue_; ++pass) {
        startsDue_ = false;
        bool any = false;
        for (size_t i = 0; i < ordered_.size(); ++i) {
            Component* c = ordered_[i];
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a start that throws is not tried again and the component
            // still gets its updates.
            c->started_ = true;
            any = true;
            // The type's name is spelled out only for the log of a failure.
            try {
                c->start();
            } catch (const std::exception& e) {
                logFailure((c->typeName() + ".start").c_str(), e.what());
            } catch (...) {
                logFailure((c->typeName() + ".start").c_str(), nullptr);
            }
        }
        if (!any) break;
        startsDue_ = true;  // what these starts changed is looked at once more
    }
}

void World::runUpdates() {
    // Classes without an update() of their own are not visited: most of the scene.
    size_t n = ticking_.size();
    for (size_t i = 0; i < n && i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        guarded("update", [c] { c->update(); });
    }
}

}  // namespace eng
