// The leaderboard's client against an HTTP server of the test's own: nothing is asked
// while the player has not turned it on, a queued day's game goes once it is on, and
// each answer keeps or drops the game as it should.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "data/DailyRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"
#include "services/Leaderboard.h"
#include "services/ServiceConfig.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServer.h"

using nlohmann::json;
namespace lb = leaderboard;

namespace {

// Drives the client by hand against a local server that records requests, with a settings store in
// a temporary directory. DailyRecord queues a game in that store, the lb functions set the switch
// and the identity there, and pumping the client carries the game to the server. The tests then
// compare what the server saw with what the store still holds. The clock is the number handed to
// pump, so a wait between tries is tested without being sat through. The service configuration is
// shared by the process, so it is set before each test and reset after it.
const std::string kDate = "2027-01-02";
const std::string kGames = "/v1/daily/2027-01-02/games";

class LeaderboardTest : public ::testing::Test {
  protected:
    // The order of these members matters: the store is built from dir's path, so dir has to come
    // first. Destruction runs backwards, which ends the client before the store, the server and
    // the directory it works with.
    testing_support::TempDir dir;
    testing_support::TestServer server;
    eng::SettingsStore st{dir.path()};
    lb::Client client;

    // Points the configuration at the local server first. A test that wants another address calls
    // connectTo again before its first pump, so the client must take the address when it sends,
    // not when it is given its HTTP object.
    void SetUp() override {
        connectTo(server.url(""));
        client.useHttp(eng::net::HttpClient::make());
    }
    void TearDown() override { ServiceConfig::reset(); }

