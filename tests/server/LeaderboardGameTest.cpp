// The game and the real leaderboard server on 127.0.0.1 (SQLite): the day's game played
// through the game's driver is sent, replayed by the server and ranked with the money the
// game had; a game finished while the server is away is sent when it is back; a player
// who has not opted in sends nothing at all.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "model/Daily.h"
#include "tests/server/DriverSession.h"
#include "tests/server/Services.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServer.h"

using nlohmann::json;
using server_testing::ServerProcess;
using testing_support::DriverSession;
using testing_support::SolverPlayer;

namespace {

// Runs the game as a child process against a server on this machine and checks three views of one
// result: the game's saved store, the labels it shows, and the server's own answer over HTTP. A
// test starts the server or stand-alone listener first, because its port goes into the
// configuration that servedBy writes and DriverSession hands to the game. The game is then driven
// by text commands, and since sending takes real time, storeOnce and textOnce alternate frames
// with short sleeps until the result appears. The temporary directory belongs to the fixture, so
// two sessions in one test can share saved data.
class LeaderboardGameTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    // Read once per fixture, so the store keys, the request path and the share card's expected
    // text name the same day.
    const std::string today = model::dateOfDay(model::today());
    // Prefix of Classic's store keys. It is built from `today`, so it must stay declared after it:
    // members initialise in declaration order.
    const std::string day = "daily." + today + ".";

