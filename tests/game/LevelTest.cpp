// The level in play: new and continued games, the clock and its warning tick, the combo
// chain, the bonuses and the hidden buttons, pausing.
#include <climits>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <variant>

#include "engine/UIText.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogLines.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

// Rows run top to bottom, with a digit for an icon and a dot for an empty cell. Ten touching pairs
// fill the top two rows and two more 1s lie at the bottom, so 22 cells are active. Touching pairs
// can go in any order, and no test here empties the board.
const Board kPairs = {"1122334455", "6677889911", "..........", "..........",
                      "..........", "..........", "...1.....1"};

class LevelTest : public GameScreenTest {
  protected:
    // The start itself sets level, money and clock. The known board is laid afterwards, so that
    // tests can name cells by row and column.
    void newGame() {
        firstRun();
        startGame();
        layBoard(kPairs);
    }
    // Removes the neighbouring pair at row i, columns j and j + 1.
    void removePair(int i, int j) {
        tapCell(i, j);
        tapCell(i, j + 1);
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_FALSE(gl(i, j)->active_on);
    }
    Renderer* popUp() { return world.find("s_combo")->getComponent<Renderer>(); }
};

TEST_F(LevelTest, NewGameStartsAtLevelOneWithNoMoney) {
    // Leftovers of an earlier game are put in the store first, to prove that a new game does not
    // pick them up.
    store().setInt(Keys::level, 9);
    store().setInt(Keys::money, 5000);
    newGame();
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_EQ(game()->ico_count, 9);
    EXPECT_EQ(game()->tim_count, 300);
    EXPECT_EQ(text("L_level"), "1");
    EXPECT_EQ(text("L_money"), "0");
    EXPECT_TRUE(Game::play_on);
    EXPECT_EQ(world.time.timeScale, 1);
}

// The fresh board is saved at once; the level and money it goes with must be too, or a
// game ended before the next pause resumes the old level and money on the new board.
TEST_F(LevelTest, ANewGameCutShortResumesAtLevelOneWithNoMoney) {
    store().setInt(Keys::level, 9);
    store().setInt(Keys::money, 5000);
    // A nearly spent clock is planted too. If the new game left it in the store, the reload below
    // would come up with 12 seconds instead of 300.
    store().setFloat(Keys::timer1, 12);
    newGame();
    frames(2);
    Game::LEVEL = 9;  // what a fresh process would hold before reading the store
    Game::SCORE = 5000;
    // The scene is loaded directly, without the steps of a new game, so level, money and clock
    // have to come from the store.
    world.loadSceneNow("Game");
    frames(1);
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_NEAR(game()->timer1, 300, 0.5f);
}

TEST_F(LevelTest, ContinuedGameShowsTheStoredState) {
    // After the board come level, money, clock, combo window and combo count. Level 13 has 300 -
    // 12 * 5 = 240 seconds of full time, while the clock resumes at the stored 77.5.
    savedGame(kPairs, 13, 4321, 77.5f, 3.5f, 4);
    startGame();
    EXPECT_EQ(Game::LEVEL, 13);
    EXPECT_EQ(Game::SCORE, 4321);
    EXPECT_EQ(game()->ico_count, 20);
    EXPECT_EQ(game()->tim_count, 240);
    EXPECT_NEAR(game()->timer1, 77.5f, 0.05f);
    EXPECT_EQ(text("L_level"), "13");
    EXPECT_EQ(text("L_money"), "4321");
    EXPECT_EQ(text("L_combo"), "X4");
    EXPECT_TRUE(game()->play_combo);
    EXPECT_LT(game()->timer2, 3.5f);  // the restored window goes on counting
}