    // Replaces the whole configuration, not just the address: everything but the leaderboard's url
    // goes back to its default.
    void connectTo(const std::string& url) {
        ServiceConfig c;
        c.leaderboard.url = url;
        ServiceConfig::use(c);
    }
    // Queues a won game of two moves that ended at 2100 ms. No mode is passed, and such a game is
    // expected to go out as "classic".
    void keepGame(const std::string& date = kDate) {
        DailyRecord::keepPlayed(st, date, {R"([[1500,"tap",0,4],[1800,"tap",0,8]])", 2100, "won"});
    }
    // Pumps (at the time `now`) until nothing is on its way, at most a few seconds.
    void settle(double now = 0) {
        // 500 rounds with 10 ms of sleep make about five seconds. Each round pumps before it
        // looks, so a request that this very pump starts is waited for too.
        for (int k = 0; k < 500; ++k) {
            client.pump(st, now);
            // A post, a read and a board still loading are separate things in flight; leaving one
            // out would let a test look at the result too early.
            if (!client.sending() && !client.reading() && client.state() != lb::State::Loading)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // This marks the test as failed but does not stop it, so the checks after settle still run
        // and show the state the client got stuck in.
        ADD_FAILURE() << "the client did not settle";
    }
    // Looks only in the queue of the default mode; a Journey game has to be looked up with its
    // mode.
    bool queued(const std::string& date = kDate) {
        auto q = DailyRecord::queued(st);
        return std::find(q.begin(), q.end(), date) != q.end();
    }
};

}  // namespace

TEST_F(LeaderboardTest, NothingLeavesTheDeviceWhileOff) {
    // The server would accept the game, so an empty request list below can only come from the
    // switch being off.
    server.serve(kGames, {201, R"({"score": 10})", "application/json"});
    keepGame();
    EXPECT_FALSE(lb::on(st)) << "off by default";
    // Twenty pumps at the times 0 to 19 give the client ample chance to send if it ignored the
    // switch.
    for (int k = 0; k < 20; ++k)
        client.pump(st, k);
    client.requestTop(st, kDate, "classic");
    settle();
    EXPECT_EQ(client.state(), lb::State::Off);
    EXPECT_EQ(client.requestsMade(), 0);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_EQ(lb::device(st), "") << "no id before the opt-in";
    EXPECT_TRUE(queued()) << "the game is kept for when it is on";

    // Turning it on must itself make the device id and the nickname: both are checked before the
    // next pump.
    lb::setOn(st, true);
    ASSERT_TRUE(lb::validDevice(lb::device(st)));
    ASSERT_TRUE(lb::validNickname(lb::nickname(st)));
    client.pump(st, 100);
    settle(100);
    // A fatal check, since front() on an empty list of requests would be undefined.
    ASSERT_EQ(server.count(kGames), 1u);
    const json body = json::parse(server.seen().front().body);
    EXPECT_EQ(server.seen().front().contentType, "application/json");
    EXPECT_EQ(body["device"], lb::device(st));
    EXPECT_EQ(body["nickname"], lb::nickname(st));
    EXPECT_EQ(body["mode"], "classic");
    // Compared as parsed JSON, so spacing in the body does not matter, only the moves and their
    // order.
    EXPECT_EQ(body["log"], json::parse(R"([[1500,"tap",0,4],[1800,"tap",0,8]])"));
    EXPECT_EQ(body["end"], json::parse(R"({"ms": 2100, "outcome": "won"})"));
    EXPECT_FALSE(body.contains("score")) << "a score is never claimed";
    EXPECT_FALSE(queued());
    EXPECT_EQ(st.getInt(DailyRecord::key(kDate, "sent")), 1);
    // Sent once: more pumps send nothing more.
    for (int k = 0; k < 10; ++k)
        client.pump(st, 200 + k * 100);
    settle(2000);
    EXPECT_EQ(server.count(kGames), 1u);

    // Turned off again: nothing more goes, even a new day's game.
    lb::setOn(st, false);
    keepGame("2027-01-03");
    for (int k = 0; k < 10; ++k)
        client.pump(st, 3000 + k * 100);
    client.requestTop(st, kDate, "classic");
    EXPECT_EQ(client.state(), lb::State::Off);
    // Counts requests to every path, unlike count(kGames), so it also proves that neither
    // requestTop made while off reached the server.
    EXPECT_EQ(server.seen().size(), 1u);
}

// Each row is one answer and what must become of the queued game. 200 and 201 take it, while 422,
// 409 and 404 refuse it for good and leave their reason in the store. 503, 429 and 500 say nothing
// about the game itself, so it stays queued for another try.
TEST_F(LeaderboardTest, EachAnswerKeepsOrDropsTheGame) {
    struct Case {
        int status;
        std::string body;
        bool kept;
        std::string refused;  // the reason kept in the store
    } cases[] = {
        {201, R"({"score": 10})", false, ""},
        {200, R"({"score": 10, "stored": "before"})", false, ""},
        {422, R"({"error": "move 1: the pair does not join"})", false,
         "move 1: the pair does not join"},
        {409, R"({"error": "a second game of the day"})", false, "a second game of the day"},
        {404, R"({"error": "unknown date"})", false, "unknown date"},
        {503, R"({"error": "busy"})", true, ""},
        {429, R"({"error": "too many"})", true, ""},
        {500, "", true, ""},
    };
    lb::setOn(st, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // All rows share one store and one date, so the queue and the reason left by the row
        // before are emptied first.
        st.setString(DailyRecord::kQueue, "");
        st.setString(DailyRecord::key(kDate, "refused"), "");
        // A new client for each row, because a kept game leaves its client waiting and the next
        // row starts again at time 0.
        lb::Client fresh;
        fresh.useHttp(eng::net::HttpClient::make());
        server.serve(kGames, {c.status, c.body, "application/json"});
        // The server's count runs on through all rows, so each row measures from where it starts.
        const size_t before = server.count(kGames);
        keepGame();
        fresh.pump(st, 0);
        // The same wait as settle, written out because settle pumps the fixture's client and not
        // this one.
        for (int k = 0; k < 500 && fresh.sending(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            fresh.pump(st, 0);
        }
        EXPECT_EQ(server.count(kGames), before + 1);
        EXPECT_EQ(queued(), c.kept);
        EXPECT_EQ(st.getString(DailyRecord::key(kDate, "refused")), c.refused);
        if (!c.kept) continue;
        // Kept: not sent again at once, but after the wait, which a resting screen is
        // woken for.
        fresh.pump(st, 5);
        EXPECT_FALSE(fresh.sending());
        EXPECT_GT(fresh.retryIn(5), 0);
        // The next pump comes at time 31, and 31 - 5 = 26: a longer wait would make that pump too
        // early to send.
        EXPECT_LE(fresh.retryIn(5), 26);
        // The server recovers before the second try, so the game must now leave the queue after
        // exactly one more post.
        server.serve(kGames, {201, R"({"score": 10})", "application/json"});
        fresh.pump(st, 31);
        for (int k = 0; k < 500 && fresh.sending(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            fresh.pump(st, 31);
        }
        EXPECT_EQ(server.count(kGames), before + 2);
        EXPECT_FALSE(queued());
    }
}

TEST_F(LeaderboardTest, TurnedOnInTheStoreAloneTheGameStillGoesWithAnIdMade) {
    server.serve(kGames, {201, R"({"score": 10})", "application/json"});
    // Writes the switch straight into the store, past setOn, so no id has been made when the pump
    // finds the queued game. The client has to make one, and replace the bad nickname, before it
    // posts.
    st.setInt(lb::kOn, 1);
    st.setString(lb::kNickname, "x");  // not a name the server takes
    keepGame();
    client.pump(st, 0);
    settle();
    ASSERT_EQ(server.count(kGames), 1u);
    const json body = json::parse(server.seen().front().body);
    EXPECT_TRUE(lb::validDevice(body["device"].get<std::string>()));
    EXPECT_TRUE(lb::validNickname(body["nickname"].get<std::string>()));
    EXPECT_EQ(body["device"], lb::device(st)) << "the id is kept for the next days";
    EXPECT_FALSE(queued());
}

TEST_F(LeaderboardTest, AnUnreachableServerKeepsTheGameAndSaysSo) {
    // Port 1 on the loopback address normally has no listener, so the connection fails quickly
    // without leaving the machine.
    connectTo("http://127.0.0.1:1");
    lb::setOn(st, true);
    keepGame();
    client.pump(st, 0);
    settle();
    EXPECT_TRUE(queued());
    // The failed post only has to keep the game; the state shown to the player is checked after a
    // read of the board has failed as well.
    client.requestTop(st, kDate, "classic");
    settle();
    EXPECT_EQ(client.state(), lb::State::Unreachable);
}

TEST_F(LeaderboardTest, WithoutAServerTheBoardIsNotConnected) {
    connectTo("");
    lb::setOn(st, true);
    keepGame();
    client.pump(st, 0);
    // No settle is needed: without an address nothing is started, and the state must be right as
    // soon as requestTop returns.
    client.requestTop(st, kDate, "classic");
    EXPECT_EQ(client.state(), lb::State::NotConnected);
    EXPECT_EQ(client.requestsMade(), 0);
    EXPECT_TRUE(queued());
}

TEST_F(LeaderboardTest, TheTopAndTheStandingAreRead) {
    lb::setOn(st, true);
    // The second row lacks timeLeftMs and bestCombo and must still be listed. Its nickname holds a
    // right-to-left override, written as a JSON escape, which would turn round the text shown
    // after it.
    server.serve("/v1/daily/2027-01-02/top",
                 {200,
                  R"({"date":"2027-01-02","mode":"classic","games":3,"top":[
                      {"rank":1,"nickname":"Brave Otter","score":6300,"timeLeftMs":212100,"bestCombo":35},
                      {"rank":2,"nickname":"\u202eevil","score":900}],
                      "you":{"rank":2,"of":3,"score":900,"percentile":66.7}})",
                  "application/json"});
    // One requestTop for a day also reads the day before, here across the turn of the year.
    server.serve("/v1/daily/2027-01-01/top",
                 {200, R"({"games":1,"top":[{"rank":1,"nickname":"Zoë","score":10}],"you":null})",
                  "application/json"});
    client.requestTop(st, kDate, "classic");
    settle();
    ASSERT_EQ(client.state(), lb::State::Ready);
    const lb::Top& t = client.today();
    EXPECT_EQ(t.games, 3);
    ASSERT_EQ(t.top.size(), 2u);
    EXPECT_EQ(t.top[0].nickname, "Brave Otter");
    EXPECT_EQ(t.top[0].score, 6300);
    EXPECT_EQ(t.top[1].nickname, "?") << "a name the server should not have kept is not shown";
    ASSERT_TRUE(t.you);
    EXPECT_EQ(t.you->rank, 2);
    EXPECT_DOUBLE_EQ(t.you->percentile, 66.7);
    ASSERT_EQ(client.yesterday().top.size(), 1u);
    EXPECT_EQ(client.yesterday().top[0].nickname, "Zoë");
    // A null "you" in the reply becomes an empty optional, not a standing of zeros.
    EXPECT_FALSE(client.yesterday().you);
}

