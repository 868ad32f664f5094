// Timed moves, the time formatter, the animated sprite's clock, the toast and the
// colour loop.
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIText.h"
#include "framework/AnimaColorLoop.h"
#include "framework/MAnimatedSprite.h"
#include "framework/VLab.h"
#include "framework/VToast.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Checks what runs over time: the animated sprite's frame clock, moves and scalings run as
// routines, the toast and the colour loop, along with the time formatter. The tests drive time by
// hand, with frames() for ordinary frames or with single frames of a chosen length, and then look
// at the state reached. Animated sprite tests start with ten images, numbered from 1, and frame 1
// showing.
class AnimTest : public WorldTest {
  protected:
    MAnimatedSprite* anim = nullptr;
    std::vector<std::shared_ptr<const Sprite>> imgs;
    void SetUp() override {
        GameObject* o = world.createObject("anim");
        o->addComponent<SpriteRenderer>();
        anim = o->addComponent<MAnimatedSprite>();
        for (int i = 0; i < 10; ++i) {
            // These sprites have no image behind them; the tests look at frame numbers only.
            auto s = std::make_shared<Sprite>();
            s->name = "f";
            s->name += std::to_string(i + 1);
            imgs.push_back(s);
        }
        anim->frames = imgs;
        world.time.maximumDeltaTime = 1;  // the tests step the clock in big ticks
        frames(1);                        // its start shows frame 1
    }
    void tick(float dt) { world.frame(dt); }
};

TEST_F(AnimTest, FrameOnShowFollowsTheClock) {
    anim->play(1, 4, false, nullptr);
    // Ticks at 0.25 s each: clock 0.25 -> 3 -> frame 4; 0.5 -> 6 mod 4 = 2 -> frame 3.
    tick(0.25f);
    EXPECT_EQ(anim->currentFrame(), 4);
    tick(0.25f);
    EXPECT_EQ(anim->currentFrame(), 3);
}