TEST_F(LevelTest, FourQuickRemovalsScoreOneHundredWithOnePopUp) {
    newGame();
    removePair(0, 0);
    EXPECT_EQ(Game::SCORE, 10);
    EXPECT_EQ(text("L_combo"), "");
    removePair(0, 2);
    EXPECT_EQ(Game::SCORE, 30);
    EXPECT_EQ(text("L_combo"), "X2");
    EXPECT_TRUE(popUp()->enabled());
    waitSeconds(1.5f);
    EXPECT_FALSE(popUp()->enabled());  // the pop-up flew and faded
    removePair(0, 4);
    EXPECT_EQ(text("L_combo"), "X3");
    removePair(0, 6);
    EXPECT_EQ(text("L_combo"), "X4");
    EXPECT_EQ(Game::SCORE, 100);
    EXPECT_FALSE(popUp()->enabled());  // chains of 3 and more only update the label
    EXPECT_EQ(text("L_money"), "100");
    // Play is saved at most once a second: the last save came with the second pair.
    EXPECT_EQ(store().getInt(Keys::money), 30);
    waitSeconds(1.1f);
    EXPECT_EQ(store().getInt(Keys::money), 100);
}

// A kill in play costs at most a second: the board, the money and the clock of that
// moment are in the store, and a start resumes them.
TEST_F(LevelTest, AKillInPlayResumesWhatWasSavedWithinASecond) {
    newGame();
    waitSeconds(2);
    removePair(0, 0);
    frames(2);  // the frame that saves, and its commit
    EXPECT_EQ(store().getInt(Keys::active(0, 0)), 0);
    EXPECT_EQ(store().getInt(Keys::active(0, 1)), 0);
    EXPECT_EQ(store().getInt(Keys::money), 10);
    EXPECT_NEAR(store().getFloat(Keys::timer1), game()->timer1, 0.1f);
    removePair(0, 2);  // within the second: not yet saved
    frames(1);
    EXPECT_EQ(store().getInt(Keys::active(0, 2)), 1);
    waitSeconds(1.1f);
    EXPECT_EQ(store().getInt(Keys::active(0, 2)), 0);
    const float clock = store().getFloat(Keys::timer1);
    EXPECT_LT(clock, 298.5f);
    startGame();  // killed and started again
    EXPECT_EQ(Game::SCORE, 30);
    EXPECT_FALSE(gl(0, 0)->active_on);
    EXPECT_FALSE(gl(0, 3)->active_on);
    EXPECT_TRUE(gl(0, 4)->active_on);
    EXPECT_NEAR(game()->timer1, clock, 0.1f);
}

TEST_F(LevelTest, AChainEndsFiveSecondsAfterTheLastRemoval) {
    newGame();
    removePair(0, 0);
    removePair(0, 2);
    // Just past the five-second window, counted from the second removal. The next pair then starts
    // a new chain and earns 10 instead of 30.
    waitSeconds(5.1f);
    EXPECT_EQ(game()->combo, 0);
    EXPECT_EQ(text("L_combo"), "");
    EXPECT_FALSE(game()->play_combo);
    EXPECT_EQ(world.find("ob_timer2")->localScale.x, 0);
    removePair(0, 4);
    EXPECT_EQ(Game::SCORE, 30 + 10);
}

// A chain of one has no running window. The stored window of 1 second therefore does not run out
// during the wait of 2, and the next removal counts as the second and earns 20.
TEST_F(LevelTest, ARestoredChainOfOneWaitsForTheNextRemoval) {
    savedGame(kPairs, 2, 0, 200, 1.0f, 1);
    startGame();
    EXPECT_FALSE(game()->play_combo);
    waitSeconds(2);
    EXPECT_EQ(game()->combo, 1);
    removePair(0, 0);
    EXPECT_EQ(Game::SCORE, 20);
    EXPECT_EQ(text("L_combo"), "X2");
}

TEST_F(LevelTest, WarningTickPlaysInItsWindowAndExtraTimeSilencesIt) {
    newGame();
    // The wait takes the clock from 3.05 to about 2.95, just below three seconds, where the tick
    // is heard.
    game()->timer1 = 3.05f;
    waitSeconds(0.1f);
    EXPECT_TRUE(playing("snd_tik"));
    Game::SCORE = 3000;
    // The money was set by hand, so the bonuses have to be refreshed before a tap on one can work.
    game()->bonus_on();
    tap("s_bonus3");
    // About 2.95 seconds were left, the bonus adds 60, and the frame spent on the tap takes a
    // little off: 62.93.
    EXPECT_NEAR(game()->timer1, 62.93f, 0.05f);
    EXPECT_FALSE(playing("snd_tik"));
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_TRUE(playing("bs_time"));
}

