// The pause panel's new game asks before it throws the game in play away; the game thrown
// away counts as a lost one. The lose panel's restart asks nothing.
#include "data/BestGames.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kLastPair;
using testing_support::kStuck;

namespace {

// Each test reaches the question by the player's own route: a stored game is resumed, paused, and
// the pause panel's restart button pressed. From there the tests answer yes, no or Escape and read
// the outcome from the panels shown, the static level and score, and the store's best games. The
// lose panel's test skips this route and lets a stuck board end the game.
class NewGameQuestionTest : public GameScreenTest {
  protected:
    // Level 2 with 4,730 coins, paused, the question open.
    void ask(const char* language = "English") {
        // Set before the game starts, so that its screen is built with this language already in
        // place.
        world.platform.language = language;
        savedGame(kLastPair, 2, 4730);
        startGame();
        tap("B_pause");
        frames(1);
        tap("B_restart_P");
        frames(1);
    }
};

TEST_F(NewGameQuestionTest, TheQuestionNamesWhatIsLostAndKeepsTheGame) {
    ask();
    EXPECT_TRUE(shown("confirmlayer"));
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_EQ(Game::LEVEL, 2);
    EXPECT_EQ(Game::SCORE, 4730);
    EXPECT_EQ(text("L_confirm"), "Start a new game?\nLevel 2 and 4,730 coins will be lost.");
    EXPECT_EQ(text("L_confirm_yes"), "New game");
    EXPECT_EQ(text("L_confirm_no"), "Keep playing");
    EXPECT_EQ(world.time.timeScale, 0);
}

// The text is matched whole, line break and digit grouping included.
struct Wording {
    const char* language;
    const char* text;
};
class NewGameWordingTest : public NewGameQuestionTest,
                           public ::testing::WithParamInterface<Wording> {};

TEST_P(NewGameWordingTest, TheQuestionIsInThePlayersLanguage) {
    ask(GetParam().language);
    EXPECT_EQ(text("L_confirm"), GetParam().text);
}

// The same 4730 is grouped by each language's habit: a point in German, a comma in Japanese, a
// no-break space in Russian. That space is written as an escape because it looks like a plain one.
INSTANTIATE_TEST_SUITE_P(
    Languages, NewGameWordingTest,
    ::testing::Values(
        Wording{"German", "Neues Spiel beginnen?\nLevel 2 und 4.730 Münzen gehen verloren."},
        Wording{"Russian", "Начать новую игру?\nУровень 2 и 4\u00a0730 монет будут потеряны."},
        Wording{"Japanese", "新しいゲームを始めますか？\nステージ2と4,730コインは失われます。"}));

TEST_F(NewGameQuestionTest, NoAndEscapeGoBackToThePausedGame) {
    for (const char* way : {"B_confirm_no", "escape"}) {
        SCOPED_TRACE(way);
        ask();
        // Made a string first: comparing the bare pointers would compare addresses, not letters.
        if (std::string(way) == "escape")
            escape();
        else
            tap(way);
        frames(2);
        EXPECT_FALSE(shown("confirmlayer"));
        EXPECT_TRUE(shown("pauselayer"));  // Escape closes the question only
        EXPECT_EQ(world.sceneName(), "Game");
        EXPECT_EQ(Game::LEVEL, 2);
        EXPECT_EQ(Game::SCORE, 4730);
        EXPECT_EQ(BestGames::gamesPlayed(store()), 0);
    }
}

TEST_F(NewGameQuestionTest, YesRecordsTheGameAsLostAndStartsANewOne) {
    ask();
    // A record below the 4730 in play, so the loss has to raise it.
    store().setInt(Keys::moneyr, 1000);
    tap("B_confirm_yes");
    frames(2);
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_EQ(BestGames::gamesPlayed(store()), 1);
    auto best = BestGames::read(store());
    ASSERT_EQ(best.size(), 1u);
    // Level 2 was still being played, so only one level counts.
    EXPECT_EQ(best[0].levels, 1);
    EXPECT_EQ(best[0].money, 4730);
    EXPECT_EQ(store().getInt(Keys::moneyr), 4730);  // the record, as a loss keeps it
    EXPECT_EQ(store().getInt(Keys::levelr), 1);
}

TEST_F(NewGameQuestionTest, TheLosePanelsRestartAsksNothing) {
    savedGame(kStuck, 2, 0);
    startGame();
    layBoard(kStuck);
    // The stuck board loses by itself, with no tap.
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("loselayer"));
    tap("B_restart_L");
    frames(2);
    EXPECT_FALSE(shown("confirmlayer"));
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(BestGames::gamesPlayed(store()), 1);  // counted once, by the loss
}

}  // namespace