TEST(LeaderboardNames, NicknamesAndDevicesFollowTheServersRules) {
    // The names are rolled, so one good result would prove little; 200 of them are tried.
    for (int k = 0; k < 200; ++k)
        EXPECT_TRUE(lb::validNickname(lb::rollNickname()));
    // Two to 16 characters are allowed: "a" has one and the next text 17. The override's bytes
    // stand in a literal of their own because the hex escape would otherwise swallow the "ab"
    // after it. The last text is not valid UTF-8.
    for (const char* bad : {"", "a", "seventeen chars!!", "ab\ncd",
                            "\xE2\x80\xAE"
                            "ab",
                            "a\xff"})
        EXPECT_FALSE(lb::validNickname(bad)) << bad;
    for (const char* good : {"ab", "Zoë", "sixteen chars!!!"})
        EXPECT_TRUE(lb::validNickname(good)) << good;
    EXPECT_FALSE(lb::validDevice("short"));
    // The same 16 characters pass on the next line; with a slash added they do not.
    EXPECT_FALSE(lb::validDevice("0123456789abcdef/"));
    EXPECT_TRUE(lb::validDevice("0123456789abcdef"));
}

// The day's Classic and Journey games are two games: each goes with its own mode, and
// each answer is kept under its own mode's keys.
TEST_F(LeaderboardTest, EachModesGameGoesWithItsMode) {
    server.serve(kGames, {201, R"({"score": 10})", "application/json"});
    keepGame();
    DailyRecord::keepPlayed(st, kDate, {R"([[1600,"tap",1,4],[1900,"tap",1,8]])", 2200, "time"},
                            "journey");
    EXPECT_EQ(DailyRecord::queued(st, "journey"), std::vector<std::string>{kDate});
    lb::setOn(st, true);
    // Settle returns as soon as nothing is in flight, which may be after the first of the two
    // games; the second call gives the other its turn.
    settle(1);
    settle(1);
    ASSERT_EQ(server.count(kGames), 2u);
    // Keyed by mode because the order of the two posts is not fixed. Two posts with the same mode
    // would overwrite each other and fail the size check.
    std::map<std::string, json> sent;
    for (const auto& r : server.seen()) {
        json b = json::parse(r.body);
        sent[b["mode"].get<std::string>()] = b;
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent["classic"]["log"], json::parse(R"([[1500,"tap",0,4],[1800,"tap",0,8]])"));
    EXPECT_EQ(sent["journey"]["log"], json::parse(R"([[1600,"tap",1,4],[1900,"tap",1,8]])"));
    EXPECT_EQ(sent["journey"]["end"], json::parse(R"({"ms": 2200, "outcome": "time"})"));
    // A key made without a mode is Classic's, so the two marks must be separate entries in the
    // store.
    EXPECT_EQ(st.getInt(DailyRecord::key(kDate, "sent")), 1);
    EXPECT_EQ(st.getInt(DailyRecord::key(kDate, "sent", "journey")), 1);
    EXPECT_TRUE(DailyRecord::queuedGames(st).empty());

    // A refusal of the next day's Journey game is that game's alone.
    const std::string next = "2027-01-03";
    server.serve("/v1/daily/" + next + "/games",
                 {422, R"({"error": "move 3: a pair that does not join"})", "application/json"});
    DailyRecord::keepPlayed(st, next, {R"([[1500,"tap",0,4]])", 2000, "won"}, "journey");
    settle(2);
    EXPECT_EQ(st.getString(DailyRecord::key(next, "refused", "journey")),
              "move 3: a pair that does not join");
    // Checks that the key is absent, not just empty: the refusal must not have touched Classic's
    // entry at all.
    EXPECT_FALSE(st.hasKey(DailyRecord::key(next, "refused")));
    EXPECT_TRUE(DailyRecord::queuedGames(st).empty());
    EXPECT_FALSE(DailyRecord::played(st, next, "journey")) << "a refused game's moves are let go";
}