TEST_F(LevelTest, TimeBarShowsTheShareOfTimeLeft) {
    newGame();
    game()->timer1 = 150;
    frames(1);
    EXPECT_NEAR(world.find("ob_timer1")->localScale.x, 0.5f, 0.01f);
    game()->timer1 = 500;  // above the full time the bar stays full
    frames(1);
    EXPECT_EQ(world.find("ob_timer1")->localScale.x, 1);
}

TEST_F(LevelTest, TimeRunningOutLosesOnce) {
    newGame();
    game()->timer1 = 0.05f;
    // The wait runs well past zero, so frames go on after the loss and would show a second one.
    waitSeconds(0.2f);
    EXPECT_FALSE(Game::play_on);
    EXPECT_TRUE(shown("loselayer"));
    EXPECT_EQ(store().getInt(Keys::newgames), 1);
}

// The time is 300 - 5 * (level - 1), but at least 60. Level 48 gives 65 and level 49 reaches the
// floor. Without the floor level 61 would start with 0 seconds and lose at once, and at INT_MAX
// the product no longer fits an int.
TEST_F(LevelTest, LevelTimeFallsByFiveSecondsDownToAPlayableFloor) {
    struct Case {
        int level;
        float time;
    } cases[] = {{1, 300}, {2, 295}, {13, 240},     {48, 65},     {49, 60},
                 {60, 60}, {61, 60}, {1000000, 60}, {INT_MAX, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        savedGame(kPairs, c.level);
        store().setInt(Keys::newLevel, 1);  // a fresh board for the stored level
        startGame();
        EXPECT_EQ(game()->tim_count, c.time);
        waitSeconds(1);
        EXPECT_TRUE(Game::play_on);
        EXPECT_FALSE(shown("loselayer"));
        // One second has gone from a full clock, so level 49 shows 59 / 60 of the bar. A leftover
        // clock from the previous case would give another share.
        EXPECT_NEAR(world.find("ob_timer1")->localScale.x, (c.time - 1) / c.time, 0.01f);
    }
}

TEST_F(LevelTest, StoredValuesAreBroughtIntoRangeWhenRead) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* why;
        int level, money;
        float t1, t2;
        int combo;
        int wantLevel, wantMoney;
        float wantT1, wantT2;
        int wantCombo;
    } cases[] = {
        {"level 0", 0, 10, 100, 5, 0, 1, 10, 100, 5, 0},
        {"level INT_MIN", INT_MIN, 10, 100, 5, 0, 1, 10, 100, 5, 0},
        {"negative money", 3, -500, 100, 5, 0, 3, 0, 100, 5, 0},
        {"clock NaN", 3, 0, nan, 5, 0, 3, 0, 290, 5, 0},
        {"clock infinite", 3, 0, inf, 5, 0, 3, 0, 290, 5, 0},
        {"clock far above the level's time", 3, 0, 1e9f, 5, 0, 3, 0, 290 + 3600, 5, 0},
        // No saved game holds a spent clock (that level was lost): damage, a full clock.
        {"negative clock", 3, 0, -40, 5, 0, 3, 0, 290, 5, 0},
        {"spent clock", 3, 0, 0, 5, 0, 3, 0, 290, 5, 0},
        {"bought time above the level's time stays", 3, 0, 340, 5, 0, 3, 0, 340, 5, 0},
        {"combo window NaN", 3, 0, 100, nan, 0, 3, 0, 100, 5, 0},
        {"combo window too long", 3, 0, 100, 50, 0, 3, 0, 100, 5, 0},
        {"negative combo", 3, 0, 100, 5, -7, 3, 0, 100, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        savedGame(kPairs, c.level, c.money, c.t1, c.t2, c.combo);
        world.loadSceneNow("Game");
        world.frame(0);  // started, and no time gone
        EXPECT_EQ(Game::LEVEL, c.wantLevel);
        EXPECT_EQ(Game::SCORE, c.wantMoney);
        EXPECT_EQ(text("L_money"), std::to_string(c.wantMoney));
        EXPECT_FLOAT_EQ(game()->timer1, c.wantT1);
        EXPECT_FLOAT_EQ(game()->timer2, c.wantT2);
        EXPECT_EQ(game()->combo, c.wantCombo);
    }
}

