// The day's Journey game in the game: dealt as the server deals it (the same board, the
// same movement), saved under its own keys, and its move log replayed by the server's
// replayer to the game's own money, a kill of the game midway and its resume included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "model/Play.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Submission.h"
#include "tests/server/DriverSession.h"
#include "tests/server/StoredDay.h"
#include "tests/support/TempDir.h"

using namespace server;
using nlohmann::json;
using testing_support::DriverSession;
using testing_support::replayStoredDay;
using testing_support::storedValue;
using Player = testing_support::SolverPlayer;

namespace {

const char* kDate = "2027-01-02";
const std::string kDay = std::string("daily.journey.") + kDate + ".";

// The day's board as the server deals it, row by row.
std::vector<int> serverBoard() {
    model::DailyParams p = dailyParams(kDate, "journey");
    model::Play play;
    play.board = model::Board(model::Shape{p.cols, p.rows});
    play.plan = model::dailyPlan(p);
    play.LEVEL = p.level;
    play.beginLevel();
    play.useLevelRules();
    play.ico_count = p.kinds;
    eng::Random rnd;
    rnd.seed(p.seed);
    play.deal(rnd, true);
    std::vector<int> icons;
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c)
            icons.push_back(play.board.at(play.board.place(r, c)).icon);
    return icons;
}

std::vector<int> gameBoard(const json& game) {
    std::vector<int> icons;
    const json& pole = game["m_pole"];
    for (size_t r = 1; r + 1 < pole.size(); ++r)
        for (size_t c = 1; c + 1 < pole[r].size(); ++c)
            icons.push_back(pole[r][c].get<int>());
    return icons;
}

void startDay(DriverSession& s) {
    s.ask("store set policy_accept int 1");
    s.ask("scene Menu");
    s.ask(std::string("daily journey ") + kDate);
    s.ask("frames 18");
}

}  // namespace

TEST(DailyJourneyTest, TheDaysJourneyIsTheServersDealPlayedAndReplayedToItsMoney) {
    testing_support::TempDir dir;
    DriverSession s(dir.file("data"));
    ASSERT_TRUE(s.running());
    startDay(s);
    const model::DailyParams p = dailyParams(kDate, "journey");
    ASSERT_TRUE(p.replayable);
    ASSERT_NE(p.movement, "none");
    json g = s.game();
    EXPECT_EQ(g["mode"], "daily");
    EXPECT_EQ(g["dailyMode"], "journey");
    EXPECT_EQ(g["date"], kDate);
    EXPECT_EQ(g["movement"], p.movement) << "the day's movement, told and played";
    EXPECT_EQ(g["LEVEL"], p.level);
    EXPECT_EQ(g["SCORE"], 0);
    EXPECT_EQ(g["cols"], p.cols);
    EXPECT_EQ(g["rows"], p.rows);
    EXPECT_FLOAT_EQ(g["tim_count"].get<float>(), p.clockSeconds);
    EXPECT_EQ(gameBoard(g), serverBoard()) << "the server's own board";
    EXPECT_TRUE(s.ask("dump cell69").contains("components")) << "the 10 x 7 cells keep their names";

    // Played to the end with the solver; every removal slides the day's way.
    Player pl{s};
    int pairs = 0, slides = 0;
    std::vector<int> was = gameBoard(g);
    while (pl.step()) {
        ++pairs;
        // A removal that moved tiles changed more places than its pair's two.
        const std::vector<int> now = gameBoard(s.game());
        int changed = 0;
        for (size_t k = 0; k < now.size(); ++k)
            changed += now[k] != was[k];
        slides += changed > 2;
        was = now;
    }
    EXPECT_GT(slides, 5) << "tiles moved after removals";
    s.ask("frames 30");
    const json st = s.store();
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_EQ(pairs, 35) << "the solver cleared the day's board";
    ASSERT_TRUE(st.contains(kDay + "score")) << "the day's Journey game ended";
    EXPECT_EQ(st[kDay + "outcome"]["value"], "won");
    EXPECT_EQ(st[kDay + "attempts"]["value"], 1);
    EXPECT_EQ(storedValue(st, "daily.queue"), std::string("\"journey:") + kDate + "\"");
    EXPECT_EQ(storedValue(st, "dailyStreak"), "1");
    EXPECT_EQ(storedValue(st, "daily.mode"), "\"journey\"");
    // Nothing of Classic's day, nor of the menu's Classic or Journey games, was written.
    for (const auto& [key, v] : st.items()) {
        EXPECT_EQ(key.rfind(std::string("daily.") + kDate, 0), std::string::npos) << key;
        EXPECT_EQ(key.rfind("daily.game.", 0), std::string::npos) << key;
        EXPECT_EQ(key.rfind("journey.", 0), std::string::npos) << key;
    }
    EXPECT_FALSE(st.contains("moneyr") && st["moneyr"]["value"].get<int>() > 0);

    Verdict v = replayStoredDay(st, kDate, "journey");
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, st[kDay + "score"]["value"].get<int>()) << "the game's own money";
    EXPECT_EQ(v.bestCombo, st[kDay + "bestCombo"]["value"].get<int>());
    EXPECT_EQ(std::string(outcomeName(v.outcome)), "won");

    // A second attempt of the day is practice: the score stays the first one's.
    s.ask(std::string("daily journey ") + kDate);
    s.ask("frames 18");
    s.ask("wait 280");
    const json again = s.store();
    EXPECT_EQ(again[kDay + "attempts"]["value"], 2);
    EXPECT_EQ(again[kDay + "score"], st[kDay + "score"]);
    EXPECT_EQ(again[kDay + "log"], st[kDay + "log"]);
}

