// Reduced motion, played as a player would: nothing shakes, glides, flies or grows, and
// every animation that stays (a fade, a tint) is over within 0.2 s. The same cases with
// it off still move, so the test sees motion where there is some.
#include <algorithm>
#include <string>
#include <vector>

#include "board/TileFeedback.h"
#include "data/PlayerChoices.h"
#include "framework/PanelTransition.h"
#include "level/WinCelebration.h"
#include "screens/Level.h"
#include "screens/SLIDER.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using namespace testing_support;

namespace {

// Side-by-side pairs; (0, 0) and (1, 8) are both icon 1 with no path between them.
constexpr Board kPairs = {"1122334455", "6677889911", "2233445566", "7788991122",
                          "3344556677", "8899112233", "4455667788"};
// In seconds. The checks allow one frame more: 0.2 + 1/60 is about 0.217, which is 13 frames at 60
// a second.
constexpr float kLongest = 0.2f;
constexpr int kFrameHz = 60;

struct Watched {
    std::string what;
    std::vector<GameObject*> objects;
};

class ReduceMotionTest : public GameScreenTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The choice is stored before the test body starts a scene. GetParam() gives it, so each test
    // body runs once with the setting on and once with it off.
    ReduceMotionTest() { store().setInt(Keys::reduceMotion, GetParam() ? 1 : 0); }
    bool reduced() const { return GetParam(); }
    void playOn(const Board& b, int money = 0) {
        savedGame(b, 1, money);
        startGame();
        frames(2);
    }
    // Runs a second of frames after a trigger: how far each object ever was from where
    // it started (its place, and its size where `sizes`), and the last frame at which
    // `busy` still held.
    struct Seen {
        // The largest distance on one axis during the watch, not the distance at its end: a tile
        // that shakes 0.03 to the left and comes back leaves 0.03 here.
        float moved = 0;
        float lastBusy = 0;
    };
    // The starting places are those at the moment of the call, so motion in earlier frames is not
    // seen. `busy` is called exactly once a frame, 60 times in all, and a test may count frames
    // inside it.
    template <class Busy>
    Seen watch(const std::vector<GameObject*>& objects, Busy busy, bool sizes = true) {
        // An object may be destroyed during the second. Its Ref then gives null and the object is
        // skipped, while the motion already seen stays in `moved`. A raw pointer would dangle.
        std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
        std::vector<Vec3> at, size;
        for (GameObject* o : objects) {
            at.push_back(o->position());
            size.push_back(o->lossyScale());
        }
        Seen s;
        for (int f = 1; f <= kFrameHz; ++f) {
            frames(1);
            for (size_t k = 0; k < refs.size(); ++k)
                if (GameObject* o = refs[k].get()) {
                    Vec3 d = o->position() - at[k];
                    Vec3 g = sizes ? o->lossyScale() - size[k] : Vec3{};
                    s.moved = std::max(
                        {s.moved, std::abs(d.x), std::abs(d.y), std::abs(g.x), std::abs(g.y)});
                }
            // Stays 0 when `busy` never held. If it last held at frame 12, this is 12 / 60 = 0.2
            // s. Gaps before that do not matter.
            if (busy()) s.lastBusy = float(f) / kFrameHz;
        }
        return s;
    }
    // Reduced motion must leave `moved` at exactly 0, with no tolerance. With full motion only
    // `designedMotion` is checked, so it must be below what the animation really reaches, and the
    // watch needs at least one object.
    void expectShort(const Seen& s, float designedMotion) {
        if (reduced()) {
            EXPECT_EQ(s.moved, 0);
            EXPECT_LE(s.lastBusy, kLongest + 1.0f / kFrameHz);
        } else {
            EXPECT_GT(s.moved, designedMotion);
        }
    }
};

TEST_P(ReduceMotionTest, ARefusedPairTintsWithoutShaking) {
    playOn(kPairs);
    tapCell(0, 0);
    // The watch has to follow directly: a frame run in between could put part of the shake into
    // the starting places.
    queueTapAt(world, cell(1, 8)->position());
    // The selected tile's lift goes with the selection: places only.
    Seen s = watch(
        {cell(0, 0), cell(1, 8)}, [] { return TileFeedback::instance->shaking(); }, false);
    expectShort(s, 0.01f);
    EXPECT_GT(s.lastBusy, 0);  // the red tint showed
}

TEST_P(ReduceMotionTest, ReshuffledTilesAppearInTheirNewPlaces) {
    playOn(kPairs, 5000);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            cells.push_back(cell(i, j));
    queueTap(world, "s_bonus4");
    // The watch starts after this frame, so a jump made within it is not counted as motion.
    // moving() must hold in both modes, since it covers the fade as well.
    frames(1);
    ASSERT_TRUE(TileFeedback::instance->moving());
    // From the first frame after the press: with reduced motion every cell is home.
    Seen s = watch(cells, [] { return TileFeedback::instance->moving(); });
    expectShort(s, 0.05f);
    // The second is over by now, so a fade that stopped short of full opacity would show here.
    for (GameObject* c : cells)
        EXPECT_EQ(c->getComponent<SpriteRenderer>()->materialColor.a, 1);
}

TEST_P(ReduceMotionTest, TheExtraTimeShowsOnTheBarInsteadOfFlying) {
    playOn(kPairs, 5000);
    queueTap(world, "s_bonus3");
    frames(1);
    GameObject* fly = world.find("extra_time_fly");
    ASSERT_TRUE(fly);
    // The watch reads the object's life through this: `busy` turns false once it is destroyed.
    // With reduced motion it must still appear, stay in place and be gone in time.
    Ref<GameObject> ref(fly);
    Seen s = watch({fly}, [&] { return bool(ref); });
    expectShort(s, 0.1f);
}