TEST_F(LevelTest, MoneyAndChainSaturateInsteadOfOverflowing) {
    // The money is 5 short of the limit, so even the smallest reward of 10 would overflow, and the
    // chain count has no room to grow.
    savedGame(kPairs, 3, INT_MAX - 5, 100, 5, INT_MAX);
    startGame();
    layBoard(kPairs);
    removePair(0, 0);
    EXPECT_EQ(game()->combo, INT_MAX);
    EXPECT_EQ(Game::SCORE, INT_MAX);
    EXPECT_EQ(text("L_money"), std::to_string(INT_MAX));
    game()->AddCoins(100);
    EXPECT_EQ(Game::SCORE, INT_MAX);
    // INT_MAX + INT_MIN is -1, which is below zero, so the money stops at 0.
    game()->AddCoins(INT_MIN);
    EXPECT_EQ(Game::SCORE, 0);
}

// The prices are 1000, 2000, 3000 and 3000, and a bonus opens at exactly its price: 999 opens
// none. A closed button stays visible but dimmed, at an alpha of 150 / 255, about 0.59.
TEST_F(LevelTest, BonusesOpenWithTheMoney) {
    newGame();
    struct Case {
        int money;
        bool open[4];
    } cases[] = {{999, {false, false, false, false}},
                 {1000, {true, false, false, false}},
                 {2000, {true, true, false, false}},
                 {3000, {true, true, true, true}}};
    for (const auto& c : cases) {
        Game::SCORE = c.money;
        game()->bonus_on();
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(bonusOpen(n + 1), c.open[n]) << c.money << " bonus " << n + 1;
            float a = world.find("s_bonus" + std::to_string(n + 1))
                          ->getComponent<SpriteRenderer>()
                          ->color.a;
            EXPECT_NEAR(a, c.open[n] ? 1.0f : 150 / 255.0f, 1e-5);
        }
    }
}

TEST_F(LevelTest, AnyBonusBlocksAllForHalfASecond) {
    newGame();
    Game::SCORE = 9000;
    game()->bonus_on();
    tap("s_bonus3");
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(bonusOpen(n));
    // The two waits bracket the half second: still blocked at 0.4, open again at 0.6.
    waitSeconds(0.4f);
    EXPECT_FALSE(bonusOpen(1));
    waitSeconds(0.2f);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(bonusOpen(n)) << n;  // 6000 left
}

TEST_F(LevelTest, HintRemovesTheCheckedPairAndItsPriceStays) {
    newGame();
    waitSeconds(0.3f);  // the move check has found a pair
    Game::SCORE = 1000;
    game()->bonus_on();
    tapCell(1, 6);  // a selection is dropped by the hint
    // The pair is noted before the tap, since the move check may name another one once this one is
    // gone.
    GameObject* a = game()->PRO1.get();
    ASSERT_NE(a, nullptr);
    tap("s_bonus1");
    EXPECT_FALSE(a->getComponent<GL>()->active_on);
    EXPECT_FLOAT_EQ(alpha(1, 6), 1);
    EXPECT_EQ(Game::SCORE, 10);  // paid 1000, earned 10
    // The block has ended by now, so the buttons stay closed for lack of money: 10 is less than
    // the lowest price.
    waitSeconds(0.6f);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(bonusOpen(n));
}

TEST_F(LevelTest, HintOnAPairAlreadyTakenRemovesNothing) {
    newGame();
    waitSeconds(0.3f);
    GameObject* a = game()->PRO1.get();
    GameObject* b = game()->PRO2.get();
    ASSERT_TRUE(a && b);
    // The player takes that pair just before the hint.
    GL* ga = a->getComponent<GL>();
    GL* gb = b->getComponent<GL>();
    // Y is the row and X the column, the order in which tapCell takes them.
    tapCell(ga->Y, ga->X);
    tapCell(gb->Y, gb->X);
    int before = Game::SCORE;
    Game::SCORE = before + 1000;
    game()->bonus_on();
    // The removed pair is put back as the hint's target, to recreate a tap that comes before the
    // move check has found a new pair.
    game()->PRO1 = a;
    game()->PRO2 = b;
    tap("s_bonus1");
    EXPECT_EQ(Game::SCORE, before);  // paid, nothing removed or scored
    EXPECT_FALSE(Game::CLICK_1);
}

