// How a level ends: the win overlay and the next level, the loss with its records, the
// no-moves layer, and a board that ends only once.
#include <algorithm>

#include "engine/Renderer.h"
#include "framework/MLabel.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;
using testing_support::kLastPair;
using testing_support::kStuck;

namespace {

class LevelEndTest : public GameScreenTest {
  protected:
    void playLevel(int level, int money, int record = 0) {
        savedGame(kLastPair, level, money);
        store().setInt(Keys::moneyr, record);
        store().setInt(Keys::levelr, 1);
        startGame();
        layBoard(kLastPair);
    }
    void clearBoard() {
        tapCell(0, 0);
        tapCell(0, 1);
        waitSeconds(0.5f);
    }
    bool markShown(const char* name) {
        return world.find(name)->getComponent<Renderer>()->enabled();
    }
};

TEST_F(LevelEndTest, ClearingTheBoardWinsAndStoresTheNextLevel) {
    playLevel(3, 840, 5000);
    clearBoard();
    EXPECT_TRUE(shown("winlayer"));
    EXPECT_FALSE(Game::play_on);
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_EQ(Game::SCORE, 850);
    EXPECT_EQ(text("L_complet"), "Level 3 completed!");
    waitSeconds(1.5f);  // the money counts up to its total
    EXPECT_EQ(text("L_money_w"), "850");
    EXPECT_EQ(store().getInt(Keys::level), 4);
    EXPECT_EQ(store().getInt(Keys::money), 850);
    EXPECT_EQ(store().getInt(Keys::moneyr), 5000);  // not a record
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(bonusOpen(n));
}

TEST_F(LevelEndTest, WinningAboveTheRecordStoresIt) {
    playLevel(3, 840, 849);
    clearBoard();
    EXPECT_EQ(store().getInt(Keys::moneyr), 850);
    EXPECT_EQ(store().getInt(Keys::levelr), 3);
}

TEST_F(LevelEndTest, EqualMoneyIsNotARecord) {
    playLevel(3, 840, 850);
    clearBoard();
    EXPECT_EQ(store().getInt(Keys::moneyr), 850);
    EXPECT_EQ(store().getInt(Keys::levelr), 1);
}

TEST_F(LevelEndTest, NextDealsTheNextLevelWithItsTime) {
    playLevel(3, 2840);
    clearBoard();
    tap("B_next_W");
    EXPECT_FALSE(shown("winlayer"));
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_EQ(game()->tim_count, 285);
    EXPECT_NEAR(game()->timer1, 285, 0.05f);
    EXPECT_EQ(game()->combo, 0);
    EXPECT_TRUE(Game::play_on);
    EXPECT_EQ(game()->ico_count, 12);
    EXPECT_EQ(text("L_level"), "4");
    EXPECT_EQ(store().getInt(Keys::newLevel), 0);
    EXPECT_EQ(activeCells(), 70);
    EXPECT_TRUE(bonusOpen(1));
    EXPECT_TRUE(bonusOpen(2));
    EXPECT_FALSE(bonusOpen(3));
}

// The last pair joined by a long straight line: its middle pieces flicker for 0.4 s,
// longer than the 0.2 s until the win. Next at any frame of that tail rebuilds the
// board under the flicker, which must end with the pieces instead of touching them.
class NextRightAfterTheWin : public LevelEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(NextRightAfterTheWin, NeverTouchesTheOldBoard) {
    const Board longLine = {"1........1", "..........", "..........", "..........",
                            "..........", "..........", ".........."};
    savedGame(longLine, 3, 840);
    startGame();
    layBoard(longLine);
    tapCell(0, 0);
    tapCell(0, 9);
    int guard = 0;
    while (!shown("winlayer") && ++guard < 60)
        frames(1);
    ASSERT_TRUE(shown("winlayer"));
    frames(GetParam());
    tap("B_next_W");
    // In the panel's first frame its buttons are not wired yet (their screen starts
    // after the press is dispatched), so that press is lost, as a player sees it.
    if (GetParam() == 0 && shown("winlayer")) tap("B_next_W");
    waitSeconds(1.0f);
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_TRUE(Game::play_on);
    EXPECT_EQ(activeCells(), 70);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, NextRightAfterTheWin, ::testing::Range(0, 21));

TEST_F(LevelEndTest, TwoChecksOnTheEmptyBoardWinOnce) {
    playLevel(3, 0);
    tapCell(0, 0);
    tapCell(0, 1);
    // A second check launched right after the first: both see the empty board.
    game()->startRoutine(game()->allturn());
    waitSeconds(0.6f);
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_EQ(store().getInt(Keys::level), 4);
    EXPECT_EQ(text("L_complet"), "Level 3 completed!");
}

TEST_F(LevelEndTest, WinOverlayToTheMenuContinuesOnAFreshBoard) {
    playLevel(3, 840);
    clearBoard();
    tap("B_menu_W");
    EXPECT_EQ(store().getInt(Keys::newLevel), 1);
    EXPECT_EQ(store().getInt(Keys::level), 4);
    frames(1);
    EXPECT_EQ(world.sceneName(), "Menu");
    startGame();
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_EQ(Game::SCORE, 850);
    EXPECT_NEAR(game()->timer1, 285, 0.05f);
    EXPECT_EQ(activeCells(), 70);
}

TEST_F(LevelEndTest, AKillOnTheWinScreenContinuesTheNextLevelOnAFreshBoard) {
    playLevel(3, 840);
    clearBoard();
    ASSERT_TRUE(shown("winlayer"));
    EXPECT_EQ(store().getInt(Keys::newLevel), 1);
    // Killed here: no button, no key. The next start reads what the win stored.
    startGame();
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_EQ(Game::SCORE, 850);
    EXPECT_NEAR(game()->timer1, 285, 0.05f);
    EXPECT_EQ(activeCells(), 70);
    EXPECT_FALSE(shown("winlayer"));
}

TEST_F(LevelEndTest, EscapeOnTheWinOverlayGoesToTheMenu) {
    playLevel(3, 840);
    clearBoard();
    escape();
    EXPECT_FALSE(shown("pauselayer"));  // the game screen leaves the key to the overlay
    frames(1);
    EXPECT_EQ(world.sceneName(), "Menu");
    EXPECT_EQ(store().getInt(Keys::newLevel), 1);
    EXPECT_EQ(store().getInt(Keys::money), 850);
}

TEST_F(LevelEndTest, LosingAboveTheRecordShowsTheMarks) {
    savedGame(kStuck, 5, 700);
    store().setInt(Keys::moneyr, 650);
    store().setInt(Keys::levelr, 2);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    EXPECT_TRUE(shown("loselayer"));
    EXPECT_FALSE(Game::play_on);
    EXPECT_EQ(store().getInt(Keys::newgames), 1);
    EXPECT_EQ(text("L_completed"), "4 levels completed");
    EXPECT_EQ(text("L_score_l"), "700");
    EXPECT_EQ(text("L_rec"), "Record\n4 levels,\n700 coins!");
    EXPECT_EQ(store().getInt(Keys::moneyr), 700);
    EXPECT_EQ(store().getInt(Keys::levelr), 4);
    EXPECT_TRUE(markShown("s_marki"));
    EXPECT_TRUE(markShown("l_record"));
}

TEST_F(LevelEndTest, LosingBelowTheRecordShowsTheOldOne) {
    savedGame(kStuck, 5, 700);
    store().setInt(Keys::moneyr, 900);
    store().setInt(Keys::levelr, 7);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    EXPECT_EQ(text("L_rec"), "Record\n7 levels,\n900 coins!");
    EXPECT_FALSE(markShown("s_marki"));
}

TEST_F(LevelEndTest, StuckBoardWithMoneyShowsTheNoMovesLayer) {
    savedGame(kStuck, 2, 1000);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    EXPECT_TRUE(shown("endlayer"));
    EXPECT_FALSE(shown("loselayer"));
    EXPECT_FALSE(Game::play_on);
    float t = game()->timer1;
    waitSeconds(1);
    EXPECT_EQ(game()->timer1, t);
    escape();  // closes the layer, the clock runs again
    EXPECT_FALSE(shown("endlayer"));
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_TRUE(Game::play_on);
}

// The overlays start hidden; their labels are in the device language all the same, and
// those the level end fills with numbers are translated from their keys again.
TEST_F(LevelEndTest, HiddenOverlaysAreInTheDeviceLanguage) {
    world.platform.language = "German";
    savedGame(kStuck, 2, 1000);
    startGame();
    for (MLabel* l : world.findAll<MLabel>(true)) {
        SCOPED_TRACE(l->gameObject()->name + ": " + l->text());
        EXPECT_FALSE(l->translateThis);
        EXPECT_EQ(l->text().find("<(T_T)>"), std::string::npos);
    }
    layBoard(kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("endlayer"));
    EXPECT_EQ(text("L_nomoves"), "Keine Züge mehr möglich!");
}

TEST_F(LevelEndTest, TheLoseOverlayFillsItsTranslatedKeys) {
    world.platform.language = "German";
    savedGame(kStuck, 5, 700);
    store().setInt(Keys::moneyr, 650);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("loselayer"));
    EXPECT_EQ(text("L_completed"), "4 Level geschafft");
    EXPECT_EQ(text("L_rec"), "Rekord:\n4 Level,\n700 Münzen!");
}

