// The engine: owns the loaded scene objects and runs frames. One frame, in this order:
//  1. advance game and real time (scaled, capped);
//  2. run the clocks of sound sources on active objects (AudioSource::advanceAll);
//  3. begin the frame of every world service (the GUI, the ad layer), in the order made;
//  4. read input; dispatch presses, drags, releases, pointer over and leave to colliders;
//  5. let a screen layer (a canvas dialog, the GUI) take the key press;
//  6. run pending start steps;
//  7. run frame ticks;
//  8. resume due timed routines;
//  9. advance the tweens (delayed calls on real time, colour loops on game time);
// 10. report trigger enters and exits;
// 11. draw, through the backend (which also keeps its audio device after the frame);
// 12. resume end-of-frame routines;
// 13. apply a requested scene load;
// 14. carry out destroys;
// 15. drop finished routines;
// 16. commit the settings store.
#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyMap.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/WorldService.h"
#include "engine/store/SettingsStore.h"

namespace eng {

class Backend;
class BoxCollider2D;
class Camera;
class Renderer;

using SceneBuilder = std::function<void(World&)>;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running; the game reaches the engine through it.
    static World& current();
    static bool exists();

    // Objects. New objects are roots unless a parent is given; they are active.
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // Clones an object with its children and components; references inside the copied
    // tree are re-pointed to the copies. The clone is a root unless a parent is given.
    GameObject* instantiate(GameObject* original, GameObject* parent = nullptr);
    // Makes `obj` over, in place, into what instantiate(original, parent) would make: it
    // and its tree end their lives (references read none, routines end, onDisable and
    // onDestroy run), take new ids and the original's state, and wake as new. Returns
    // null, leaving obj as it was, when the two trees differ in shape or types.
    GameObject* remake(GameObject* obj, GameObject* original, GameObject* parent = nullptr);
    // Marks the object (and its tree) destroyed now; it is freed at the end of the frame.
    void destroy(GameObject* obj);
    // Destroys after that many seconds of game time.
    void destroy(GameObject* obj, float delaySeconds);
    void destroyComponent(Component* c);
    // First active object so named, depth first in creation order; never a destroyed one.
    GameObject* find(std::string_view name) const;
    // Every component of that type on active objects, depth first in creation order.
    // Kept from call to call until the tree changes (see treeVersion).
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        const auto& items = memoAll<T>(includeInactive);
        std::vector<T*> out;
        out.reserve(items.size());
        for (void* p : items)
            out.push_back(static_cast<T*>(p));
        return out;
    }
    template <class T>
    T* findFirst() const {
        auto& memos = memos_[2];
        size_t slot = typeSlot<T>();
        if (memos.size() <= slot) memos.resize(slot + 1);
        Memo& m = memos[slot];
        if (m.version != treeVersion_) {
            m.items.clear();
            for (auto* r : roots_) {
                collect<T>(r, false, true, m.items, true);
                if (!m.items.empty()) break;
            }
            m.version = treeVersion_;
        }
        return m.items.empty() ? nullptr : static_cast<T*>(m.items.front());
    }
    // root->getComponentsInChildren<T>(), kept like findAll.
    template <class T>
    std::vector<T*> findAllUnder(const GameObject* root) const {
        Memo& m = memoUnder(typeSlot<T>(), root);
        if (m.version != treeVersion_) {
            m.items.clear();
            collect<T>(root, false, !root->parent() || root->parent()->activeInHierarchy(),
                       m.items);
            m.version = treeVersion_;
        }
        std::vector<T*> out;
        out.reserve(m.items.size());
        for (void* p : m.items)
            out.push_back(static_cast<T*>(p));
        return out;
    }
    // Changes whenever an object or component is added, destroyed, moved to another
    // parent or (de)activated: whatever was found by walking the tree is stale then.
    uint64_t treeVersion() const { return treeVersion_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Scenes: builders registered by name; a load takes effect at the end of the frame.
    static void registerScene(const std::string& name, SceneBuilder builder);
    static bool hasScene(const std::string& name);
    void loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // Builds a scene now, outside a frame (tests and the first scene of a run).
    void loadSceneNow(const std::string& name);
    // While `hold` says so of a requested scene, its load waits (the scene before stays
    // and plays on); a backend whose files arrive in parts holds a scene until they
    // are there. Null holds nothing.
    void holdSceneLoads(std::function<bool(const std::string& name)> hold) {
        holdScene_ = std::move(hold);
    }
    bool sceneLoadHeld() const {
        return !pendingScene_.empty() && holdScene_ && holdScene_(pendingScene_);
    }

    // One frame of realDelta seconds, `rested` of them spent by the loop waiting on
    // purpose (see Time::advance).
    void frame(float realDelta, float rested = 0);

    // Resting: the real seconds from the end of this frame until the world next has
    // something to do on its own, when no input comes first: 0 when the next frame has
    // work at once (a routine waiting for a frame, a start step, a scene load, colour
    // loops while game time runs), infinite when nothing is scheduled; else the first
    // of the timed routines (game-time waits at the time scale, never while it is 0),
    // delayed calls and destroys, the ends of clips that play, the services' own
    // (WorldService::secondsUntilDue), the wakes asked for in this frame, and a tick
    // that reads the clock on its own (Component::ticksOnDemand): the longest frame
    // (Time::maximumDeltaTime, so such a tick sees no longer steps than before) while
    // game time runs, kStillTickRest while it stands.
    double secondsUntilDue() const;
    static constexpr double kStillTickRest = 1;
    // Asks for a frame within that many real seconds (a tick's next change, like the
    // next whole pixel of a bar that follows the clock); good for the frame it is asked in.
    void wakeWithin(double realSeconds);
    // The same at a game time (never while the time scale is 0).
    void wakeAtGameTime(double gameTime);

    // Runs a callback under the guard; returns false when it threw.
    bool guard(const char* what, const std::function<void()>& fn);

    // Subsystems.
    Time time;
    Input input;
    KeyMap keys;  // the player's keys, read by the backend before its own
    Random random;
    // The looks' own generator (path pieces, bursts): what the rules draw from `random`
    // (deals, the bomb, the reshuffle) depends only on the seed and the moves, so a game
    // can be replayed from them.
    Random looks;
    Platform platform;
    Tweens tweens;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::filesystem::path dataDir;  // where the settings store lives
    SettingsStore& store();         // opened on first use
    bool hasStore() const { return store_ != nullptr; }

    // Timed routines. One ends when its owner goes, or, for a member routine of another
    // component, when that component or its object is destroyed.
    void startRoutine(Component* owner, Routine routine, const std::string& name);
    void stopRoutines(Component* owner, const std::string* name);
    size_t routineCount() const;
    Routine::promise_type::Awaiter await(Routine::promise_type& p, WaitKind kind, float seconds);

    // The topmost collider under a world point (as a press would find it).
    BoxCollider2D* colliderAt(Vec2 worldPoint) const;

    // Every source from its first wake to its destroy, in wake order (kept by AudioSource
    // itself); the clocks run from it, and suspendAll holds what it plays.
    std::vector<AudioSource*> audioSources;
    // Sound is held while the window is minimised or hidden (AudioSource::suspendAll).
    bool audioSuspended = false;

    // Every renderer of active objects in drawing order (good until the next call).
    const std::vector<Renderer*>& renderersInDrawOrder() const;

    // The backend that shows this world (Backend::start puts it here); null in tests
    // that need none: nothing is drawn, sound and text have no device.
    Backend* backend() const { return backend_; }
    void setBackend(Backend* backend);
    // Where sounds play: the backend's audio output, or null.
    AudioOutput* audio() const;

    // The world's one service of type T (a WorldService made from this world), made on
    // first use and kept until the world goes.
    template <class T>
    T& service() {
        if (T* s = findService<T>()) return *s;
        auto made = std::make_shared<T>(*this);
        T& s = *made;
        services_.push_back({std::type_index(typeid(T)), std::move(made)});
        return s;
    }
    // The service of type T if one was made.
    template <class T>
    T* findService() const {
        for (const auto& [type, s] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
        return nullptr;
    }

  private:
    friend class GameObject;
    friend class Component;
    friend class BoxCollider2D;

    // What a walk found (T* as void*, so a secondary base casts back right), and when.
    struct Memo {
        uint64_t version = 0;
        std::vector<void*> items;
    };
    template <class T>
    static size_t typeSlot() {
        return detail::typeSlot<T>();
    }
    template <class T>
    const std::vector<void*>& memoAll(bool includeInactive) const {
        auto& memos = memos_[includeInactive ? 1 : 0];
        size_t slot = typeSlot<T>();
        if (memos.size() <= slot) memos.resize(slot + 1);
        Memo& m = memos[slot];
        if (m.version != treeVersion_) {
            m.items.clear();
            for (auto* r : roots_)
                collect<T>(r, includeInactive, true, m.items);
            m.version = treeVersion_;
        }
        return m.items;
    }
    // getComponentsInChildren's walk, with each component's type test made once.
    template <class T>
    static void collect(const GameObject* o, bool includeInactive, bool parentActive,
                        std::vector<void*>& out, bool firstOnly = false) {
        if (o->destroyed()) return;
        const bool active = parentActive && o->activeSelf_;
        if (!includeInactive && !active) return;
        for (auto& c : o->components_)
            if (!c->destroyed())
                if (T* t = as<T>(c.get())) {
                    out.push_back(t);
                    if (firstOnly) return;
                }
        for (auto* ch : o->children_) {
            collect<T>(ch, includeInactive, active, out, firstOnly);
            if (firstOnly && !out.empty()) return;
        }
    }
    template <class T>
    static T* as(Component* c) {
        return componentAs<T>(c);
    }
    Memo& memoUnder(size_t slot, const GameObject* root) const;
    // guard without a std::function, for the calls made for every component each frame.
    template <class F>
    bool guarded(const char* what, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            logFailure(what, e.what());
        } catch (...) {
            logFailure(what, nullptr);
        }
        return false;
    }
    static void logFailure(const char* what, const char* error);
    void treeChanged();

    struct RoutineEntry {
        Ref<Component> owner;
        Component* ownerRaw = nullptr;
        Ref<Component> worksOn;  // the member routine's component, when not the owner
        bool boundElsewhere = false;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    void adopt(GameObject* obj, GameObject* parent);
    void activationChanged(GameObject* obj, bool nowActive);
    void wake(Component* c);
    void enableCallbacks(Component* c, bool on);
    void markDestroyed(GameObject* obj);
    void freeObject(GameObject* obj);
    void unorder(Component* c);
    void carryOutDestroys();
    void applySceneLoad();
    void dispatchPointer(const std::vector<PointerEvent>& events);
    void sendPointer(GameObject* obj, void (Component::*hook)());
    void runStarts();
    void runUpdates();
    void watchTrigger(BoxCollider2D* trigger, bool on);
    void reportTriggers();
    void sendTrigger(GameObject* obj, BoxCollider2D* other, bool enter);
    void resumeRoutines(bool endOfFrame);
    void resume(RoutineEntry& e);
    void dropFinishedRoutines();
    GameObject* findIn(GameObject* obj, std::string_view name) const;
    static bool sameShape(const GameObject* a, const GameObject* b);
    void retire(GameObject* obj);
    // Each original object of a copied tree and its copy.
    using CopyMap = std::vector<std::pair<GameObject*, GameObject*>>;
    void takeState(GameObject* obj, GameObject* src, CopyMap& map);
    GameObject* cloneTree(GameObject* src, GameObject* parent, CopyMap& map);
    static void repoint(CopyMap& map);
    // The copy map of a remake, kept between calls: a deal remakes a hundred objects.
    CopyMap remakeMap_;

    std::map<uint64_t, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    uint64_t treeVersion_ = 1;
    // Moves on whenever an object's activeSelf_ or parent may have changed: what
    // GameObject::activeInHierarchy kept is stale then.
    uint64_t activationVersion_ = 1;
    // Whether a component may have become ready to start since the last start pass:
    // set on a wake, an enable and any change of the tree.
    bool startsDue_ = true;
    mutable std::vector<Memo> memos_[3];  // by type slot: active only, all, the first
    mutable std::map<std::pair<size_t, const GameObject*>, Memo> memosUnder_;
    // The renderers with their keys in tree order, as last sorted, and that sorting:
    // most frames gather the same list, and the sorting is not done again.
    mutable std::vector<std::pair<std::pair<int, int>, Renderer*>> drawKeyed_, drawKeyedLast_;
    mutable std::vector<Renderer*> drawOrder_;
    std::vector<Component*> ordered_;  // by first activation; null once destroyed
    std::vector<Component*> ticking_;  // the same, only those whose class has an update()
    // Snapshots of the lists activationChanged walks, stacked as it recurses: callbacks may
    // change the lists, and the walk runs hundreds of times a deal.
    std::vector<Component*> walkComps_;
    std::vector<GameObject*> walkKids_;
    std::vector<uint64_t> doomed_;  // ids: a doomed child may be freed with its parent
    std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextObjectId_ = 1;
    uint64_t nextActivation_ = 1;
    int building_ = 0;  // while building a scene, wake-ups wait for the end
    std::string sceneName_;
    std::string pendingScene_;
    std::function<bool(const std::string&)> holdScene_;
    bool inEndOfFramePhase_ = false;
    // The wakes asked for in this frame, at real and at game time (infinite: none).
    double wakeAtReal_ = std::numeric_limits<double>::infinity();
    double wakeAtGame_ = std::numeric_limits<double>::infinity();
    Ref<BoxCollider2D> pressTarget_;
    Ref<BoxCollider2D> hovered_;
    struct TriggerContact {
        Ref<BoxCollider2D> a, b;  // a is a trigger
    };
    std::vector<BoxCollider2D*> triggers_;  // enabled triggers of active objects
    std::vector<TriggerContact> contacts_;
    std::unique_ptr<SettingsStore> store_;
    Backend* backend_ = nullptr;
    // Shared, so a service may hand out weak references to itself.
    std::vector<std::pair<std::type_index, std::shared_ptr<WorldService>>> services_;
};

// A lookup by name that keeps what it found and looks again only when that object is
// gone, inactive or renamed: for an object a scene holds once under its name, asked for
// often (a whole-tree walk each time otherwise).
class NameLookup {
  public:
    explicit NameLookup(std::string name) : name_(std::move(name)) {}
    // A copy (a cloned component's) finds its own.
    NameLookup(const NameLookup& o) : name_(o.name_) {}
    NameLookup& operator=(const NameLookup& o) {
        name_ = o.name_;
        found_ = {};
        return *this;
    }
    GameObject* get(const World& w) {
        GameObject* o = found_.get();
        if (!o || o->name != name_ || !o->activeInHierarchy()) {
            o = w.find(name_);
            found_ = o;
        }
        return o;
    }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    Ref<GameObject> found_;
};

// Shorthands for the running world.
inline World& world() {
    return World::current();
}
inline Time& gameTime() {
    return World::current().time;
}

}  // namespace eng