TEST_F(LevelTest, BombWithoutAChainScoresTenAndStartsNoWindow) {
    newGame();
    Game::SCORE = 2000;
    game()->bonus_on();
    Log::clear();
    tap("s_bonus2");
    EXPECT_EQ(Game::SCORE, 10);
    EXPECT_EQ(game()->combo, 1);
    EXPECT_FALSE(game()->play_combo);
    EXPECT_EQ(activeCells(), 20);
    EXPECT_TRUE(testing_support::logHas({"killwhile="}));
    waitSeconds(0.6f);
    removePair(1, 0);  // the next removal is the second of a chain
    EXPECT_EQ(text("L_combo"), "X2");
}

TEST_F(LevelTest, ShuffleKeepsIconsAndSwapsPlaces) {
    newGame();
    layBoard({"1.........", "..........", "..........", "..........", "..........", "..........",
              ".........1"});
    Game::SCORE = 3000;
    game()->bonus_on();
    GameObject* a = cell(0, 0);
    GameObject* b = cell(6, 9);
    Vec3 pa = a->position(), pb = b->position();
    tap("s_bonus4");
    frames(60);  // the tiles' slide to their new places ends
    // Both ones end on the two places, in either order.
    EXPECT_EQ(game()->m_pole(1, 1), 1);
    EXPECT_EQ(game()->m_pole(7, 10), 1);
    bool same = a->position() == pa && b->position() == pb;
    bool swapped = a->position() == pb && b->position() == pa;
    EXPECT_TRUE(same || swapped);
    EXPECT_EQ(cell(0, 0)->position(), pa);  // the grid names what stands at each place
    GL* g = cell(0, 0)->getComponent<GL>();
    EXPECT_EQ(g->X, 0);
    EXPECT_EQ(g->Y, 0);
}

TEST_F(LevelTest, HiddenButtonsSwitchFreeBonuses) {
    newGame();
    for (int i = 0; i < 5; ++i)
        tap("god2");
    EXPECT_FALSE(Game::mode_god);
    // After five presses of god2, the second press of god1 switches the mode on and the third
    // switches it off. Later presses change nothing.
    tap("god1");
    tap("god1");
    EXPECT_TRUE(Game::mode_god);
    Game::SCORE = 3000;
    game()->bonus_on();
    tap("s_bonus3");
    EXPECT_EQ(Game::SCORE, 3000);
    tap("god1");
    EXPECT_FALSE(Game::mode_god);
    tap("god1");  // 4 and 5 now: stays off
    EXPECT_FALSE(Game::mode_god);
    EXPECT_FALSE(playing("Click"));  // the hidden buttons make no sound
}

TEST_F(LevelTest, ModeSurvivesARestartOfTheScreenButTheCountsDoNot) {
    newGame();
    for (int i = 0; i < 5; ++i)
        tap("god2");
    tap("god1");
    tap("god1");
    ASSERT_TRUE(Game::mode_god);
    firstRun();
    startGame();
    EXPECT_TRUE(Game::mode_god);
    // The mode belongs to the class and outlives the screen, while the counts belong to the screen
    // object and start again at 0. The whole sequence of presses is needed again to change the
    // mode.
    EXPECT_EQ(game()->god1, 0);
    EXPECT_EQ(game()->god2, 0);
}