TEST_F(LevelEndTest, CloseButtonOfTheNoMovesLayer) {
    savedGame(kStuck, 2, 1500);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    tap("b_close");
    EXPECT_FALSE(shown("endlayer"));
    EXPECT_TRUE(Game::play_on);
    EXPECT_TRUE(playing("Click"));
}

TEST_F(LevelEndTest, StuckBoardWithoutMoneyLosesAtOnce) {
    savedGame(kStuck, 2, 999);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    EXPECT_TRUE(shown("loselayer"));
    EXPECT_FALSE(shown("endlayer"));
}

TEST_F(LevelEndTest, ClockAndStuckBoardTogetherLoseOnce) {
    savedGame(kStuck, 2, 999, 0.1f);
    startGame();
    layBoard(kStuck);
    game()->startRoutine(game()->allturn());
    Log::clear();
    waitSeconds(0.4f);
    EXPECT_TRUE(shown("loselayer"));
    // A second loss would translate the filled-in text again and show the fallback mark.
    EXPECT_EQ(text("L_completed"), "1 level completed");
}

TEST_F(LevelEndTest, EveryWayOutOfTheLoseOverlayStartsANewGame) {
    for (const char* way : {"B_menu_L", "B_restart_L", "escape"}) {
        SCOPED_TRACE(way);
        savedGame(kStuck, 2, 0);
        startGame();
        layBoard(kStuck);
        waitSeconds(0.3f);
        ASSERT_TRUE(shown("loselayer"));
        store().setInt(Keys::newgames, 0);
        if (std::string(way) == "escape")
            escape();
        else
            tap(way);
        bool restart = std::string(way) == "B_restart_L";
        if (!restart) {
            EXPECT_EQ(store().getInt(Keys::newgames), 1);
        }
        frames(2);
        EXPECT_EQ(world.sceneName(), restart ? "Game" : "Menu");
        if (restart) {  // the new game has begun: level 1, no money
            EXPECT_EQ(Game::LEVEL, 1);
            EXPECT_EQ(Game::SCORE, 0);
        }
    }
}

}  // namespace

