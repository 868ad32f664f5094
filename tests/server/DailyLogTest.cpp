// The day's game keeps its move log in the store, and the server's replay of that log
// gives the game's own money: bonuses, a kill of the game midway and its resume
// included (the bombs and the reshuffle after the resume draw what they would have).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

}  // namespace

TEST(DailyLogTest, ALogAcrossAKillAndAResumeReplaysToTheGamesMoney) {
    testing_support::TempDir dir;
    const std::string data = dir.file("data");
    bool undone = false;
    {
        DriverSession s(data);
        ASSERT_TRUE(s.running());
        s.ask("store set policy_accept int 1");
        s.ask("scene Menu");
        s.ask(std::string("daily classic ") + kDate);
        s.ask("frames 18");
        // A chain past the bomb's price, an undo, a pair more; then a tile selected and a
        // stop long enough for the game to have saved itself, and the kill.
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
        const json st = s.store();
        undone = storedValue(st, "daily.game.log").find("undo") != std::string::npos;
        EXPECT_NE(storedValue(st, "daily.game.selected"), "-1");
        ASSERT_TRUE(s.errors.empty()) << s.errors.front();
        s.kill();
    }
    ASSERT_TRUE(undone) << "the undo is in the saved log";
    DriverSession s(data);
    s.ask(std::string("daily classic ") + kDate);
    const json resumed = s.game();
    ASSERT_EQ(resumed["date"], kDate);
    ASSERT_GE(resumed["SCORE"].get<int>(), 2000) << "the attempt came back";
    s.ask("frames 18");
    // After the resume: the pair of the tile selected before the kill (the screen lost
    // the selection, and so must the log), a bomb (its draws from the day's generator go
    // on from the deal's), then the board played on until the solver has nothing, then
    // the clock runs out.
    const json st = testing_support::playOnWithABomb(s);
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    const std::string k = std::string("daily.") + kDate + ".";
    ASSERT_TRUE(st.contains(k + "score")) << "the day's game ended";
    ASSERT_TRUE(st.contains(k + "log"));
    Verdict v = replayStoredDay(st, kDate, "classic");
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, st[k + "score"]["value"].get<int>()) << "the game's own money";
    EXPECT_EQ(v.bonusesUsed, 1);
    EXPECT_EQ(v.bonusesUsed, st[k + "bonusesUsed"]["value"].get<int>());
    EXPECT_EQ(v.bestCombo, st[k + "bestCombo"]["value"].get<int>());
    EXPECT_EQ(outcomeName(v.outcome), st[k + "outcome"]["value"].get<std::string>());
    EXPECT_EQ(storedValue(st, "daily.queue"), std::string("\"") + kDate + "\"");
}

TEST(DailyLogTest, ALongPressThatPutsTheSelectionBackIsLoggedAsSuch) {
    testing_support::TempDir dir;
    DriverSession s(dir.file("data"));
    s.ask("store set policy_accept int 1");
    s.ask("scene Menu");
    s.ask(std::string("daily classic ") + kDate);
    s.ask("frames 18");
    // A long press on the first tile of the solver's first pair lights its kind and takes
    // the selection the press made back; the pair is then taken with two taps.
    const json o = s.ask("solve");
    ASSERT_FALSE(o["order"].empty());
    const std::string cell = "cell" + std::to_string(o["order"][0][0].get<int>()) +
                             std::to_string(o["order"][0][1].get<int>());
    const json at = s.ask("dump " + cell)["position"];
    const std::string where =
        std::to_string(at[0].get<float>()) + " " + std::to_string(at[1].get<float>());
    s.ask("press " + where);
    s.ask("frames 45");
    EXPECT_TRUE(s.game()["CLICK_1"].is_null()) << "the press's selection was taken back";
    s.ask("release " + where);
    s.ask("frames 18");
    Player p{s};
    while (p.step()) {
    }
    s.ask("frames 30");
    const json st = s.store();
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    const std::string k = std::string("daily.") + kDate + ".";
    ASSERT_EQ(st[k + "outcome"]["value"], "won");
    Verdict v = replayStoredDay(st, kDate, "classic");
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, st[k + "score"]["value"].get<int>());
}

TEST(DailyLogTest, ATapTooQuickForTheReplayIsNotTaken) {
    testing_support::TempDir dir;
    DriverSession s(dir.file("data"));
    s.ask("store set policy_accept int 1");
    s.ask("scene Menu");
    s.ask(std::string("daily classic ") + kDate);
    s.ask("frames 18");
    const json o = s.ask("solve");
    ASSERT_FALSE(o["order"].empty());
    auto cell = [&](int i) {
        return "cell" + std::to_string(o["order"][0][i].get<int>()) +
               std::to_string(o["order"][0][i + 1].get<int>());
    };
    // The pair's second tap one frame (17 ms) after the first: not taken.
    s.ask("tap " + cell(0));
    s.ask("tap " + cell(2));
    EXPECT_EQ(s.game()["SCORE"], 0);
    s.ask("frames 18");
    s.ask("tap " + cell(2));
    s.ask("frames 18");
    EXPECT_GT(s.game()["SCORE"].get<int>(), 0) << "taken 0.3 s later";
    Player p{s};
    while (p.step()) {
    }
    s.ask("frames 30");
    const json st = s.store();
    const std::string k = std::string("daily.") + kDate + ".";
    ASSERT_EQ(st[k + "outcome"]["value"], "won");
    Verdict v = replayStoredDay(st, kDate, "classic");
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, st[k + "score"]["value"].get<int>());
}