TEST_P(ReduceMotionTest, TheComboPopUpDoesNotFlyAndTheLabelStillCounts) {
    playOn(kPairs);
    tapCell(0, 0);
    tapCell(0, 1);
    frames(2);
    // The first pair is the two 1s and this one the two 2s. Cleared soon after each other they
    // make the X2 combo.
    tapCell(0, 2);
    queueTapAt(world, cell(0, 3)->position());
    GameObject* pop = world.find("s_combo");
    ASSERT_TRUE(pop);
    int shownFrames = 0;
    Seen s = watch({pop}, [&] {
        bool on = pop->getComponent<TextMesh>()->enabled();
        // Relies on the one call a frame. With reduced motion the text may not be enabled for even
        // a single frame.
        shownFrames += on;
        return on;
    });
    EXPECT_EQ(text("L_combo"), "X2");
    if (reduced())
        EXPECT_EQ(shownFrames, 0);
    else
        EXPECT_GT(shownFrames, 0);
    expectShort(s, 0.05f);
}

TEST_P(ReduceMotionTest, TheWinHasNoConfettiAndItsCountEndsAtOnce) {
    savedGame(kLastPair, 1, 100);
    startGame();
    layBoard(kLastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    WinCelebration* party = nullptr;
    // The celebration does not run at once after the last pair, so up to 60 frames are searched.
    // Stopping at the first running one keeps the watch close to its start.
    for (int f = 0; f < 60 && !party; ++f) {
        frames(1);
        for (auto* c : world.findAll<WinCelebration>())
            if (c->running()) party = c;
    }
    ASSERT_TRUE(party);
    int pieces = int(party->gameObject()->getComponentsInChildren<SpriteRenderer>().size());
    // No objects are given, so `moved` stays 0 and expectShort would fail with full motion. The
    // pieces and the running time are judged instead.
    Seen s = watch({}, [&] { return party->running(); });
    if (reduced()) {
        EXPECT_EQ(pieces, 0);
        EXPECT_LE(s.lastBusy, kLongest + 1.0f / kFrameHz);
    } else {
        EXPECT_GT(pieces, 0);
        EXPECT_GT(s.lastBusy, 0.9f);  // still running at the end of the watch
    }
}

TEST_P(ReduceMotionTest, APanelFadesInAtItsSizeAndFadesOutAsQuickly) {
    playOn(kPairs);
    queueTap(world, "B_pause");
    GameObject* layer = nullptr;
    for (auto* r : world.roots())
        if (r->name == "pauselayer") layer = r;
    ASSERT_TRUE(layer);
    GameObject* panel = nullptr;
    for (auto* ch : layer->children())
        if (ch->name == "pauselayer_panel") panel = ch;
    ASSERT_TRUE(panel);
    auto* t = layer->getComponent<PanelTransition>();
    // Lets the panel take its first state before its size is noted: with reduced motion that must
    // already be the final size.
    frames(1);
    Seen open = watch({panel}, [&] { return t->opening(); });
    expectShort(open, 0.01f);
    escape();
    GameObject* closing = nullptr;
    for (auto* r : world.roots())
        if (r->name == "pauselayer_closing") closing = r;
    ASSERT_TRUE(closing);
    Ref<GameObject> ref(closing);
    // The sprites are watched rather than the root, so that shrinking shows in lossyScale
    // whichever parent is scaled.
    std::vector<GameObject*> drawn;
    for (auto* r : closing->getComponentsInChildren<SpriteRenderer>())
        drawn.push_back(r->gameObject());
    Seen shut = watch(drawn, [&] { return bool(ref); });
    expectShort(shut, 0.01f);
}

TEST_P(ReduceMotionTest, TheLevelPagerTurnsWithoutGliding) {
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    store().setInt(Keys::screen, 0);
    // A static value outlives a test, so the page is reset here as well as in the store.
    Level::SCREEN = 0;
    world.loadSceneNow("Level");
    frames(5);
    auto* slider = world.find("c_slider")->getComponent<SLIDER>();
    ASSERT_GE(slider->count_screen, 1);
    GameObject* pager = slider->main_obj.get();
    ASSERT_TRUE(pager);
    const int page = Level::SCREEN;
    ASSERT_LT(page, slider->count_screen);
    // Taken before the key press. With reduced motion the whole turn falls into the next frame,
    // before the watch, and only this value can show that the page did change.
    const float start = pager->position().x;
    world.input.queueKey(Key::Right);
    frames(1);
    ASSERT_EQ(Level::SCREEN, page + 1);
    Seen s = watch(
        {pager}, [] { return false; }, false);
    expectShort(s, 0.5f);
    if (reduced()) {
        EXPECT_LT(pager->position().x, start - 1);  // on the next page already
    }
}

TEST_P(ReduceMotionTest, TheHintHandPointsWithoutMoving) {
    store().setInt(Keys::levelr, 0);
    playOn(kPairs);
    waitSeconds(10.5f);
    ASSERT_TRUE(TileFeedback::instance->handShown());
    GameObject* hand = world.find("hint_hand");
    ASSERT_TRUE(hand);
    // The hand stays on show, so there is no end to time: `busy` is constantly false and only
    // place and size count.
    Seen s = watch({hand}, [] { return false; });
    expectShort(s, 0.05f);
}

// Bool() gives false and then true, so the names end in /Full and /Reduced.
INSTANTIATE_TEST_SUITE_P(Motion, ReduceMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("Reduced") : std::string("Full");
                         });

}  // namespace
