// Timed routines: when they resume, and what stops them.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/base/Log.h"
#include "tests/support/LogLines.h"

using namespace eng;

namespace {

// Each routine writes to `log` as it passes a stage, so a test reads from the entries how far it
// got. What stands before the first wait runs inside startRoutine; what follows a wait needs a
// frame.
class Steps : public ComponentT<Steps> {
  public:
    std::vector<std::string> log;
    Routine waitGame(float s) {
        log.push_back("begin");
        co_await Wait(s);
        log.push_back("after");
    }
    Routine waitReal(float s) {
        co_await WaitRealtime(s);
        log.push_back("real");
    }
    // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait. The 0.01 s wait is shorter than a 1/60
    // s frame, so the loop logs once at its start and once in each frame.
    Routine loop(std::string tag) {
        for (;;) {
            log.push_back(tag);
            co_await Wait(0.01f);
        }
    }
    Routine endOfFrame() {
        co_await EndOfFrame();
        log.push_back("end");
        co_await NextFrame();
        log.push_back("next");
    }
    // The null pointer makes `require` throw, so the line after it must not run. The wait puts the
    // error inside a frame rather than inside startRoutine.
    Routine failing() {
        co_await NextFrame();
        require(static_cast<GameObject*>(nullptr), "find(\"missing\")");
        log.push_back("unreachable");
    }
};

struct RoutineTest : ::testing::Test {
    World w;
    GameObject* o = w.createObject("o");
    Steps* s = o->addComponent<Steps>();
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(1.0f / 60);
    }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenAfterGameTime) {
    s->startRoutine(s->waitGame(0.1f));
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));
    frames(5);  // 0.083 s
    EXPECT_EQ(s->log.size(), 1u);
    // Seven frames make about 0.117 s. Six would land on 0.1 s itself, where float rounding could
    // decide the result.
    frames(2);
    EXPECT_EQ(s->log.back(), "after");
}

TEST_F(RoutineTest, GameTimeWaitNeverResumesAtTimeScaleZero) {
    // A wait of zero is due at once by its length, yet it must hold for as long as game time
    // stands still: after 120 frames only "begin" is logged.
    s->startRoutine(s->waitGame(0.0f));
    w.time.timeScale = 0;
    frames(120);
    EXPECT_EQ(s->log.size(), 1u);
    s->startRoutine(s->waitReal(0.5f));  // real time runs on while paused
    frames(40);
    EXPECT_EQ(s->log.back(), "real");
    w.time.timeScale = 1;
    frames(1);
    EXPECT_EQ(s->log.back(), "after");
}

TEST_F(RoutineTest, EndOfFrameThenNextFrame) {
    s->startRoutine(s->endOfFrame());
    EXPECT_TRUE(s->log.empty());
    frames(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"end"}));
    frames(1);
    EXPECT_EQ(s->log.back(), "next");
}