TEST(DailyJourneyTest, AKillMidwayAndTheResumeKeepTheLogWhole) {
    testing_support::TempDir dir;
    const std::string data = dir.file("data");
    json before;
    {
        DriverSession s(data);
        ASSERT_TRUE(s.running());
        startDay(s);
        // A chain past the bomb's price, an undo (the slide taken back with it), a pair
        // more, then a tile selected and a stop long enough for the game to save itself.
        Player p{s};
        while (s.game()["SCORE"].get<int>() < 2300 && p.step()) {
        }
        s.ask("tap B_undo");
        s.ask("frames 18");
        p.step();
        const json o = s.ask("solve");
        ASSERT_FALSE(o["order"].empty());
        s.ask("tap cell" + std::to_string(o["order"][0][0].get<int>()) +
              std::to_string(o["order"][0][1].get<int>()));
        s.ask("frames 90");
        before = s.game();
        const json st = s.store();
        EXPECT_NE(storedValue(st, "daily.journey.game.log").find("undo"), std::string::npos);
        EXPECT_NE(storedValue(st, "daily.journey.game.selected"), "-1");
        EXPECT_FALSE(st.contains("daily.game.date")) << "Classic's day is not touched";
        ASSERT_TRUE(s.errors.empty()) << s.errors.front();
        s.kill();
    }
    DriverSession s(data);
    s.ask(std::string("daily journey ") + kDate);
    const json resumed = s.game();
    ASSERT_EQ(resumed["dailyMode"], "journey");
    EXPECT_EQ(resumed["SCORE"], before["SCORE"]) << "the attempt came back";
    EXPECT_EQ(resumed["m_pole"], before["m_pole"]) << "with its board as the movements left it";
    EXPECT_EQ(resumed["movement"], before["movement"]);
    s.ask("frames 18");
    // On after the resume: a bomb (its draws go on from the day's generator, its pair's
    // removal slides too), the board played on until the solver has nothing, then the
    // clock runs out.
    const json st = testing_support::playOnWithABomb(s);
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_TRUE(st.contains(kDay + "score")) << "the day's game ended";
    Verdict v = replayStoredDay(st, kDate, "journey");
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, st[kDay + "score"]["value"].get<int>()) << "the game's own money";
    EXPECT_EQ(v.bonusesUsed, 1);
    EXPECT_EQ(v.bonusesUsed, st[kDay + "bonusesUsed"]["value"].get<int>());
    EXPECT_EQ(v.bestCombo, st[kDay + "bestCombo"]["value"].get<int>());
    EXPECT_EQ(outcomeName(v.outcome), st[kDay + "outcome"]["value"].get<std::string>());
}