    void SetUp() override {
        // The game's HTTP client must reach 127.0.0.1 directly, whatever proxy is named.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        // Both spellings are set, as clients differ in which they read. This must happen before a
        // DriverSession starts, since the child gets its environment at spawn.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    }

    // Returns the extra options for DriverSession. Each call overwrites the same file, and an
    // empty url gives a game with no server to talk to.
    std::vector<std::string> servedBy(const std::string& url) {
        const std::string file = dir.file("services.json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a game can read it.
        std::ofstream(file) << json{{"leaderboard", {{"url", url}}}}.dump();
        return {"--services-config", file};
    }
    static std::string at(int port) { return "http://127.0.0.1:" + std::to_string(port); }

    // Asks for frames, in real time, until the store holds `key` (at most ~15 s).
    static json storeOnce(DriverSession& s, const std::string& key) {
        json st;
        // 750 rounds of 20 ms make the 15 s; the time spent on the commands comes on top.
        for (int k = 0; k < 750; ++k) {
            st = s.store();
            if (st.contains(key)) return st;
            s.ask("frames 2");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // On timeout the last store is returned without the key, so callers must check for it
        // before reading its value.
        return st;
    }
    // The text of a label once it is not empty (at most ~15 s).
    static std::string textOnce(DriverSession& s, const std::string& label) {
        // Returns the first text that is not empty, which may be a passing one such as "Loading";
        // a caller that wants the final text has to poll further.
        for (int k = 0; k < 750; ++k) {
            json d = s.ask("dump " + label);
            if (d.is_object() && d.contains("components"))
                for (const auto& c : d["components"])
                    if (c["type"] == "TextMesh" && !c["fields"]["text"].get<std::string>().empty())
                        return c["fields"]["text"];
            s.ask("frames 2");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "";
    }
    // Leaves the game in the Leaderboard scene with the board switched on; the day's game is
    // started afterwards by the caller.
    static void optIn(DriverSession& s) {
        s.ask("store set policy_accept int 1");
        s.ask("scene Leaderboard");
        s.ask("frames 2");
        s.ask("tap B_lb_on");
        s.ask("frames 2");
    }
    // Asks the server directly, not through the game, so the ranking is checked independently. A
    // failed request or a status other than 200 gives null, and a malformed body gives a discarded
    // value instead of an exception.
    json top(int port, const std::string& device, const std::string& mode = "classic") {
        httplib::Client c("127.0.0.1", port);
        auto r = c.Get("/v1/daily/" + today + "/top?mode=" + mode + "&n=20&device=" + device);
        if (!r || r->status != 200) return json();
        return json::parse(r->body, nullptr, false);
    }
};

}  // namespace

TEST_F(LeaderboardGameTest, TheDaysGameIsSentReplayedAndRankedWithTheGamesMoney) {
    ServerProcess server({"--data", dir.file("server")});
    ASSERT_GT(server.port, 0);
    DriverSession s(dir.file("data"), servedBy(at(server.port)));
    ASSERT_TRUE(s.running());
    optIn(s);
    s.ask("daily");
    s.ask("frames 18");
    SolverPlayer p{s};
    // With no bombs or reshuffles wanted, each step taps one pair, and the loop ends when the
    // solver offers none.
    while (p.step()) {
    }
    s.ask("frames 30");  // the move check sees the empty board
    const json st = storeOnce(s, day + "sent");
    ASSERT_TRUE(st.contains(day + "score")) << "the day's game ended";
    ASSERT_TRUE(st.contains(day + "sent")) << "the game was not sent";
    EXPECT_EQ(st[day + "outcome"]["value"], "won");
    EXPECT_EQ(st["daily.queue"]["value"], "");
    const int money = st[day + "score"]["value"];
    // The id the game made for itself; passing it to top is what lets the answer's "you" refer to
    // this player.
    const std::string nick = st["nickname"]["value"], device = st["leaderboard.device"]["value"];
    ASSERT_GT(money, 0);

    const json t = top(server.port, device);
    ASSERT_TRUE(t.is_object());
    ASSERT_EQ(t["top"].size(), 1u);
    EXPECT_EQ(t["top"][0]["nickname"], nick);
    EXPECT_EQ(t["top"][0]["score"], money) << "the server's replay earned the game's money";
    EXPECT_EQ(t["top"][0]["bestCombo"], st[day + "bestCombo"]["value"]);
    EXPECT_EQ(t["you"]["rank"], 1);

    // From the win panel to the day's board, which shows the same.
    s.ask("tap B_board");
    s.ask("frames 2");
    EXPECT_EQ(textOnce(s, "L_lb_row0"), "1. " + nick + "  " + std::to_string(money));
    EXPECT_NE(textOnce(s, "L_lb_you").find("1"), std::string::npos);
    // The streamed front() is evaluated only when the expectation fails, so an empty list is not
    // read.
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

// The day's Journey game goes with its mode, the server replays it with the day's
// movement, and the board opened from its end shows Journey's top.
TEST_F(LeaderboardGameTest, TheDaysJourneyIsSentReplayedAndRankedInItsMode) {
    ServerProcess server({"--data", dir.file("server")});
    ASSERT_GT(server.port, 0);
    DriverSession s(dir.file("data"), servedBy(at(server.port)));
    ASSERT_TRUE(s.running());
    optIn(s);
    s.ask("daily journey");
    s.ask("frames 18");
    SolverPlayer p{s};
    while (p.step()) {
    }
    s.ask("frames 30");
    // Journey keeps its own keys beside Classic's, which is why the absence of Classic's score can
    // be checked below.
    const std::string jday = "daily.journey." + today + ".";
    const json st = storeOnce(s, jday + "sent");
    ASSERT_TRUE(st.contains(jday + "score")) << "the day's Journey game ended";
    ASSERT_TRUE(st.contains(jday + "sent"))
        << "the game was not sent: "
        << (st.contains(jday + "refused") ? st[jday + "refused"]["value"].dump()
                                          : std::string("no refusal"));
    EXPECT_FALSE(st.contains(day + "score")) << "Classic's day is not played";
    const int money = st[jday + "score"]["value"];
    const std::string nick = st["nickname"]["value"], device = st["leaderboard.device"]["value"];
    ASSERT_GT(money, 0);
    const json t = top(server.port, device, "journey");
    ASSERT_TRUE(t.is_object());
    ASSERT_EQ(t["top"].size(), 1u);
    EXPECT_EQ(t["top"][0]["score"], money) << "the server's replay earned the game's money";
    EXPECT_EQ(t["top"][0]["bestCombo"], st[jday + "bestCombo"]["value"]);
    EXPECT_TRUE(top(server.port, device)["top"].empty()) << "nothing in Classic's top";

    s.ask("tap B_board");
    s.ask("frames 2");
    EXPECT_EQ(textOnce(s, "L_lb_mode"), "Journey");
    EXPECT_EQ(textOnce(s, "L_lb_row0"), "1. " + nick + "  " + std::to_string(money));
    // The switch shows Classic's day, which has no game yet.
    s.ask("tap B_lb_mode");
    s.ask("frames 2");
    EXPECT_EQ(textOnce(s, "L_lb_mode"), "Classic");
    std::string status = textOnce(s, "L_lb_status");
    // textOnce may have caught the label while the request was still under way, so this waits up
    // to about 15 s more for it to change.
    for (int k = 0; k < 750 && status == "Loading"; ++k) {
        s.ask("frames 2");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        status = textOnce(s, "L_lb_status");
    }
    EXPECT_EQ(status, "No games yet today");
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST_F(LeaderboardGameTest, AGameFinishedOfflineIsSentWhenTheServerIsBack) {
    int port = 0;
    {
        // The probe has its own data directory, so the later server starts with an empty ranking.
        // The port must be known now because both sessions use the one configuration.
        ServerProcess probe({"--data", dir.file("probe")});  // a port that then stands free
        port = probe.port;
        probe.stop();
    }
    ASSERT_GT(port, 0);
    const auto config = servedBy(at(port));
    {
        DriverSession s(dir.file("data"), config);
        optIn(s);
        s.ask("daily");
        s.ask("frames 18");
        SolverPlayer p{s};
        for (int k = 0; k < 3; ++k)
            p.step();
        // Only three pairs were taken, so the board is not cleared, and 260 s outlasts Classic's
        // 255 s clock.
        s.ask("wait 260");  // lost on time
        // At least half a second of real time for a send to be tried, so that the missing "sent"
        // key below means something.
        for (int k = 0; k < 50; ++k) {
            s.ask("frames 2");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const json st = s.store();
        ASSERT_TRUE(st.contains(day + "score"));
        EXPECT_EQ(st["daily.queue"]["value"], today) << "kept while the server is away";
        EXPECT_FALSE(st.contains(day + "sent"));
        EXPECT_EQ(st[day + "outcome"]["value"], "time");
        // Waits for the process to exit before the next session opens the same data directory; 0
        // means a normal exit, not a signal.
        ASSERT_EQ(s.finish(), 0);
    }
    ServerProcess server(
        {"--listen", "127.0.0.1:" + std::to_string(port), "--data", dir.file("server")});
    ASSERT_EQ(server.port, port);
    // Same data directory, and no second opt-in: the queue, the device id and the player's choice
    // must all come from what the first session saved.
    DriverSession s(dir.file("data"), config);
    s.ask("scene Menu");  // the menu sends what waits
    const json st = storeOnce(s, day + "sent");
    ASSERT_TRUE(st.contains(day + "sent"));
    EXPECT_EQ(st["daily.queue"]["value"], "");
    const json t = top(server.port, st["leaderboard.device"]["value"]);
    ASSERT_EQ(t["top"].size(), 1u);
    EXPECT_EQ(t["top"][0]["score"], st[day + "score"]["value"]);
    EXPECT_EQ(t["you"]["rank"], 1);
}

TEST_F(LeaderboardGameTest, APlayerWhoHasNotOptedInSendsNothing) {
    testing_support::TestServer watcher;  // answers nothing useful, but sees every request
    DriverSession s(dir.file("data"), servedBy(watcher.url("")));
    s.ask("store set policy_accept int 1");
    s.ask("scene Menu");
    s.ask("daily");
    s.ask("frames 18");
    SolverPlayer p{s};
    while (p.step()) {
    }
    s.ask("frames 30");
    s.ask("tap B_board");
    // Gives a stray request half a second to reach the watcher before its list is checked at the
    // end.
    for (int k = 0; k < 50; ++k) {
        s.ask("frames 2");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(textOnce(s, "L_lb_status"), "Turn it on to see the day's best");
    // The share card needs no server.
    s.ask("tap B_lb_share");
    s.ask("frames 2");
    EXPECT_EQ(textOnce(s, "L_lb_copied"), "Copied");
    // rfind with position 0 matches only at the start, so this is a prefix test and the rest of
    // the card is left open.
    EXPECT_EQ(textOnce(s, "L_lb_card")
                  .rfind("Pairlink - Daily game " + today + " - Classic\nBoard cleared!", 0),
              0u);
    s.ask("tap B_lb_back");
    s.ask("frames 10");
    const json st = s.store();
    EXPECT_TRUE(st.contains(day + "score"));
    EXPECT_FALSE(st.contains("leaderboard.device")) << "no id is made before the opt-in";
    EXPECT_TRUE(watcher.seen().empty()) << watcher.seen().front().path;
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST_F(LeaderboardGameTest, WithoutAServerTheBoardSaysItIsNotConnected) {
    DriverSession s(dir.file("data"), servedBy(""));
    optIn(s);
    EXPECT_EQ(textOnce(s, "L_lb_status"), "Not connected");
    s.ask("daily");
    // No tile is tapped, so the clock runs out on an untouched board; the lost game still waits to
    // be sent and counts for the streak.
    s.ask("wait 260");
    s.ask("frames 5");
    s.ask("tap B_board");
    s.ask("frames 2");
    EXPECT_EQ(textOnce(s, "L_lb_status"), "Not connected - Your game waits to be sent");
    EXPECT_EQ(textOnce(s, "L_lb_streak"), "Streak: 1");
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}