TEST_F(LevelTest, PauseByButtonAndByEscapeStoreTheSameKeys) {
    // Both runs start from a new game and remove the same pairs, earning 10 + 20. The clocks are
    // left out of the returned map because they depend on the frames that passed. A fatal ASSERT
    // cannot stand directly in here, as the lambda returns a value.
    auto pauseWith = [&](bool button) {
        newGame();
        removePair(0, 0);
        removePair(0, 2);
        if (button)
            tap("B_pause");
        else
            escape();
        EXPECT_TRUE(shown("pauselayer"));
        EXPECT_EQ(world.time.timeScale, 0);
        std::map<std::string, std::string> saved;
        for (const auto& e : store().all())
            if (e.key != Keys::timer1 && e.key != Keys::timer2)
                saved[e.key] = std::visit(
                    [](auto& v) {
                        // The stored values have different types, so they are turned into text to
                        // fit one map that can be compared as a whole.
                        std::ostringstream o;
                        o << v;
                        return o.str();
                    },
                    e.value);
        EXPECT_EQ(store().getInt(Keys::active(0, 0)), 0);
        EXPECT_EQ(store().getInt(Keys::money), 30);
        EXPECT_EQ(store().getInt(Keys::combo), 2);
        EXPECT_NEAR(store().getFloat(Keys::timer1), game()->timer1, 1e-4);
        return saved;
    };
    auto byButton = pauseWith(true);
    auto byEscape = pauseWith(false);
    byButton.erase(Keys::soundVolume);
    byEscape.erase(Keys::soundVolume);
    EXPECT_EQ(byButton, byEscape);
}

TEST_F(LevelTest, TheClockStandsStillWhilePaused) {
    newGame();
    tap("B_pause");
    float t = game()->timer1;
    waitSeconds(2);
    // Exact equality is meant: at a time scale of 0 the frames must add nothing at all.
    EXPECT_EQ(game()->timer1, t);
    // One press closes the overlay; the game screen, which ticks first and ignores the
    // key while the time scale is 0, does not reopen it.
    escape();
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 1);
    // One more frame shows that the same press is not handled late, and lets the clock move again.
    frames(1);
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_LT(game()->timer1, t);
}

}  // namespace

// A bonus the money does not cover: pressed, it buys nothing, shakes and says its price.
TEST_F(LevelTest, ABonusWithoutTheMoneyShakesAndSaysItsPrice) {
    newGame();
    GameObject* bomb = world.find("s_bonus2");
    const Vec3 home = bomb->localPosition;
    tap("s_bonus2");
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_EQ(activeCells(), 22);
    EXPECT_NE(bomb->localPosition.x, home.x);  // shaking
    EXPECT_FALSE(bonusOpen(2));                // and still dimmed after the press
    GameObject* t = world.find("Toast");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->child("panel")->child("text")->getComponent<UIText>()->text, "Needs 2000");
    waitSeconds(0.5f);
    EXPECT_EQ(bomb->localPosition.x, home.x);
}

// The combo bar shows only while a chain runs: not at a level's start, not after a
// relaunch without one.
TEST_F(LevelTest, TheComboBarShowsOnlyWhileAChainRuns) {
    newGame();
    GameObject* bar = world.find("ob_timer2");
    EXPECT_EQ(bar->localScale.x, 0);
    removePair(0, 0);
    frames(1);
    EXPECT_GT(bar->localScale.x, 0.9f);
    waitSeconds(5.2f);
    EXPECT_EQ(bar->localScale.x, 0);
    game()->pauseAndSave();
    frames(1);
    startGame();
    EXPECT_EQ(world.find("ob_timer2")->localScale.x, 0);
}

// The last ten seconds are told without colour or sound: the seconds show beside the bar,
// which turns red and blinks.
TEST_F(LevelTest, TheLastTenSecondsShowTheirNumberAndABlinkingBar) {
    newGame();
    EXPECT_EQ(text("L_time"), "");
    game()->timer1 = 10.4f;
    frames(1);
    EXPECT_EQ(text("L_time"), "");
    waitSeconds(0.5f);
    EXPECT_EQ(text("L_time"), "10");
    auto* bar = world.find("ob_timer1")->getComponent<SpriteRenderer>();
    EXPECT_LT(bar->color.g, 0.5f);
    std::set<float> alphas;
    for (int k = 0; k < 30; ++k) {
        frames(1);
        alphas.insert(bar->color.a);
    }
    EXPECT_GE(alphas.size(), 2u);  // it blinks
    waitSeconds(5);
    EXPECT_EQ(text("L_time"), "5");
    game()->timer1 = 70;  // bought time
    frames(1);
    EXPECT_EQ(text("L_time"), "");
    EXPECT_FLOAT_EQ(bar->color.g, 1);
}

