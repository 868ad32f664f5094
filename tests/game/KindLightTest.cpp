// Every tile of a kind lit while a press is held on one: the right button, or a long
// press; no turn is taken and the tiles go dark when the press ends.
#include "board/KindLight.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

const Board kKinds = {"112233....", "..........", "..........", "1.....2...",
                      "..........", "..........", "....1.2..."};

class KindLightTest : public GameScreenTest {
  protected:
    Vec2 screenOf(int i, int j) {
        Vec3 s = Camera::main()->worldToScreen(cell(i, j)->position());
        return {s.x, s.y};
    }
    bool lit(int i, int j) { return cell(i, j)->getComponent<SpriteRenderer>()->color.b < 0.9f; }
    std::vector<bool> allLit() {
        std::vector<bool> out;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                out.push_back(gl(i, j)->active_on && lit(i, j));
        return out;
    }
    std::vector<bool> kindCells(int icon) {
        std::vector<bool> out;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                out.push_back(gl(i, j)->active_on && gl(i, j)->icon == icon);
        return out;
    }
};

TEST_F(KindLightTest, TheRightButtonLightsExactlyTheKindUntilReleasedAndTakesNoTurn) {
    savedGame(kKinds);
    startGame();
    tapCell(0, 2);  // a selection of another kind stays as it is
    ASSERT_EQ(Game::CLICK_1.get(), cell(0, 2));
    int score = Game::SCORE;
    world.input.queuePointer(PointerEventType::Down, screenOf(0, 0), PointerButton::Secondary);
    frames(3);
    EXPECT_EQ(allLit(), kindCells(1));
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 2));
    EXPECT_FALSE(playing("animal01"));
    world.input.queuePointer(PointerEventType::Up, screenOf(0, 0), PointerButton::Secondary);
    frames(1);
    EXPECT_EQ(allLit(), std::vector<bool>(70, false));
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 2));
    EXPECT_TRUE(gl(0, 0)->active_on);
    EXPECT_EQ(Game::SCORE, score);
    EXPECT_EQ(alpha(0, 2), 180.0f / 255);
}

TEST_F(KindLightTest, ALongPressLightsTheKindAndPutsBackTheSelection) {
    savedGame(kKinds);
    startGame();
    world.input.queuePointer(PointerEventType::Down, screenOf(3, 6));
    frames(10);  // a short hold lights nothing
    EXPECT_EQ(allLit(), std::vector<bool>(70, false));
    waitSeconds(0.5f);
    EXPECT_EQ(allLit(), kindCells(2));
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);  // the press's selection is taken back
    EXPECT_EQ(alpha(3, 6), 1.0f);
    world.input.queuePointer(PointerEventType::Up, screenOf(3, 6));
    frames(1);
    EXPECT_EQ(allLit(), std::vector<bool>(70, false));
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
    // A plain tap still selects.
    tapCell(3, 6);
    EXPECT_EQ(Game::CLICK_1.get(), cell(3, 6));
}

// Still is measured in CSS pixels: a finger drifting 7 of them on a 3x phone still
// lights the kind, one moving 10 is a drag.
TEST_F(KindLightTest, AFingerDriftingLessThanEightCssPixelsStillLightsTheKind) {
    for (auto [drift, lights] : {std::pair{21.0f, true}, std::pair{30.0f, false}}) {
        SCOPED_TRACE(drift);
        savedGame(kKinds);
        startGame();
        world.input.setPixelRatio(3);
        Vec2 at = screenOf(3, 6);
        world.input.queuePointer(PointerEventType::Down, at);
        frames(2);
        world.input.queuePointer(PointerEventType::Move, {at.x + drift, at.y});
        waitSeconds(0.6f);
        EXPECT_EQ(allLit(), lights ? kindCells(2) : std::vector<bool>(70, false));
        world.input.queuePointer(PointerEventType::Up, {at.x + drift, at.y});
        frames(1);
        EXPECT_EQ(allLit(), std::vector<bool>(70, false));
    }
}

}  // namespace
