// The day's Classic and Journey games are kept apart in the store (scores, attempts,
// queue, share card), while the streak and the calendar count a day once, whichever
// mode played it.
#include <gtest/gtest.h>

#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "engine/store/SettingsStore.h"
#include "model/Daily.h"
#include "tests/support/TempDir.h"

namespace {

// Finishes, queues and shares games of two modes on the same dates, then reads the results back
// from a settings store in a temporary directory. A call without a mode means Classic, whose keys
// carry no mode name, while Journey's have "journey" behind "daily.". Each test begins with an
// empty store, so the order of its calls decides which attempt scores, how the streak grows and
// which days stay queued. The language is shared by the whole process and is put back to English
// after each test.
class DailyModesTest : public ::testing::Test {
  protected:
    // Declared before the store, so the directory exists when the store opens and is removed only
    // after the store is gone.
    testing_support::TempDir dir;
    eng::SettingsStore st{dir.path()};
    void TearDown() override { LocalizationText::SetLanguage("EN"); }

    // Only the money differs between games, so a stored score tells which attempt it came from.
    static DailyRecord::Result result(int money) {
        DailyRecord::Result r;
        r.money = money;
        r.timeLeft = 20;
        r.bestCombo = 3;
        return r;
    }
};

}  // namespace

TEST_F(DailyModesTest, EachModeScoresItsFirstAttemptAndTheDayCountsOnce) {
    EXPECT_EQ(DailyRecord::gameKeys("classic").date, "daily.game.date") << "Classic's keys stay";
    EXPECT_EQ(DailyRecord::gameKeys("journey").date, "daily.journey.game.date");
    EXPECT_EQ(DailyRecord::key("2027-01-02", "score"), "daily.2027-01-02.score");
    EXPECT_EQ(DailyRecord::key("2027-01-02", "score", "journey"), "daily.journey.2027-01-02.score");

    // finish() returns true when the attempt is the scored one for that day and mode, and false
    // for practice.
    EXPECT_TRUE(DailyRecord::finish(st, "2027-01-02", result(500), "journey"));
    EXPECT_FALSE(DailyRecord::scored(st, "2027-01-02")) << "Classic's day is still to play";
    EXPECT_TRUE(DailyRecord::finish(st, "2027-01-02", result(300)));
    EXPECT_FALSE(DailyRecord::finish(st, "2027-01-02", result(900), "journey")) << "practice";
    // The later 900 left the score at 500 and only raised the attempts to 2; Classic's 300 with
    // one attempt is untouched by either.
    EXPECT_EQ(st.getInt(DailyRecord::key("2027-01-02", "score", "journey")), 500);
    EXPECT_EQ(st.getInt(DailyRecord::key("2027-01-02", "attempts", "journey")), 2);
    EXPECT_EQ(st.getInt(DailyRecord::key("2027-01-02", "score")), 300);
    EXPECT_EQ(st.getInt(DailyRecord::key("2027-01-02", "attempts")), 1);
    EXPECT_EQ(DailyRecord::streak(st), 1) << "one day, whichever modes played it";
    EXPECT_EQ(DailyRecord::daysPlayed(st), std::vector<std::string>{"2027-01-02"});
    // The next day played in Journey alone goes on with the streak.
    EXPECT_TRUE(DailyRecord::finish(st, "2027-01-03", result(100), "journey"));
    // 2 January counted once for both modes, and the 3rd adds one more although Classic was not
    // played.
    EXPECT_EQ(DailyRecord::streak(st), 2);
    EXPECT_EQ(DailyRecord::daysPlayed(st), (std::vector<std::string>{"2027-01-02", "2027-01-03"}));
}

