// Timed routines: when they resume, and what stops them.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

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
    frames(2);
    EXPECT_EQ(s->log.back(), "after");
}

TEST_F(RoutineTest, GameTimeWaitNeverResumesAtTimeScaleZero) {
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
    bool logged = false;
    for (auto& l : Log::all())
        logged |= l.find("NullReferenceException") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    o->setActive(false);
    s->startRoutine(s->waitGame(0.1f));
    EXPECT_TRUE(s->log.empty());
    EXPECT_EQ(w.routineCount(), 0u);
}

}  // namespace