// After each tick the clock times 12 gives the offset in the range: 1, 2, 3 show frames 2, 3, 4.
// Offset 4 is past the end, so the fourth tick ends the play, calls back once and leaves frame 4
// on show.
TEST_F(AnimTest, SinglePlayEndsOnTheTickAfterTheLastFrame) {
    int done = 0;
    anim->play(1, 4, true, [&](MAnimatedSprite*) { ++done; });
    std::vector<int> shown;
    const float step = 1.0f / 12;
    for (int i = 0; i < 6; ++i) {
        // The slight excess keeps rounding from leaving the clock just short of a frame's edge.
        tick(step * 1.0001f);
        shown.push_back(anim->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 4, 4, 4}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(anim->playing);
}

TEST_F(AnimTest, NewPlayContinuesTheOldClock) {
    anim->play(1, 10, true, nullptr);
    tick(0.4f);  // clock 0.4 -> frame 5
    // The new play shows its first frame but does not reset the clock. At 0.41 s, 0.41 * 12 =
    // 4.92, offset 4, so frame 5 returns.
    anim->play(1, 10, true, nullptr);
    EXPECT_EQ(anim->currentFrame(), 1);  // at once
    tick(0.01f);
    EXPECT_EQ(anim->currentFrame(), 5);  // then wherever the clock points
}

TEST_F(AnimTest, RangeEdgesAndCallbacks) {
    anim->play(2, 0, false, [](MAnimatedSprite*) { FAIL() << "a loop stores no callback"; });
    EXPECT_EQ(anim->currentFrame(), 2);
    anim->stop(true);
    // Frame numbers are held within 1 and the number of images: 0 gives 1 and 99 gives 10.
    anim->gotoAndStop(0);
    EXPECT_EQ(anim->currentFrame(), 1);
    anim->gotoAndStop(99);
    EXPECT_EQ(anim->currentFrame(), 10);
    anim->play(std::vector<int>{42, 1}, true, nullptr);  // out of range: does not start
    EXPECT_FALSE(anim->playing);
}

TEST_F(AnimTest, PauseHoldsTheClock) {
    anim->play(1, 10, false, nullptr);
    anim->pause();
    EXPECT_TRUE(anim->paused);
    tick(0.5f);
    EXPECT_EQ(anim->currentFrame(), 1);
    anim->resume();
    EXPECT_FALSE(anim->paused);
    // Only this 0.1 s counts: 0.1 * 12 = 1.2 gives frame 2. Had the paused half second counted, a
    // later frame would show.
    tick(0.1f);
    EXPECT_EQ(anim->currentFrame(), 2);
}

class MovesTest : public WorldTest {
  protected:
    GameObject* mover = world.createObject("mover");
    // The scene component serves here only as the owner that routines are started on.
    Component* owner = mover->addComponent<MScene>();
};

TEST_F(MovesTest, MoveLandsOnTheTargetAndAZeroMoveEndsAtOnce) {
    mover->localPosition = {1, 1, 0};
    // The first step runs inside startRoutine, so a move that is already at its target leaves no
    // routine, even without a frame.
    owner->startRoutine(VLab::transLERP(mover, {1, 1, 0}, 1));
    EXPECT_EQ(world.routineCount(), 0u);  // within 0.01 on the first step
    owner->startRoutine(VLab::transLERP(mover, {3, 1, 0}, 4));
    frames(40);
    // Compared exactly: the move has to set the target at its end, not just come near it.
    EXPECT_EQ(mover->position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(MovesTest, ScaleEndTestLooksAtXAlone) {
    mover->localScale = {2, 3, 5};
    owner->startRoutine(VLab::Vscale(mover, 1, 2));
    frames(90);
    // Once x is close enough to 1 the routine ends and sets all three axes, though z started much
    // farther away.
    EXPECT_EQ(mover->localScale, (Vec3{1, 1, 1}));
}

TEST_F(MovesTest, MovesStandStillWhilePaused) {
    owner->startRoutine(VLab::transLERPlocal(mover, {5, 0, 0}, 1));
    world.time.timeScale = 0;
    // With a time scale of 0 each frame adds no game time, so the move waits without ending.
    frames(60);
    EXPECT_EQ(mover->localPosition, (Vec3{0, 0, 0}));
}

// kol picks the layout: 1 gives minutes and two-digit seconds without the fraction, 2 pads the
// minutes and adds hundredths. With 0 the seconds are rounded, so 59.6 gives 60 and does not roll
// over to a minute; 5 gives the plain number.
TEST(VtimeTest, Formats) {
    struct Case {
        float t;
        int kol;
        const char* want;
    } cases[] = {{125.5f, 1, "2:05"}, {65.25f, 2, "01:05.25"}, {59.6f, 0, "60"}, {7.5f, 5, "7.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(VLab::Vtime(c.t, c.kol, ":", "."), c.want);
}

class ToastTest : public WorldTest {
  protected:
    void SetUp() override { world.createObject("cam")->addComponent<Camera>(); }
    std::string shownText() {
        GameObject* t = world.find("text");
        return t ? t->getComponent<UIText>()->text : "";
    }
};

TEST_F(ToastTest, SecondToastReplacesTheFirstAndCancelsItsTimer) {
    VToast::ShowToast("first");
    frames(60);  // 1 s
    VToast::ShowToast("second");
    frames(1);
    // One canvas means the first toast was removed, not just covered.
    EXPECT_EQ(world.findAll<Canvas>().size(), 1u);
    EXPECT_EQ(shownText(), "second");
    frames(66);  // 2.1 s after the first: its timer must not take the second
    EXPECT_EQ(shownText(), "second");
    // Now 127 frames, about 2.1 s, have passed since the second toast, so its own timer has ended
    // it.
    frames(60);
    EXPECT_FALSE(VToast::staticObj);
    EXPECT_EQ(world.find("Toast"), nullptr);
}

TEST_F(ToastTest, ToastRunsOnRealTimeAndLetsTapsThrough) {
    // Game time stands still, yet 130 frames are about 2.2 s of real time, enough for the toast to
    // go.
    world.time.timeScale = 0;
    VToast::Show("hello", "привет");
    EXPECT_EQ(shownText(), "hello");
    EXPECT_FALSE(world.input.isOverCanvas({640, 130}));
    frames(130);
    EXPECT_EQ(world.find("Toast"), nullptr);
    // Show() picks its second text when the language is Russian, and otherwise the first. The
    // language must be set before the call.
    world.platform.language = "Russian";
    VToast::Show("hello", "привет");
    EXPECT_EQ(shownText(), "привет");
}

TEST_F(ToastTest, ColourLoopSwingsThereAndBack) {
    GameObject* root = world.createObject("canvas");
    root->addComponent<Canvas>();
    GameObject* img = world.createObject("img", root);
    img->addComponent<RectTransform>();
    img->addComponent<UIImage>()->color = {0, 0, 0, 1};
    // Raises the limit on a frame's length so that the 0.25 s frames count in full.
    world.time.maximumDeltaTime = 1;
    auto* loop = img->addComponent<AnimaColorLoop>();
    loop->color = {1, 1, 1, 1};
    // The time for one way: half way after 0.25 s, at the target colour after 0.5 s, and back at
    // the start after another 0.5 s.
    loop->timeAnimation = 0.5f;
    // Lets the loop start from the image's own colour before time is measured.
    frames(1);
    world.frame(0.25f);
    EXPECT_NEAR(img->getComponent<UIImage>()->color.r, 0.5f, 0.08f);
    world.frame(0.25f);
    EXPECT_NEAR(img->getComponent<UIImage>()->color.r, 1.0f, 0.05f);
    world.frame(0.1f);
    world.frame(0.1f);
    world.frame(0.1f);
    world.frame(0.1f);
    world.frame(0.1f);
    EXPECT_NEAR(img->getComponent<UIImage>()->color.r, 0.0f, 0.05f);
}

}  // namespace