TEST_F(DailyModesTest, TheQueueKeepsEachGameWithItsMode) {
    using Q = DailyRecord::Queued;
    // The two games differ in moves, end time and outcome, so a mix-up between the modes would
    // show when they are read back.
    const DailyRecord::Played a{R"([[1500,"tap",0,4]])", 2000, "won"};
    const DailyRecord::Played b{R"([[1600,"tap",1,4]])", 2100, "time"};
    DailyRecord::keepPlayed(st, "2027-01-02", a, "journey");
    DailyRecord::keepPlayed(st, "2027-01-02", b);
    DailyRecord::keepPlayed(st, "2027-01-02", a, "journey");  // kept again: queued once
    // The stored form is a comma-separated list in which a bare date is Classic and any other mode
    // stands before a colon. Journey's game was kept twice and is listed once.
    EXPECT_EQ(st.getString(DailyRecord::kQueue), "2027-01-02,journey:2027-01-02");
    EXPECT_EQ(DailyRecord::queuedGames(st),
              (std::vector<Q>{{"2027-01-02", "classic"}, {"2027-01-02", "journey"}}));
    EXPECT_EQ(DailyRecord::played(st, "2027-01-02", "journey")->log, a.log);
    EXPECT_EQ(DailyRecord::played(st, "2027-01-02")->log, b.log);
    // A day the server no longer takes leaves with its moves, in either mode.
    DailyRecord::keepPlayed(st, "2027-01-05", b, "journey");
    // Keeping a game of 5 January removed both entries of the 2nd, and the next checks show that
    // their moves went with them.
    EXPECT_EQ(DailyRecord::queuedGames(st), (std::vector<Q>{{"2027-01-05", "journey"}}));
    EXPECT_FALSE(DailyRecord::played(st, "2027-01-02", "journey"));
    EXPECT_FALSE(DailyRecord::played(st, "2027-01-02"));
    DailyRecord::keepPlayed(st, "2027-01-05", a);
    // Takes out one mode's entry and its moves; Classic's game of the same day must stay queued
    // and readable.
    DailyRecord::unqueue(st, "2027-01-05", "journey");
    EXPECT_EQ(DailyRecord::queuedGames(st), (std::vector<Q>{{"2027-01-05", "classic"}}));
    EXPECT_FALSE(DailyRecord::played(st, "2027-01-05", "journey"));
    EXPECT_TRUE(DailyRecord::played(st, "2027-01-05"));
    // Entries this build cannot read are dropped, not sent.
    st.setString(DailyRecord::kQueue, "2027-01-05,relaxed:2027-01-05,journey:2027-02-30,x");
    // Of the four entries only the first is left: "relaxed" is no known mode, 30 February is no
    // date and "x" is neither. A valid mode in front does not save a bad date.
    EXPECT_EQ(DailyRecord::queuedGames(st), (std::vector<Q>{{"2027-01-05", "classic"}}));
}

TEST_F(DailyModesTest, TheShareCardSaysTheModeAndTheDaysMovement) {
    const std::string date = "2027-01-02";
    // The movement follows from the date and the mode, so the test asks for it here and does not
    // fix one in advance.
    const model::DailyParams p = model::dailyParams(date, "journey");
    DailyRecord::Result r = result(4200);
    r.timeLeft = p.clockSeconds;  // the whole clock: ten green squares
    DailyRecord::finish(st, date, r, "journey");
    // Written straight under Journey's key, since the result built above sets no outcome.
    st.setString(DailyRecord::key(date, "outcome", "journey"), "won");
    EXPECT_EQ(DailyRecord::shareCard(st, date), "") << "no Classic game that day";
    // The card is put together in the language set at the time of the call, so this has to come
    // before it.
    LocalizationText::SetLanguage("EN");
    const std::string card = DailyRecord::shareCard(st, date, "journey");
    // Only the first line is compared whole; the rest of the card is searched for its parts.
    EXPECT_EQ(card.substr(0, card.find('\n')), "Pairlink - Daily game 2027-01-02 - Journey");
    const struct {
        const char* movement;
        const char* words;
    } kWords[] = {{"down", "Tiles fall down"},  {"up", "Tiles rise up"},
                  {"left", "Tiles slide left"}, {"right", "Tiles slide right"},
                  {"in", "Columns close in"},   {"out", "Columns move apart"},
                  {"rows-in", "Rows close in"}, {"rows-out", "Rows move apart"}};
    std::string words;
    for (const auto& w : kWords)
        if (p.movement == w.movement) words = w.words;
    // A movement missing from the table would leave `words` empty, and searching for an empty text
    // always succeeds, so the next check would pass without testing anything.
    ASSERT_FALSE(words.empty()) << p.movement;
    EXPECT_NE(card.find(words), std::string::npos) << card;
    EXPECT_NE(card.find("Coins: 4200"), std::string::npos) << card;
    EXPECT_EQ(card.find("\xE2\xAC\x9C"), std::string::npos) << "no white square: the full clock";
    LocalizationText::SetLanguage("DE");
    // The stored game is the same as before; only the language changed, so the card's words are
    // not kept with the game.
    EXPECT_NE(DailyRecord::shareCard(st, date, "journey").find("Tagesspiel"), std::string::npos)
        << "in the player's language";
    EXPECT_NE(DailyRecord::shareCard(st, date, "journey").find("Reise"), std::string::npos);
}