// What the rules draw (the deal, the bomb) depends only on the seed and the moves: the
// drawn path's pieces and the bomb's burst take the looks' own generator. So a plain
// model seeded alike deals the same board and bombs the same pair after removals.
TEST_F(LevelTest, TheRulesDrawsDependOnlyOnTheSeedAndTheMoves) {
    firstRun();
    store().setInt(Keys::solvable, 1);
    world.random.seed(77);
    startGame();
    eng::Random rnd;
    rnd.seed(77);
    model::Play replay;
    replay.beginLevel();
    replay.deal(rnd, true);
    ASSERT_EQ(Game::play().board, replay.board);
    for (int k = 0; k < 3; ++k) {  // removals with drawn paths
        model::MoveScanResult scan;
        ASSERT_EQ(replay.check(&scan), model::MoveOutcome::PlayOn);
        const int a = scan.PRO1, b = scan.PRO2;
        tapCell(a / 10, a % 10);
        tapCell(b / 10, b % 10);
        replay.selected = a;
        ASSERT_EQ(replay.tap(b).kind, model::TapResult::Removed);
        waitSeconds(0.3f);
    }
    Game::SCORE = replay.SCORE = 5000;
    game()->bonus_on();
    tap("s_bonus2");
    replay.bonus(model::Bonus::Bomb, rnd);
    EXPECT_EQ(Game::play().board, replay.board);
}

// A level at rest asks for the frames its clock needs and no more: the time bar's next
// whole pixel, every frame while a chain's bar runs, and often in the last seconds.
TEST_F(LevelTest, ALevelAtRestWakesForItsClockOnly) {
    newGame();
    waitSeconds(6);  // no chain, no selection, nothing moving
    // The wait is the time to the bar's next whole pixel (its full width in pixels over
    // the level's time), far longer than a frame when the pixel is far.
    for (int tries = 0; tries < 120; ++tries) {
        Bounds bar = world.find("ob_timer1")->getComponent<Renderer>()->bounds();
        const float perUnit = float(world.screenHeight) / (2 * Camera::main()->orthographicSize);
        const float ratio = world.find("ob_timer1")->localScale.x;
        const double full = bar.width() / ratio * perUnit;
        const double toPixel = eng::secondsToNextPixel(ratio * full, -full / game()->tim_count);
        if (toPixel > 0.2) {
            EXPECT_NEAR(world.secondsUntilDue(), toPixel, 0.02);
            break;
        }
        frames(1);
    }
    removePair(0, 0);
    frames(1);
    EXPECT_EQ(world.secondsUntilDue(), 0);  // the chain's bar moves every frame
    waitSeconds(6);
    game()->timer1 = 8;
    frames(1);
    EXPECT_LE(world.secondsUntilDue(), 1.0 / 30 + 1e-6);  // the last seconds blink
}

// The menu and the day's leaderboard at rest ask for no frame of their own: the
// leaderboard's link on them wakes only for an answer on its way or a failed game's retry.
TEST_F(LevelTest, TheMenuAndTheLeaderboardAtRestAskForNoFrameOfTheirOwn) {
    store().setInt(Keys::policy_accept, 1);
    for (const char* scene : {"Menu", "Leaderboard"}) {
        SCOPED_TRACE(scene);
        world.loadSceneNow(scene);
        waitSeconds(3);
        EXPECT_GT(world.secondsUntilDue(), 1.0);
    }
}

// The bonus badges do not grow with a larger text size: their prices stay inside them.
TEST_F(LevelTest, BonusPricesStayInTheirBadgesAtTheLargestTextSize) {
    firstRun();
    store().setInt(Keys::textSize, 150);
    startGame();
    ASSERT_FLOAT_EQ(TextMesh::textScale, 1.5f);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "s_bonus" + std::to_string(n);
        Bounds button = world.find(name)->getComponent<Renderer>()->bounds();
        Bounds price = world.find(name + "_price")->getComponent<Renderer>()->bounds();
        EXPECT_GE(price.min.x, button.min.x) << name;
        EXPECT_LE(price.max.x, button.max.x) << name;
        EXPECT_GE(price.min.y, button.min.y - 0.02f) << name;
    }
    TextMesh::textScale = 1;
}
