// The back key on the game screen: every press opens or closes exactly one thing, round
// after round, and the level clock stands whenever the pause overlay is open.
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;
using testing_support::kLastPair;
using testing_support::kStuck;

namespace {

class EscapeTest : public GameScreenTest {
  protected:
    // Opened by the back key: shown, time frozen, and the clock stands for a second.
    void expectPausedAndStanding() {
        ASSERT_TRUE(shown("pauselayer"));
        EXPECT_EQ(world.time.timeScale, 0);
        float t = game()->timer1;
        waitSeconds(1);
        EXPECT_TRUE(shown("pauselayer"));
        EXPECT_EQ(game()->timer1, t);
    }
    void expectRunning() {
        EXPECT_FALSE(shown("pauselayer"));
        EXPECT_EQ(world.time.timeScale, 1);
        float t = game()->timer1;
        waitSeconds(1);
        EXPECT_LT(game()->timer1, t);
    }
};

TEST_F(EscapeTest, PauseOpensOnEveryPressAndTheClockStandsEachTime) {
    firstRun();
    startGame();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        escape();
        expectPausedAndStanding();
        if (round % 2)
            tap("B_back_P");
        else
            escape();
        expectRunning();
    }
}

TEST_F(EscapeTest, TheNoMovesLayerClosesAloneAndThePauseOpensAfterIt) {
    savedGame(kStuck, 2, 1000);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("endlayer"));
    escape();
    EXPECT_FALSE(shown("endlayer"));
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_TRUE(Game::play_on);
    escape();
    expectPausedAndStanding();
    escape();
    expectRunning();
    EXPECT_FALSE(shown("endlayer"));
}

// The end overlays answer the back key themselves: the press does not also pause and
// save the finished level.
TEST_F(EscapeTest, AnEndOverlayTakesThePressAlone) {
    struct Case {
        const char* name;
        const Board* board;
        int money;
        const char* layer;
    } cases[] = {{"won", &kLastPair, 0, "winlayer"}, {"lost", &kStuck, 0, "loselayer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedGame(*c.board, 2, c.money, 250);
        startGame();
        layBoard(*c.board);
        if (c.board == &kLastPair) {
            tapCell(0, 0);
            tapCell(0, 1);
        }
        waitSeconds(0.5f);
        ASSERT_TRUE(shown(c.layer));
        escape();
        EXPECT_EQ(world.sceneName(), "Menu");
        EXPECT_EQ(store().getFloat(Keys::timer1), 250);  // not saved by a pause
    }
}

}  // namespace
