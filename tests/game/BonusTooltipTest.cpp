// The bonus buttons' names: shown while pointing (bought or not), gone on leaving; a
// finger held still shows the name and buys nothing, a short tap still buys.
#include "board/BonusTooltip.h"
#include "data/Localize.h"
#include "engine/Camera.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kLastPair;

namespace {

// Starts a saved game, sends single pointer events at the bonus buttons, then reads whether the
// name box is up, what it says and whether money was spent. Each test calls play first, because
// the other helpers look things up in the loaded scene. pointer runs one frame after queuing its
// event, so the result can be checked straight away.
class BonusTooltipTest : public GameScreenTest {
  protected:
    void play(int money, const char* language = "English") {
        world.platform.language = language;
        // Without the reset the German case, which follows two English ones, would still read
        // English.
        Localize::reset();  // the language is chosen once a run
        savedGame(kLastPair, 3, money);
        startGame();
        layBoard(kLastPair);
    }
    Vec2 screenOf(const std::string& name) {
        Vec3 c = require(world.find(name), name)->getComponent<BoxCollider2D>()->bounds().center();
        Vec3 s = Camera::main()->worldToScreen(c);
        return {s.x, s.y};
    }
    void pointer(PointerEventType type, Vec2 s) {
        world.input.queuePointer(type, s);
        frames(1);
    }
    GameObject* box() {
        for (auto* r : world.roots())
            if (r->name == "bonus_tip")
                for (auto* c : r->children())
                    if (c->name == "bonus_tip_box") return c;
        return nullptr;
    }
    // A box that does not exist counts as not shown, and so does one whose parent is switched off.
    bool tipShown() { return box() && box()->activeInHierarchy(); }
};

TEST_F(BonusTooltipTest, PointingShowsEachBonusNameAndPriceBoughtOrNot) {
    // Money 0 pays for none of the bonuses, 1500 only for the first and 5000 for whichever is
    // pointed at, yet the name and price must appear in each case.
    struct Case {
        const char* language;
        int money;
        const char* texts[4];
    } cases[] = {
        {"English", 0, {"Hint 1000", "Bomb 2000", "Extra time 3000", "Reshuffle 3000"}},
        {"English", 5000, {"Hint 1000", "Bomb 2000", "Extra time 3000", "Reshuffle 3000"}},
        {"German", 1500, {"Tipp 1000", "Bombe 2000", "Extrazeit 3000", "Mischen 3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.money));
        play(c.money, c.language);
        for (int n = 1; n <= 4; ++n) {
            pointer(PointerEventType::Move, screenOf("s_bonus" + std::to_string(n)));
            ASSERT_TRUE(tipShown()) << n;
            EXPECT_EQ(text("L_bonus_tip"), c.texts[n - 1]);
        }
        pointer(PointerEventType::Move, {5, 5});  // off every button
        EXPECT_FALSE(tipShown());
    }
}

TEST_F(BonusTooltipTest, NoNameUnderAnOverlay) {
    play(5000);
    tap("B_pause");
    pointer(PointerEventType::Move, screenOf("s_bonus1"));
    EXPECT_FALSE(tipShown());
}

TEST_F(BonusTooltipTest, AHeldFingerShowsTheNameAndBuysNothing) {
    play(5000);
    Vec2 at = screenOf("s_bonus1");
    pointer(PointerEventType::Down, at);
    EXPECT_FALSE(tipShown());
    // No Up is queued before the wait, so the finger stays down on the same spot for 36 frames.
    waitSeconds(0.6f);
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(text("L_bonus_tip"), "Hint 1000");
    pointer(PointerEventType::Up, at);
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(Game::SCORE, 5000);
}

// Still is measured in CSS pixels (8, as phones take it): on a 3x phone a finger that
// drifts 7 of them (21 device pixels) is still held; a name once shown never buys,
// even when the finger then slides away and back.
TEST_F(BonusTooltipTest, AFingerDriftingLessThanEightCssPixelsIsStillHeld) {
    struct Case {
        float ratio, drift;  // device pixels per CSS pixel; device pixels moved
        bool named;
    } cases[] = {{3, 21, true}, {3, 23.5f, true}, {2, 15, true}, {3, 27, false}, {1, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio) + "x, " + std::to_string(c.drift) + " px");
        play(5000);
        world.input.setPixelRatio(c.ratio);
        Vec2 at = screenOf("s_bonus3");
        pointer(PointerEventType::Down, at);
        waitSeconds(0.2f);
        pointer(PointerEventType::Move, {at.x + c.drift * 0.6f, at.y + c.drift * 0.8f});
        waitSeconds(0.7f);
        EXPECT_EQ(tipShown(), c.named);
        if (c.named) {
            pointer(PointerEventType::Move, {at.x + 200, at.y});  // away, then back
            pointer(PointerEventType::Move, at);
        }
        pointer(PointerEventType::Up, at);
        EXPECT_EQ(Game::SCORE, c.named ? 5000 : 2000);  // a moved press is a tap
    }
}

TEST_F(BonusTooltipTest, AShortTapStillBuys) {
    play(5000);
    // tap queues Down and Up together within one frame, far shorter than the hold above, so the
    // press buys: 5000 - 1000 = 4000.
    tap("s_bonus1");
    EXPECT_EQ(Game::SCORE, 4000);
    EXPECT_FALSE(tipShown());
}

}  // namespace