TEST_F(RoutineTest, StopByNameLeavesOthers) {
    s->startRoutine(s->loop("a"), "a");
    s->startRoutine(s->loop("b"), "b");
    s->stopRoutine("a");
    // Both loops logged once when started, so those entries are cleared before counting. Three
    // frames then give "b" three entries: one resume per frame, although 0.05 s holds five waits
    // of 0.01 s.
    s->log.clear();
    frames(3);
    EXPECT_EQ(std::count(s->log.begin(), s->log.end(), "a"), 0);
    EXPECT_EQ(std::count(s->log.begin(), s->log.end(), "b"), 3);
    s->stopAllRoutines();
    s->log.clear();
    frames(3);
    EXPECT_TRUE(s->log.empty());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingDoesNot) {
    s->startRoutine(s->loop("x"));
    s->setEnabled(false);
    s->log.clear();
    frames(2);
    EXPECT_EQ(s->log.size(), 2u);
    // The component is enabled again so that the object's deactivation is the only cause left.
    // Switching the object back on does not bring the routine back: it was ended, not paused.
    s->setEnabled(true);
    o->setActive(false);
    s->log.clear();
    frames(2);
    o->setActive(true);
    frames(2);
    EXPECT_TRUE(s->log.empty());
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST_F(RoutineTest, ParentDeactivationAndDestroyStopRoutines) {
    auto* child = w.createObject("child", o);
    auto* cs = child->addComponent<Steps>();
    cs->startRoutine(cs->loop("c"));
    // No frame runs between off and on, so the child's routine has to end within the parent's
    // setActive(false).
    o->setActive(false);
    o->setActive(true);
    cs->log.clear();
    frames(2);
    EXPECT_TRUE(cs->log.empty());
    s->startRoutine(s->loop("s"));
    EXPECT_EQ(w.routineCount(), 1u);
    w.destroy(o);  // stops at once; the objects are freed at the frame's end
    EXPECT_EQ(w.routineCount(), 0u);
    frames(2);
}

// A routine of one component started by another (a screen animating a cell) must end
// with the component it works on, whatever the wait it is in; under ASan a resume
// after the free would be a use after free.
TEST_F(RoutineTest, AMemberRoutineStartedByAnotherEndsWhenItsObjectIsDestroyed) {
    for (bool destroyComponentOnly : {false, true}) {
        auto* cell = w.createObject("cell");
        auto* cs = cell->addComponent<Steps>();
        int resumed = 0;
        // The count lives in the test's own int, so it can still be read once the component is
        // freed.
        struct Counter : ComponentT<Counter> {
            int* n = nullptr;
            Routine tick() {
                for (;;) {
                    ++*n;
                    co_await Wait(0.01f);
                }
            }
        };
        auto* counter = cell->addComponent<Counter>();
        counter->n = &resumed;
        s->startRoutine(cs->loop("cell"));  // owned by s, works on cs
        s->startRoutine(counter->tick());
        EXPECT_EQ(w.routineCount(), 2u);
        frames(2);
        EXPECT_EQ(resumed, 3);
        if (destroyComponentOnly) {
            w.destroyComponent(counter);
            w.destroyComponent(cs);
        } else {
            w.destroy(cell);
        }
        // The count is down to zero as soon as the destroy calls return, before another frame has
        // run.
        EXPECT_EQ(w.routineCount(), 0u);
        frames(3);  // the objects are freed; nothing resumes on them
        EXPECT_EQ(resumed, 3);
        EXPECT_EQ(w.routineCount(), 0u);
    }
    s->startRoutine(s->loop("own"));  // the starter's own routines are untouched
    frames(1);
    EXPECT_EQ(w.routineCount(), 1u);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Log::clear();
    s->startRoutine(s->failing());
    s->startRoutine(s->loop("alive"));
    frames(3);
    EXPECT_EQ(std::count(s->log.begin(), s->log.end(), "unreachable"), 0);
    EXPECT_GE(std::count(s->log.begin(), s->log.end(), "alive"), 3);
    EXPECT_TRUE(testing_support::logHas({"NullReferenceException"}));
}

TEST_F(RoutineTest, AWaitSetDuringTicksNeverResumesInTheSameFrame) {
    struct Later : ComponentT<Later> {
        int kind = 0;
        long long startedAt = -1, resumedAt = -1;
        Routine run() {
            startedAt = world().time.frameCount;
            if (kind == 0) co_await Wait(0);
            if (kind == 1) co_await WaitRealtime(0);
            if (kind == 2) co_await NextFrame();
            resumedAt = world().time.frameCount;
        }
        // Starting from update puts the wait in the middle of a frame, where a wait of zero could
        // already look due to a later step of that frame. The check on startedAt lets it start
        // only once.
        void update() override {
            if (startedAt < 0) startRoutine(run());
        }
    };
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        auto* l = w.createObject("later")->addComponent<Later>();
        l->kind = kind;
        frames(3);
        EXPECT_GT(l->startedAt, 0);
        EXPECT_EQ(l->resumedAt, l->startedAt + 1);
    }
}

TEST_F(RoutineTest, AWaitResumesInTheFrameItsTimeHasFullyPassed) {
    // Both lengths are exact in binary, so two steps of 0.0625 add up to 0.125 with no rounding,
    // and a due time met exactly counts as passed.
    s->startRoutine(s->waitGame(0.125f));
    s->startRoutine(s->waitReal(0.125f));
    w.frame(0.0625f);
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));
    w.frame(0.0625f);  // exactly 0.125 s, on both clocks
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin", "after", "real"}));
}

// Freeing an object tells its components one by one; by the time a later one hears
// of it, the earlier ones are gone, and a routine on them must not start.
TEST_F(RoutineTest, AMemberRoutineOfADestroyedComponentNeverRuns) {
    struct Target : ComponentT<Target> {
        int* ran = nullptr;
        Routine run() {
            ++*ran;
            co_await NextFrame();
        }
    };
    struct LastWords : ComponentT<LastWords> {
        Steps* starter = nullptr;
        Target* target = nullptr;
        void onDestroy() override { starter->startRoutine(target->run()); }
    };
    int ran = 0;
    auto* cell = w.createObject("cell");
    // Added before LastWords, so it is already gone when LastWords hears of the destruction. The
    // starter sits on a live object, so only the target can be the reason to refuse the routine.
    auto* target = cell->addComponent<Target>();
    target->ran = &ran;
    auto* lw = cell->addComponent<LastWords>();
    lw->starter = s;
    lw->target = target;
    w.destroy(cell);
    frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(w.routineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    o->setActive(false);
    s->startRoutine(s->waitGame(0.1f));
    // Not even "begin" is logged: the body is not run up to its first wait.
    EXPECT_TRUE(s->log.empty());
    EXPECT_EQ(w.routineCount(), 0u);
}

}  // namespace
