// A tap for the hold: with the toggle chosen, a second tap on the selected tile lights
// every tile of its kind, a third puts the light out and the selection down, and another
// selection puts it out too. Without the toggle a second tap only deselects.
#include "board/KindLight.h"
#include "data/PlayerChoices.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

const Board kKinds = {"112233....", "..........", "..........", "1.....2...",
                      "..........", "..........", "....1.2..."};

class HoldToggleTest : public GameScreenTest {
  protected:
    int litKind() { return world.findAll<KindLight>().at(0)->kind; }
    bool lit(int i, int j) { return cell(i, j)->getComponent<SpriteRenderer>()->color.b < 0.9f; }
};

TEST_F(HoldToggleTest, TheSecondTapLightsTheKindAndTheThirdPutsItAllDown) {
    store().setInt(Keys::holdToggle, 1);
    savedGame(kKinds);
    startGame();
    frames(2);
    tapCell(3, 0);
    EXPECT_EQ(Game::CLICK_1.get(), cell(3, 0));
    EXPECT_EQ(litKind(), 0);  // a first tap only selects
    tapCell(3, 0);
    frames(1);
    EXPECT_EQ(litKind(), 1);
    EXPECT_EQ(Game::CLICK_1.get(), cell(3, 0));  // still selected
    EXPECT_TRUE(lit(0, 0) && lit(0, 1) && lit(6, 4));
    EXPECT_FALSE(lit(0, 2));
    waitSeconds(2);
    EXPECT_EQ(litKind(), 1);  // it stays without a held press
    tapCell(3, 0);
    frames(1);
    EXPECT_EQ(litKind(), 0);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
    EXPECT_FALSE(lit(0, 0));
    // Lit, then another tile selected: the light goes with the old selection.
    tapCell(3, 6);
    tapCell(3, 6);
    frames(1);
    EXPECT_EQ(litKind(), 2);
    tapCell(0, 4);
    frames(1);
    EXPECT_EQ(litKind(), 0);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 4));
}

TEST_F(HoldToggleTest, WithoutTheToggleTheSecondTapDeselects) {
    savedGame(kKinds);
    startGame();
    frames(2);
    tapCell(3, 0);
    tapCell(3, 0);
    frames(1);
    EXPECT_EQ(litKind(), 0);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
}

}  // namespace
