// Object model and frame order: the rules every screen of the game leans on.
#include <gtest/gtest.h>

#include <random>
#include <type_traits>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

// Shared by every Recorder, so the calls of different objects land in one list in the order they
// happened. It is null outside a running test: the World goes with the fixture, after TearDown,
// and whatever its components are told then is not recorded.
std::vector<std::string>* g_trace = nullptr;

class Recorder : public ComponentT<Recorder> {
  public:
    std::string tag;
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    void note(const std::string& what) {
        if (g_trace) g_trace->push_back(tag + "." + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
};

class EngineTest : public ::testing::Test {
  protected:
    // The log is shared between tests, so it is emptied here to let a test read the last line as
    // its own.
    void SetUp() override {
        g_trace = &trace;
        Log::clear();
    }
    void TearDown() override { g_trace = nullptr; }
    void frame() { w.frame(1.0f / 60); }
    // Hands over the lines recorded since the last call and empties the list, so each expectation
    // covers one step only. Tests also call it bare to throw away the lines of their set-up.
    std::vector<std::string> take() {
        auto t = trace;
        trace.clear();
        return t;
    }
    std::vector<std::string> trace;
    World w;
};

using V = std::vector<std::string>;

TEST_F(EngineTest, LifeRunsAwakeEnableStartThenTicks) {
    auto* a = w.createObject("a");
    a->addComponent<Recorder>("A");
    EXPECT_EQ(take(), (V{"A.awake", "A.enable"}));
    // Waking and enabling happened inside addComponent, because the object was active. The start
    // is left to the next frame, just ahead of the first tick.
    frame();
    EXPECT_EQ(take(), (V{"A.start", "A.update"}));
    a->setActive(false);
    EXPECT_EQ(take(), (V{"A.disable"}));
    frame();
    EXPECT_TRUE(take().empty());
    a->setActive(true);
    frame();
    EXPECT_EQ(take(), (V{"A.enable", "A.update"}));  // start runs once only
    w.destroy(a);
    EXPECT_TRUE(take().empty());  // freed at the end of the frame
    frame();
    // No update shows in this frame although the object was still waiting in it: the destroy call
    // ends the ticks at once, and the farewell calls come at the frame's end.
    EXPECT_EQ(take(), (V{"A.disable", "A.destroy"}));
}

TEST_F(EngineTest, TicksFollowFirstActivationNotCreation) {
    auto* early = w.createObject("early");
    early->setActive(false);
    early->addComponent<Recorder>("E");
    auto* late = w.createObject("late");
    late->addComponent<Recorder>("L");
    // E was added to an inactive object, so this is its first activation. It comes after L's,
    // which puts E second in spite of being created first.
    early->setActive(true);
    take();
    frame();
    // The starts of all components run before the first update of any.
    EXPECT_EQ(take(), (V{"L.start", "E.start", "L.update", "E.update"}));
}

TEST_F(EngineTest, ObjectActivatedDuringTicksStartsNextFrame) {
    struct Opener : ComponentT<Opener> {
        Ref<GameObject> target;
        void update() override {
            // Waking and enabling run inside this call, in the middle of the ticks. The starts of
            // this frame are already over, so P is neither started nor ticked until the next one.
            if (target) target->setActive(true);
        }
    };
    auto* layer = w.createObject("layer");
    layer->setActive(false);
    layer->addComponent<Recorder>("P");
    auto* screen = w.createObject("screen");
    screen->addComponent<Opener>()->target = layer;
    take();
    frame();
    EXPECT_EQ(take(), (V{"P.awake", "P.enable"}));
    frame();
    EXPECT_EQ(take(), (V{"P.start", "P.update"}));
}

TEST_F(EngineTest, AComponentEnabledBeforeItStartedStartsBeforeItsFirstTick) {
    struct Enabler : ComponentT<Enabler> {
        Ref<Recorder> target;
        void update() override {
            if (target) target->setEnabled(true);
        }
    };
    // The enabling component comes first in tick order, so P's own turn is still ahead when it is
    // enabled. P must be passed over even so, because it has not started.
    auto* screen = w.createObject("screen")->addComponent<Enabler>();
    auto* panel = w.createObject("panel")->addComponent<Recorder>("P");
    panel->setEnabled(false);
    screen->target = panel;
    take();
    frame();  // enabled by an earlier tick: its start waits for the next frame
    EXPECT_EQ(take(), (V{"P.enable"}));
    frame();
    EXPECT_EQ(take(), (V{"P.start", "P.update"}));
}

TEST_F(EngineTest, AComponentEnabledByAStartStepStartsInTheSameFrame) {
    struct Enabler : ComponentT<Enabler> {
        Ref<Recorder> target;
        // Runs during the start steps, before any tick, which is what separates this case from
        // enabling in an update.
        void start() override { target->setEnabled(true); }
    };
    auto* panel = w.createObject("panel")->addComponent<Recorder>("P");  // earlier in order
    panel->setEnabled(false);
    w.createObject("screen")->addComponent<Enabler>()->target = panel;
    take();
    frame();
    // P was disabled when its turn to start came, yet it is started before the ticks begin.
    // Enabled from an update instead, it would have waited a frame.
    EXPECT_EQ(take(), (V{"P.enable", "P.start", "P.update"}));
}

// Activity is kept per object between changes: after every kind of change to any
// object of a small tree, each object answers as a walk up its parents does.
TEST_F(EngineTest, ActivityInTheTreeFollowsEveryChange) {
    // A fixed seed repeats the same changes on each run, so the step number in a failure message
    // leads back to the same state.
    std::mt19937 rng(5);
    std::vector<Ref<GameObject>> all;
    // The first six objects form a chain, each the child of the one before, so a change near the
    // top has to reach several levels down.
    for (int i = 0; i < 6; ++i)
        all.emplace_back(
            w.createObject("o" + std::to_string(i), i ? all[size_t(i - 1)].get() : nullptr));
    // The plain answer to compare with: an object is active when it and each of its ancestors are
    // switched on. It keeps nothing between calls, so it can't go stale.
    auto walked = [](const GameObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    // Picks among living objects only. Handles of destroyed ones stay in the list and read null,
    // and two calls may well return the same object.
    auto any = [&]() -> GameObject* {
        std::vector<GameObject*> live;
        for (auto& r : all)
            if (GameObject* o = r.get()) live.push_back(o);
        return live.empty() ? nullptr : live[rng() % live.size()];
    };
    for (int step = 0; step < 400; ++step) {
        GameObject* a = any();
        GameObject* b = any();
        // Destroying a root takes everything beneath it along, so a run can end up with no object
        // left to change.
        if (!a) break;
        switch (rng() % 6) {
            case 0:
                a->setActive(!a->activeSelf());
                break;
            case 1:
                // One time in four the object becomes a root. Otherwise the new parent may be the
                // object itself or one beneath it, passed on as it is; if that ever made a loop,
                // the walk up the parents would not end.
                a->setParent(rng() % 4 ? b : nullptr);
                break;
            case 2:
                all.emplace_back(w.instantiate(a, rng() % 2 ? b : nullptr));
                break;
            case 3:
                // The call may return null, and then there is no new object to follow.
                if (GameObject* made = w.remake(a, b, nullptr)) all.emplace_back(made);
                break;
            case 4:
                // The frame frees the destroyed object, so the pointer is not used again after
                // this case.
                if (all.size() > 4) w.destroy(a);
                frame();
                break;
            default:
                all.emplace_back(w.createObject("n", a));
                break;
        }
        // All objects are checked after each step, not just the changed one, since a change to a
        // parent alters the answer of everything beneath it.
        for (auto& r : all) {
            GameObject* o = r.get();
            if (!o) continue;
            ASSERT_EQ(o->activeInHierarchy(), walked(o)) << "step " << step << ", " << o->name;
        }
    }
}

// Only classes with an update() of their own are ticked, in first-activation order; a
// subclass that adds one is ticked though its base has none.
TEST_F(EngineTest, OnlyClassesWithAnUpdateAreTickedInActivationOrder) {
    struct Quiet : ComponentT<Quiet> {
        void start() override {
            if (g_trace) g_trace->push_back("Q.start");
        }
    };
    // Inherits its start from Quiet and adds only the update, so both classes write the same start
    // line.
    struct Loud : Quiet {
        void update() override {
            if (g_trace) g_trace->push_back("L.update");
        }
    };
    auto* a = w.createObject("a");
    a->addComponent<Recorder>("A");
    a->addComponent<Quiet>();
    // The object holding it does get ticks, for its Recorder. The answer belongs to the
    // component's class, not to the object.
    EXPECT_FALSE(a->getComponent<Quiet>()->ticks());
    w.createObject("l")->addComponent<Loud>();
    auto* b = w.createObject("b")->addComponent<Recorder>("B");
    take();
    frame();
    // The two equal start lines come from the Quiet on the first object and from the Loud on the
    // second. Only the Loud goes on to tick, in its place between A and B.
    EXPECT_EQ(take(),
              (V{"A.start", "Q.start", "Q.start", "B.start", "A.update", "L.update", "B.update"}));
    w.destroy(a);  // a hole in the tick list until the frame ends
    // Switching off and on again must not give B a new place or a second one: it keeps the place
    // of its first activation and ticks once per frame.
    b->gameObject()->setActive(false);
    b->gameObject()->setActive(true);
    take();
    frame();
    EXPECT_EQ(take(), (V{"L.update", "B.update", "A.disable", "A.destroy"}));
    // One more frame shows that the order holds once A's place is gone from the list.
    frame();
    EXPECT_EQ(take(), (V{"L.update", "B.update"}));
}

TEST_F(EngineTest, ADisabledComponentSeesNothingOfItsObjectsActivity) {
    auto* o = w.createObject("o");
    auto* r = o->addComponent<Recorder>("R");
    // The component was added to an active object, so it woke and was enabled before this line
    // could disable it. All three calls are therefore in the trace.
    r->setEnabled(false);
    EXPECT_EQ(take(), (V{"R.awake", "R.enable", "R.disable"}));
    o->setActive(false);
    o->setActive(true);
    EXPECT_TRUE(take().empty());
    // The object is active again by now, so enabling the component tells it at once, and just once
    // for the whole episode.
    r->setEnabled(true);
    EXPECT_EQ(take(), (V{"R.enable"}));
}

TEST_F(EngineTest, OnlyAnActiveObjectWakesWhetherClonedOrLoaded) {
    auto* tmpl = w.createObject("tmpl");
    tmpl->setActive(false);
    tmpl->addComponent<Recorder>("T");
    // Neither the template nor its clone has ever been active, so no line with the tag T may
    // appear.
    w.instantiate(tmpl);  // inactive as its template
    World::registerScene("TestInactiveRoot", [](World& wd) {
        wd.createObject("hidden")->addComponent<Recorder>("H");
        // The root is switched off after its component was added, yet that component hasn't woken.
        // Waking waits for the scene to be fully built and then looks at whether the object is
        // active.
        wd.roots().back()->setActive(false);
    });
    w.loadSceneNow("TestInactiveRoot");
    EXPECT_TRUE(take().empty());
    // The first activation gives the wake that the load left out.
    w.roots().back()->setActive(true);
    EXPECT_EQ(take(), (V{"H.awake", "H.enable"}));
}

TEST_F(EngineTest, OnlyAWokenComponentIsToldOfItsDestroy) {
    auto* o = w.createObject("o");
    o->setActive(false);
    auto* a = o->addComponent<Recorder>("A");
    o->addComponent<Recorder>("B");
    // One component is destroyed by itself and the other along with its object. Neither has woken,
    // so both ways must stay silent.
    w.destroyComponent(a);
    w.destroy(o);
    frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(EngineTest, ACloneLeavesOutAChildWaitingToBeDestroyed) {
    auto* tmpl = w.createObject("tmpl");
    w.createObject("kept", tmpl);
    // No frame runs between this call and the clone, so the child has been destroyed but not yet
    // freed when the template is copied.
    w.destroy(w.createObject("gone", tmpl));
    GameObject* copy = w.instantiate(tmpl);
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->name, "kept");
}

TEST_F(EngineTest, DestroyTimesAreExact) {
    auto* now = w.createObject("now");
    auto* later = w.createObject("later");
    Ref<GameObject> hNow(now), hLater(later);
    w.destroy(now, 0.0f);  // no delay: destroyed at once, as a plain destroy
    EXPECT_FALSE(hNow);
    EXPECT_EQ(w.find("now"), nullptr);
    // The delay and the frame length are powers of two, which floats hold exactly: 0.0625 + 0.0625
    // is 0.125 with no rounding. A delay such as 0.1 couldn't test the boundary this way.
    w.destroy(later, 0.125f);
    w.frame(0.0625f);
    EXPECT_TRUE(hLater);
    w.frame(0.0625f);  // exactly that much game time has passed
    EXPECT_FALSE(hLater);
}

TEST_F(EngineTest, LoadingAMissingSceneKeepsTheCurrentOne) {
    w.createObject("o")->addComponent<Recorder>("R");
    take();
    w.loadScene("NoSuchScene");
    frame();
    // The failed load must cost the scene nothing: its object is still there, and the same frame
    // starts and ticks it as usual.
    EXPECT_NE(w.find("o"), nullptr);
    EXPECT_EQ(take(), (V{"R.start", "R.update"}));
    EXPECT_EQ(Log::all().back(), "Scene 'NoSuchScene' couldn't be loaded: no such scene");
}

// A held load leaves the scene before playing (and the loop free to rest) until the
// hold lets go; then the next frame builds the scene asked for, once.
TEST_F(EngineTest, AHeldSceneLoadWaitsWithTheSceneBeforePlaying) {
    int builds = 0;
    World::registerScene("TestHeld", [&](World& wd) {
        ++builds;
        wd.createObject("heldScene");
    });
    bool holding = true;
    // The function is asked again each time and reads the flag by reference, so changing the flag
    // is enough to let the load go.
    w.holdSceneLoads([&](const std::string& name) { return holding && name == "TestHeld"; });
    w.createObject("before")->addComponent<Recorder>("R");
    // Gets the start step out of the way, so that the held frames below record updates and nothing
    // else.
    frame();
    take();
    w.loadScene("TestHeld");
    frame();
    frame();
    EXPECT_EQ(builds, 0);
    EXPECT_NE(w.find("before"), nullptr);
    EXPECT_EQ(take(), (V{"R.update", "R.update"}));
    EXPECT_TRUE(w.sceneLoadHeld());
    EXPECT_GT(w.secondsUntilDue(), 0);  // nothing to do while held
    holding = false;
    // Zero means the next frame is due now. The world notices the release by itself, without a new
    // load request.
    EXPECT_EQ(w.secondsUntilDue(), 0);
    frame();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(w.find("before"), nullptr);
    EXPECT_NE(w.find("heldScene"), nullptr);
    EXPECT_EQ(w.sceneName(), "TestHeld");
    // The hold captures a local variable while the World outlives this function, so it has to be
    // taken off before returning.
    w.holdSceneLoads(nullptr);
}

TEST_F(EngineTest, FindByNameRules) {
    auto* a = w.createObject("x");
    auto* b = w.createObject("holder");
    auto* bx = w.createObject("x", b);
    EXPECT_EQ(w.find("x"), a);  // creation order, depth first
    a->setActive(false);
    EXPECT_EQ(w.find("x"), bx);
    b->setActive(false);  // an inactive parent hides its children
    EXPECT_EQ(w.find("x"), nullptr);
    // With its parent active again the child could be found, so the next empty answer is due to
    // the destroy alone.
    b->setActive(true);
    w.destroy(bx);  // waiting to be destroyed: never found
    EXPECT_EQ(w.find("x"), nullptr);
    EXPECT_EQ(w.find("X"), nullptr);  // case-sensitive
}

// A kept lookup answers as find does whenever the object it kept stops being the answer.
TEST_F(EngineTest, NameLookupLooksAgainWhenItsObjectStopsAnswering) {
    auto* a = w.createObject("x");
    auto* b = w.createObject("holder");
    auto* bx = w.createObject("x", b);
    NameLookup x("x");
    EXPECT_EQ(x.get(w), a);
    a->setActive(false);
    EXPECT_EQ(x.get(w), bx);
    // This makes the first object eligible again, but the kept one is given up only when its own
    // parent is hidden on the next line.
    a->setActive(true);
    b->setActive(false);  // hidden under its parent
    EXPECT_EQ(x.get(w), a);
    // The kept object is alive and active but no longer bears the name, and the other holder is
    // hidden, so nothing is left to find.
    a->name = "renamed";
    EXPECT_EQ(x.get(w), nullptr);
    // An empty answer isn't final: the next call looks again and finds the object that has come
    // back.
    b->setActive(true);
    EXPECT_EQ(x.get(w), bx);
    w.destroy(bx);
    EXPECT_EQ(x.get(w), nullptr);
    auto* later = w.createObject("x");
    EXPECT_EQ(x.get(w), later);
    // A second holder earlier in the tree: the kept answer still holds the name, so it
    // stands (names it serves are held once); a copy finds its own.
    auto* earlier = w.createObject("x", b);
    EXPECT_EQ(x.get(w), later);
    NameLookup copy = x;
    EXPECT_EQ(copy.get(w), earlier);
}

TEST_F(EngineTest, DepthFirstFindsChildBeforeLaterRoot) {
    auto* first = w.createObject("first");
    auto* later = w.createObject("n");
    auto* child = w.createObject("n", first);  // created after `later` but under an earlier root
    EXPECT_EQ(w.find("n"), child);
    (void)later;
}

// A handle taken after the destroy call, while the object still waits to be freed,
// reads none too: its life is made on asking, dead already.
TEST_F(EngineTest, HandlesTakenAfterTheDestroyCallReadNone) {
    auto* o = w.createObject("o");
    auto* r = o->addComponent<Recorder>("R");
    w.destroy(o);
    EXPECT_FALSE(Ref<GameObject>(o));
    EXPECT_FALSE(Ref<Recorder>(r));
    frame();
}

TEST_F(EngineTest, HandlesReadNoneOnceDestroyed) {
    auto* o = w.createObject("o");
    auto* r = o->addComponent<Recorder>("R");
    Ref<GameObject> ho(o);
    Ref<Recorder> hr(r);
    EXPECT_TRUE(ho && hr);
    w.destroy(o);
    // The handles turn empty with the destroy call itself, before the frame that frees the object.
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
    frame();
    // The object's memory is gone by now, so the handle has to answer without reading from it.
    EXPECT_EQ(ho.get(), nullptr);
    // Reaching through an empty handle throws, where a raw pointer would give undefined behaviour.
    EXPECT_THROW((void)ho->name, NullReferenceError);
}

// A reference converts up the class tree only; a downcast would be unchecked.
static_assert(std::is_convertible_v<Ref<Recorder>, Ref<Component>>);
// Constructibility is tested rather than convertibility, so an explicit cast from base to derived
// is ruled out as well as a silent one.
static_assert(!std::is_constructible_v<Ref<Recorder>, Ref<Component>>);
static_assert(!std::is_constructible_v<Ref<BoxCollider2D>, Ref<Recorder>>);
static_assert(!std::is_constructible_v<Ref<GameObject>, Ref<Component>>);

TEST_F(EngineTest, DelayedDestroyWaitsGameTime) {
    auto* o = w.createObject("o");
    Ref<GameObject> h(o);
    w.destroy(o, 0.5f);
    // 25 frames of 1/60 second make about 0.42 seconds, short of the 0.5 asked for.
    for (int i = 0; i < 25; ++i)
        frame();
    EXPECT_TRUE(h);
    w.time.timeScale = 0;  // paused: game time stands still
    // A full second of frames passes here. If the delay ran on real time, the object would be gone
    // by the end of it.
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_TRUE(h);
    w.time.timeScale = 1;
    // Ten more frames bring the game time to 35/60, about 0.58 seconds. The counts stay well away
    // from frame 30, where rounding could decide the result.
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_FALSE(h);
}

TEST_F(EngineTest, MissingLookupIsLoggedAndPlayGoesOn) {
    struct Broken : ComponentT<Broken> {
        int ticks = 0;
        void update() override {
            // Counted before the lookup fails, so the number shows that the component is still
            // ticked after its first failure.
            ++ticks;
            require(world().find("nothing"), "find(\"nothing\")");
        }
    };
    auto* o = w.createObject("o");
    auto* broken = o->addComponent<Broken>();
    // Comes after the failing component in tick order, so its updates show that the failure ended
    // one tick and not the whole pass.
    o->addComponent<Recorder>("R");
    take();
    frame();
    frame();
    EXPECT_EQ(broken->ticks, 2);
    EXPECT_EQ(take(), (V{"R.start", "R.update", "R.update"}));
    ASSERT_FALSE(Log::all().empty());
    EXPECT_NE(Log::all().back().find("NullReferenceException"), std::string::npos);
}

TEST_F(EngineTest, CloneCopiesTreeAndRepointsInnerReferences) {
    struct Holder : ComponentT<Holder> {
        Ref<GameObject> inner, outer;
        int value = 0;
        // The clone reaches the references through this listing. One left out would be copied but
        // not re-pointed.
        void fields(FieldVisitor& v) override {
            v.field("inner", inner);
            v.field("outer", outer);
            v.field("value", value);
        }
    };
    auto* outside = w.createObject("outside");
    auto* tmpl = w.createObject("tmpl");
    tmpl->localPosition = {1, 2, 0};
    auto* kid = w.createObject("kid", tmpl);
    auto* h = tmpl->addComponent<Holder>();
    // One reference points inside the template's tree and the other outside it, and the clone has
    // to treat them differently.
    h->inner = kid;
    h->outer = outside;
    h->value = 7;
    tmpl->setActive(false);
    auto* parent = w.createObject("parent");
    auto* copy = w.instantiate(tmpl, parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_FALSE(copy->activeSelf());  // the template was inactive
    auto* hc = copy->getComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->value, 7);
    // The inner reference now leads to the copy's own child, not the template's, while the outer
    // one still leads to the same object as before.
    EXPECT_EQ(hc->inner.get(), copy->child("kid"));
    EXPECT_EQ(hc->outer.get(), outside);
    EXPECT_EQ(copy->localPosition, (Vec3{1, 2, 0}));
}

// Which components get their references re-pointed is asked once per class: a class
// that lists none is skipped, a list counts even while empty, and a subclass that adds
// a reference to a class without any is not taken for its base.
TEST_F(EngineTest, CloneRepointsReferencesInListsAndInSubclasses) {
    struct Plain : ComponentT<Plain> {
        int value = 0;
        void fields(FieldVisitor& v) override { v.field("value", value); }
    };
    struct PlainPlusRef : Plain {
        Ref<GameObject> inner;
        // Needed because the clone inherited through ComponentT<Plain> knows only Plain, and a
        // copy made by it would lose the reference added here.
        std::unique_ptr<Component> clone() const override {
            return std::make_unique<PlainPlusRef>(*this);
        }
        void fields(FieldVisitor& v) override {
            // The base lists its fields first; without this call they would be missing from the
            // visit.
            Plain::fields(v);
            v.field("inner", inner);
        }
    };
    struct Lister : ComponentT<Lister> {
        std::vector<Ref<GameObject>> kids;
        void fields(FieldVisitor& v) override { v.field("kids", kids); }
    };
    // The classes are first asked about on instances with nothing in them.
    auto* empty = w.createObject("empty");
    empty->addComponent<Plain>();
    // Its list is empty on this first asking. Were the class noted as having no references because
    // of that, the filled list further down would keep pointing into the template.
    empty->addComponent<Lister>();
    w.instantiate(empty);

    auto* tmpl = w.createObject("tmpl");
    auto* a = w.createObject("a", tmpl);
    auto* b = w.createObject("b", tmpl);
    tmpl->addComponent<Plain>()->value = 3;
    tmpl->addComponent<PlainPlusRef>()->inner = a;
    tmpl->addComponent<Lister>()->kids = {Ref<GameObject>(a), Ref<GameObject>(b)};
    auto* copy = w.instantiate(tmpl);
    EXPECT_EQ(copy->getComponent<Plain>()->value, 3);
    const auto& comps = copy->components();
    ASSERT_EQ(comps.size(), 3u);
    // Fetched by position: it was added second, and a clone keeps the order. The cast is
    // unchecked, so adding the components in another order would break this line.
    EXPECT_EQ(static_cast<PlainPlusRef*>(comps[1].get())->inner.get(), copy->child("a"));
    auto* l = copy->getComponent<Lister>();
    ASSERT_EQ(l->kids.size(), 2u);
    EXPECT_EQ(l->kids[0].get(), copy->child("a"));
    EXPECT_EQ(l->kids[1].get(), copy->child("b"));
}

TEST_F(EngineTest, SceneLoadAtFrameEndKeepsSurvivors) {
    struct Ticker : ComponentT<Ticker> {
        int steps = 0;
        // Takes one step per frame without end, so a counter that stops growing would mean the
        // routine was lost.
        Routine count() {
            for (;;) {
                ++steps;
                co_await NextFrame();
            }
        }
        void start() override { startRoutine(count()); }
    };
    int builds = 0;
    World::registerScene("TestA", [&](World& wd) {
        ++builds;
        wd.createObject("sceneObject")->addComponent<Recorder>("S");
    });
    w.loadSceneNow("TestA");
    auto* keeper = w.createObject("keeper");
    // Marks the object to be left alone when a load clears out the old scene.
    keeper->dontDestroyOnLoad = true;
    auto* t = keeper->addComponent<Ticker>();
    frame();
    take();
    w.loadScene("TestA");
    EXPECT_NE(w.find("sceneObject"), nullptr);  // the load waits for the frame's end
    int before = t->steps;
    frame();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(w.find("keeper"), keeper);
    auto tr = take();
    // The old scene's object is destroyed, the new one wakes.
    EXPECT_NE(std::find(tr.begin(), tr.end(), "S.destroy"), tr.end());
    // The new object wakes after the old one is destroyed, and its start waits for the next frame,
    // so its enable is the last line.
    EXPECT_EQ(tr.back(), "S.enable");
    frame();
    // One step belongs to the frame that loaded the scene, so only a count of two or more proves
    // that the routine went on afterwards.
    EXPECT_GT(t->steps, before + 1);  // the survivor's routine still runs
}

TEST_F(EngineTest, TimeIsScaledAndCapped) {
    w.time.timeScale = 0.5f;
    w.frame(0.1f);
    EXPECT_FLOAT_EQ(w.time.deltaTime, 0.05f);
    w.frame(5.0f);  // a stalled frame
    EXPECT_FLOAT_EQ(w.time.unscaledDeltaTime, w.time.maximumDeltaTime);
    // The stalled frame counts as 0.1 seconds, not 5. Game time therefore gains 0.05 twice at half
    // speed, and the real time gains 0.1 twice.
    EXPECT_NEAR(w.time.time, 0.05 + 0.05, 1e-6);
    EXPECT_NEAR(w.time.realtime, 0.2, 1e-6);
}

TEST_F(EngineTest, CameraMapsScreenToWorldAndBack) {
    auto* cam = w.createObject("cam");
    auto* c = cam->addComponent<Camera>();
    // This is half the height of the view. At 1920 by 1080 the half width is 3.6 * 16 / 9 = 6.4,
    // so with the camera at x = 1 the left edge lies at -5.4.
    c->orthographicSize = 3.6f;
    cam->localPosition = {1, 0, -10};
    w.screenWidth = 1920;
    w.screenHeight = 1080;
    Vec3 p = c->screenToWorld({0, 0, 0});
    EXPECT_NEAR(p.x, 1 - 6.4f, 1e-4);
    EXPECT_NEAR(p.y, -3.6f, 1e-4);
    Vec3 s = c->worldToScreen({1, 0, 0});
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 540, 1e-3);
    // Viewport coordinates run from 0 to 1 whatever the resolution, so 1, 1 is the top right
    // corner.
    Vec3 v = c->viewportToWorld({1, 1, 0});
    EXPECT_NEAR(v.x, 1 + 6.4f, 1e-4);
    EXPECT_NEAR(v.y, 3.6f, 1e-4);
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
    auto* p = w.createObject("p");
    p->localPosition = {2, 1, 0};
    p->localScale = {2, 2, 1};
    p->localRotation = 90;
    auto* c = w.createObject("c", p);
    c->localPosition = {1, 0, 0};
    // Scale comes first, then rotation, then the offset: 1, 0 is doubled to 2, 0, turned by 90
    // degrees to 0, 2 and moved by 2, 1 to end at 2, 3.
    Vec3 wp = c->position();
    EXPECT_NEAR(wp.x, 2, 1e-5);
    EXPECT_NEAR(wp.y, 3, 1e-5);
    // Setting a world position has to undo the parent's offset, rotation and scale to find the
    // local one. Reading it back goes the other way, so both directions are checked.
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().y, 0, 1e-5);
    EXPECT_NEAR(c->rotation(), 90, 1e-4);
    // The parent already turns by 90, so a world rotation of 0 needs -90 locally.
    c->setRotation(0);
    EXPECT_NEAR(c->localRotation, -90, 1e-4);
}

}  // namespace
