// Resting between frames: how long the world says the loop may wait with no input
// (routines, tweens, delayed destroys, clips, services, wakes asked for, ticks that read
// the clock), and that a rest the loop chose is counted in full on the clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AudioSource.h"
#include "engine/World.h"

using namespace eng;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

class Waiter : public ComponentT<Waiter> {
  public:
    bool done = false;
    Routine game(float s) {
        co_await Wait(s);
        done = true;
    }
    Routine real(float s) {
        co_await WaitRealtime(s);
        done = true;
    }
    Routine nextFrame() {
        co_await NextFrame();
        done = true;
    }
};

// A tick that reads the clock, and one that answers only what it is told.
class ClockTick : public ComponentT<ClockTick> {
  public:
    float seen = 0;
    void update() override { seen += world().time.deltaTime; }
};
class KeyTick : public ComponentT<KeyTick> {
  public:
    double wakeIn = kNever;
    void update() override {
        if (wakeIn < kNever) world().wakeWithin(wakeIn);
    }
    bool ticksOnDemand() const override { return true; }
};

class Timer : public WorldService {
  public:
    explicit Timer(World&) {}
    double due = kNever;
    double secondsUntilDue() const override { return due; }
};

struct RestTest : ::testing::Test {
    World w;
    GameObject* o = w.createObject("o");
    Waiter* waiter = o->addComponent<Waiter>();
    void SetUp() override { w.frame(1.0f / 60); }  // the start steps are behind
};

TEST_F(RestTest, AnEmptyWorldRestsUntilInput) {
    EXPECT_EQ(w.secondsUntilDue(), kNever);
    w.createObject("more");  // a start step may be due: the next frame runs at once
    EXPECT_EQ(w.secondsUntilDue(), 0);
    w.frame(1.0f / 60);
    EXPECT_EQ(w.secondsUntilDue(), kNever);
    World::registerScene("RestTestEmpty", [](World&) {});
    w.loadScene("RestTestEmpty");
    EXPECT_EQ(w.secondsUntilDue(), 0);
}

TEST_F(RestTest, RoutinesWakeTheWorldAtTheirWaitsEnd) {
    struct Case {
        const char* what;
        bool gameWait;
        float seconds, scale;
        double due;
    } cases[] = {
        {"game time", true, 2, 1, 2},
        {"game time at half speed", true, 2, 0.5f, 4},
        {"game time standing", true, 2, 0, kNever},
        {"real time", false, 1.5f, 1, 1.5},
        {"real time standing", false, 1.5f, 0, 1.5},
    };
    waiter->startRoutine(waiter->nextFrame());
    EXPECT_EQ(w.secondsUntilDue(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        auto* s = world.createObject("s")->addComponent<Waiter>();
        world.frame(1.0f / 60);
        world.time.timeScale = c.scale;
        s->startRoutine(c.gameWait ? s->game(c.seconds) : s->real(c.seconds));
        if (c.due == kNever)
            EXPECT_EQ(world.secondsUntilDue(), kNever);
        else
            EXPECT_NEAR(world.secondsUntilDue(), c.due, 1e-6);
    }
}

TEST_F(RestTest, TweensDestroysClipsServicesAndAskedWakes) {
    w.tweens.delayedCall("later", 0.7f, [] {});
    EXPECT_NEAR(w.secondsUntilDue(), 0.7, 1e-6);
    w.destroy(w.createObject("doomed"), 0.4f);
    w.frame(0.1f);  // (the new object's start pass)
    EXPECT_NEAR(w.secondsUntilDue(), 0.3, 1e-5);

    World clip;
    auto* src = clip.createObject("sound")->addComponent<AudioSource>();
    auto info = std::make_shared<AudioClipInfo>();
    info->length = 2;
    src->clip = info;
    src->play();
    clip.frame(0.05f);
    EXPECT_NEAR(clip.secondsUntilDue(), 1.95, 1e-5);
    src->loop = true;  // a loop never ends
    EXPECT_EQ(clip.secondsUntilDue(), kNever);
    clip.service<Timer>().due = 0.25;
    EXPECT_EQ(clip.secondsUntilDue(), 0.25);

    World colour;
    auto* image = colour.createObject("image")->addComponent<UIImage>();
    colour.frame(1.0f / 60);
    colour.tweens.colorLoop(image, Color{1, 0, 0, 1}, 1);
    EXPECT_EQ(colour.secondsUntilDue(), 0);  // it changes every frame
    colour.time.timeScale = 0;
    EXPECT_EQ(colour.secondsUntilDue(), kNever);
}

TEST_F(RestTest, TicksThatReadTheClockAreLookedAtAsOftenAsTheLongestFrame) {
    auto* clock = w.createObject("clock")->addComponent<ClockTick>();
    auto* keys = w.createObject("keys")->addComponent<KeyTick>();
    w.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(w.secondsUntilDue(), w.time.maximumDeltaTime);
    w.time.timeScale = 0;
    EXPECT_EQ(w.secondsUntilDue(), World::kStillTickRest);
    clock->setEnabled(false);
    w.frame(1.0f / 60);
    EXPECT_EQ(w.secondsUntilDue(), kNever);  // only the tick that waits for input is left

    // A wake asked for in a frame holds for that frame, game-time ones at the scale.
    keys->wakeIn = 0.25;
    w.frame(1.0f / 60);
    EXPECT_NEAR(w.secondsUntilDue(), 0.25, 1e-9);
    keys->wakeIn = kNever;
    w.frame(1.0f / 60);
    EXPECT_EQ(w.secondsUntilDue(), kNever);
    w.time.timeScale = 2;
    w.wakeAtGameTime(w.time.time + 1);
    EXPECT_NEAR(w.secondsUntilDue(), 0.5, 1e-9);
    w.time.timeScale = 0;
    EXPECT_EQ(w.secondsUntilDue(), kNever);
}

TEST_F(RestTest, ARestIsCountedInFullOnTheClocksAndAStallIsStillCapped) {
    struct Case {
        float delta, rested, counted;
    } cases[] = {
        {0.5f, 0, 0.1f},        // a stall
        {0.5f, 0.45f, 0.5f},    // a rest, and a frame's work after it
        {0.9f, 0.3f, 0.4f},     // a rest, then a stall
        {0.2f, 0.5f, 0.2f},     // never more than the frame took
        {0.05f, -1.0f, 0.05f},  // nonsense rests count as none
    };
    for (const auto& c : cases) {
        Time t;
        t.timeScale = 0.5f;
        t.advance(c.delta, c.rested);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime, c.counted) << c.delta << " " << c.rested;
        EXPECT_FLOAT_EQ(t.deltaTime, c.counted * 0.5f);
    }
    // A routine two seconds away resumes in the one frame after a two-second rest.
    waiter->startRoutine(waiter->real(2));
    w.frame(2.0f, 2.0f);
    EXPECT_TRUE(waiter->done);
}

TEST(RestPixelTest, ABarFollowingTheClockIsDueAtItsNextWholePixel) {
    struct Case {
        double pixels, rate, due;
    } cases[] = {
        {100.25, -2, 0.125},  // shrinking: 100 is reached after a quarter pixel
        {100, -2, 0.5},       // on a whole pixel: the next is 99
        {100.25, 3, 0.25},    // growing to 101
        {100, 4, 0.25},      {0.5, -1, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(secondsToNextPixel(c.pixels, c.rate), c.due, 1e-9) << c.pixels << " " << c.rate;
    EXPECT_EQ(secondsToNextPixel(50, 0), kNever);
}

}  // namespace
