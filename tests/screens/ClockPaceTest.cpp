// Classic's slower clock: the level clock runs at 1 / pace, a game keeps the slowest
// pace it was played at, and its records stand apart: the best games say its pace and
// it never sets the plain record.
#include "data/BestGames.h"
#include "data/PlayerChoices.h"
#include "model/Play.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

// Two pairs that can be joined, so only the clock ends the level.
constexpr testing_support::Board kOpen = {"12........", "..........", "..........", "..........",
                                          "..........", "..........", "........21"};

TEST(ClockPace, TheLevelClockRunsAtOneOverThePaceAndTheComboWindowDoesNot) {
    struct Case {
        float pace, left;
    } cases[] = {{1, 90}, {1.5f, 100}, {2, 105}, {0.5f, 90}};  // below 1 is the plain pace
    for (const Case& c : cases) {
        model::Play p;
        p.play_on = true;
        p.timer1 = 120;
        p.play_combo = true;
        p.timer2 = 50;
        p.clockPace = c.pace;
        p.tick(30);
        EXPECT_FLOAT_EQ(p.timer1, c.left) << c.pace;
        EXPECT_FLOAT_EQ(p.timer2, 20) << c.pace;
    }
}

class ClockPaceTest : public GameScreenTest {
  protected:
    ClockPaceTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    float clock() { return Game::play().timer1; }
};

TEST_F(ClockPaceTest, AGameStartedSlowerKeepsItsPaceWhenTheChoiceGoesBack) {
    store().setInt(Keys::clockPace, 200);
    savedGame(kOpen, 3, 100, 100);
    store().setInt(Keys::newgames, 1);  // a new game
    startGame();
    float start = clock();
    waitSeconds(4);
    EXPECT_NEAR(start - clock(), 2, 0.05f);
    EXPECT_EQ(store().getInt(Keys::gamePace), 200);
    // Back to the plain clock in the settings; the same game goes on at 200 %.
    store().setInt(Keys::clockPace, 100);
    store().setInt(Keys::newgames, 0);
    startGame();
    start = clock();
    waitSeconds(4);
    EXPECT_NEAR(start - clock(), 2, 0.05f);
    EXPECT_EQ(store().getInt(Keys::gamePace), 200);
    // A new game takes the plain clock.
    store().setInt(Keys::newgames, 1);
    startGame();
    start = clock();
    waitSeconds(4);
    EXPECT_NEAR(start - clock(), 4, 0.05f);
    EXPECT_EQ(store().getInt(Keys::gamePace), 100);
}

TEST_F(ClockPaceTest, ALostSlowerGameIsMarkedInTheTableAndSetsNoPlainRecord) {
    store().setInt(Keys::clockPace, 150);
    store().setInt(Keys::moneyr, 100);
    store().setInt(Keys::levelr, 1);
    savedGame(kOpen, 4, 9000);
    startGame();
    Game::play().timer1 = 0.5f;
    waitSeconds(1.5f);
    ASSERT_TRUE(shown("loselayer"));
    auto list = BestGames::read(store());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].pace, 150);
    EXPECT_EQ(list[0].money, 9000);
    EXPECT_EQ(store().getInt(Keys::moneyr), 100);  // the plain record stands
    // The table says the pace.
    BestGames::recordGame(store(), {1, 5, "2027-01-01", 100});
    store().setInt(Keys::newgames, 1);
    openMenu(1);
    tap("B_best");
    frames(2);
    EXPECT_EQ(text("L_best_levels0"), "3 · Clock 150 %");
    EXPECT_EQ(text("L_best_levels1"), "1");
}

TEST_F(ClockPaceTest, APlainGameStillSetsTheRecord) {
    store().setInt(Keys::moneyr, 100);
    savedGame(kOpen, 4, 9000);
    startGame();
    Game::play().timer1 = 0.5f;
    waitSeconds(1.5f);
    ASSERT_TRUE(shown("loselayer"));
    EXPECT_EQ(store().getInt(Keys::moneyr), 9000);
    EXPECT_EQ(BestGames::read(store()).at(0).pace, 100);
}

TEST(ClockPaceStore, ABadStoredPaceReadsAsThePlainOne) {
    testing_support::TempDir dir;
    SettingsStore st(dir.path());
    st.setInt(Keys::gamePace, 170);
    EXPECT_EQ(choices::gamePace(st), 100);
    st.setInt(Keys::bestCount, 1);
    st.setInt(Keys::bestLevels(0), 2);
    st.setInt(Keys::bestPace(0), -5);
    EXPECT_EQ(BestGames::read(st).at(0).pace, 100);
}

}  // namespace