namespace {

class FocusTest : public LevelEndTest {};

TEST_F(FocusTest, LosingFocusDuringPlaySavesAndOpensThePause) {
    savedGame(kStuck, 4, 1200);
    startGame();
    layBoard(kLastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    world.input.queueFocusLost();
    frames(1);
    EXPECT_TRUE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(store().getInt(Keys::money), 1210);
    EXPECT_EQ(store().getInt(Keys::active(0, 0)), 0);
}

TEST_F(FocusTest, LosingFocusOnTheWinOverlayKeepsTheWin) {
    playLevel(3, 840);
    clearBoard();
    world.input.queueFocusLost();
    frames(1);
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_EQ(store().getInt(Keys::newLevel), 1);
    EXPECT_EQ(store().getInt(Keys::level), 4);
}

}  // namespace

// Paused late in a level (the store holds its little time left), won, Next, and stopped
// before any pause: the new level resumes on its own full clock, not the old one's.
TEST_F(LevelEndTest, AStopRightAfterNextResumesTheNewLevelOnItsOwnClock) {
    playLevel(3, 2840);
    store().setFloat(Keys::timer1, 19.5f);  // as the level's last pause left it
    frames(1);
    clearBoard();
    tap("B_next_W");
    frames(1);  // the deal's commit
    EXPECT_NEAR(store().getFloat(Keys::timer1), 285, 0.5f);
    EXPECT_EQ(store().getInt(Keys::combo), 0);
    startGame();  // killed and started again
    EXPECT_EQ(Game::LEVEL, 4);
    EXPECT_NEAR(game()->timer1, 285, 0.5f);
}

// A stuck board: the no-moves layer says which bonuses can help at what price, or that
// the money buys neither; the hint, which could only take the money, is not offered.
TEST_F(LevelEndTest, TheNoMovesLayerSaysWhatCanHelpAndTheHintIsNotOffered) {
    struct Case {
        int money;
        const char* help;
    };
    const Case cases[] = {
        {1500, "Your coins buy neither the bomb (2000) nor the reshuffle (3000)"},
        {2500, "The bomb (2000) can help; the reshuffle costs 3000"},
        {3500, "The bomb (2000) or the reshuffle (3000) can help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        savedGame(kStuck, 2, c.money);
        startGame();
        layBoard(kStuck);
        waitSeconds(0.3f);
        ASSERT_TRUE(shown("endlayer"));
        std::string help = text("L_nomoves_help");  // wrapped to the panel
        std::replace(help.begin(), help.end(), '\n', ' ');
        EXPECT_EQ(help, c.help);
        escape();
        ASSERT_FALSE(shown("endlayer"));
        EXPECT_FALSE(bonusOpen(1));
        tap("s_bonus1");
        EXPECT_EQ(Game::SCORE, c.money);  // nothing bought
        EXPECT_EQ(activeCells(), 8);
        EXPECT_EQ(bonusOpen(2), c.money >= 2000);
    }
}
