// The HTTP service in this process on SQLite: the day's parameters, a true game stored
// and ranked, a second game of the device refused and the same one sent again found,
// and each refusal with its status and reason.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Server.h"
#include "tests/support/TempDir.h"

using namespace server;
using nlohmann::json;

namespace {

// Running fixes the server's day to this one. The dates written out in the tests (01-01 and 01-03
// accepted, 01-04 refused, the raw request of the slow client) are chosen around it and must move
// with it.
const char* kToday = "2027-01-02";

// A live server for one test: its database in a temporary folder, its run() on a thread, and a
// client already connected to its port. Requests cross a real socket, while the test can also look
// into the storage directly.
class Running {
  public:
    // The options are a copy, so port and today are set here without touching the caller's. A
    // replayer passed in is not owned and must outlive this object; null means the real rules.
    explicit Running(Options o = {}, GameReplayer* replayer = nullptr)
        : storage_(openSqlite(dir_.file("data"))) {
        // Port 0 lets the system pick a free one, so bind() has to come before port() is read for
        // the client below.
        o.port = 0;
        o.today = [] { return *dayNumber(kToday); };
        srv_ = std::make_unique<LeaderboardServer>(o, *storage_, replayer ? *replayer : replayer_);
        EXPECT_TRUE(srv_->bind());
        thread_ = std::thread([this] { srv_->run(); });
        client_ = std::make_unique<httplib::Client>("127.0.0.1", srv_->port());
        // Asks until the server answers, at most 200 times with 5 ms between. If it never does,
        // the constructor still returns and the test's own first request fails. These calls leave
        // the address limit untouched, which the limit tests rely on.
        for (int k = 0; k < 200 && !client_->Get("/healthz"); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // stop() makes run() return, and only then can join() finish. The join must come before the
    // members go: destroying a thread that is still joinable ends the whole program.
    ~Running() {
        srv_->stop();
        thread_.join();
    }
    httplib::Client& http() { return *client_; }
    Storage& storage() { return *storage_; }
    int port() const { return srv_->port(); }
    std::string file() const { return dir_.file("data/leaderboard.sqlite"); }

  private:
    // The order matters: storage_ is opened inside dir_, and srv_ is given storage_ and replayer_.
    // Destruction runs backwards, so the server goes before what it uses and the folder goes last.
    testing_support::TempDir dir_;
    std::unique_ptr<Storage> storage_;
    RulesReplayer replayer_;
    std::unique_ptr<LeaderboardServer> srv_;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

// Pads to ten digits, so device(1) is "device-0000000001". Different numbers give different
// devices, and any int fits the buffer.
std::string device(int n) {
    char buf[32];
    snprintf(buf, sizeof buf, "device-%010d", n);
    return buf;
}

// A game played through by autoplay for today's classic mode, whatever address it is later posted
// to. The same arguments must give the same game, as the resend check counts on it; another pace
// gives the same device a different game. An empty nick becomes "player n".
std::string trueGame(int n, const Pace& pace = {}, const std::string& nick = "") {
    DailyParams p = dailyParams(kToday, "classic");
    return submissionJson(p, autoplay(p, pace), device(n),
                          nick.empty() ? "player " + std::to_string(n) : nick);
}

// Never throws: a request that failed gives null, and a body that is not JSON gives a discarded
// value, on which is_object() and contains() are false.
json body(const httplib::Result& r) {
    return r ? json::parse(r->body, nullptr, false) : json();
}

}  // namespace

TEST(ServerTest, TheDaysParametersAndHealth) {
    Running s;
    auto h = s.http().Get("/healthz");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->status, 200);
    auto r = s.http().Get(std::string("/v1/daily/") + kToday);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    json j = body(r);
    EXPECT_EQ(j["rules"], kRulesVersion);
    // The seed is sent as a decimal string, not as a JSON number.
    EXPECT_EQ(j["modes"]["classic"]["seed"], std::to_string(dailySeed(kToday, "classic", 1)));
    EXPECT_EQ(j["modes"]["classic"]["kinds"], 18);
    EXPECT_EQ(j["modes"]["journey"]["verified"], true);
    EXPECT_EQ(s.http().Get("/v1/daily/2027-01-03")->status, 200) << "tomorrow is a day away";
    EXPECT_EQ(s.http().Get("/v1/daily/2027-01-01")->status, 200) << "yesterday too";
}

TEST(ServerTest, AGameIsStoredWithTheScoreTheServerFound) {
    Running s;
    std::string path = std::string("/v1/daily/") + kToday;
    auto r = s.http().Post(path + "/games", trueGame(1), "application/json");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 201) << r->body;
    // The score of the default pace under the current rules. A change to autoplay or to the
    // scoring moves this figure and the ones in the ranking below.
    EXPECT_EQ(body(r)["score"], 6300);
    // The answer came after the commit: the game is in the database now.
    EXPECT_TRUE(s.storage().find(kToday, "classic", device(1)));

    // The same game again (its answer was lost): found, not stored twice.
    auto again = s.http().Post(path + "/games", trueGame(1), "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(body(again)["stored"], "before");
    // Another game of that device: refused, and the first stays.
    auto other = s.http().Post(path + "/games", trueGame(1, {1500, 300, 4800, 0}), "text/plain");
    // This one was sent as text/plain and still gets as far as the check for an earlier game, so
    // the content type does not decide whether a body is read.
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 409);
    EXPECT_NE(body(other)["error"].get<std::string>().find("already has a scored game"),
              std::string::npos);

    ASSERT_EQ(s.http()
                  .Post(path + "/games", trueGame(2, {1500, 300, 4800, 0}), "application/json")
                  ->status,
              201);
    ASSERT_EQ(s.http()
                  .Post(path + "/games", trueGame(3, {1500, 300, 900, 5}), "application/json")
                  ->status,
              201);
    // Three games are stored: 6300 for device 1, 1010 for device 3 and 350 for device 2. With n=2
    // the list ends before device 2, yet "you" must still report it.
    auto top = s.http().Get(path + "/top?mode=classic&n=2&device=" + device(2));
    ASSERT_TRUE(top);
    ASSERT_EQ(top->status, 200) << top->body;
    json t = body(top);
    ASSERT_EQ(t["top"].size(), 2u);
    EXPECT_EQ(t["top"][0]["nickname"], "player 1");
    EXPECT_EQ(t["top"][0]["score"], 6300);
    EXPECT_EQ(t["top"][1]["score"], 1010);
    EXPECT_EQ(t["you"]["rank"], 3);
    EXPECT_EQ(t["you"]["of"], 3);
    EXPECT_EQ(t["you"]["score"], 350);
    // Last of three is one third, sent rounded to one decimal: an unrounded 33.333 would fail this
    // comparison.
    EXPECT_DOUBLE_EQ(t["you"]["percentile"].get<double>(), 33.3);
    EXPECT_EQ(t["games"], 3);
    EXPECT_TRUE(body(s.http().Get(path + "/top?mode=classic"))["you"].is_null());

    // No address is kept with a game: not in the database file, nor in its log.
    std::string bytes;
    // The server still has the database open, so fresh commits may be only in SQLite's write-ahead
    // log. A file that does not exist adds nothing.
    for (const char* f : {"", "-wal"}) {
        std::ifstream in(s.file() + f, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), {});
    }
    // Gives the next check its meaning: if nothing had been read, the address would be missing for
    // the wrong reason.
    EXPECT_NE(bytes.find(device(1)), std::string::npos) << "the games are in these files";
    EXPECT_EQ(bytes.find("127.0.0.1"), std::string::npos);
}

TEST(ServerTest, RefusalsSayWhy) {
    Running s;
    std::string path = std::string("/v1/daily/") + kToday;
    std::string forged = trueGame(9);
    // The 15 characters replaced are exactly "outcome":"won" with its quotes, written without a
    // space after the colon. If the text is not found, replace() throws and the test fails here.
    forged.replace(forged.find("\"outcome\":\"won\""), 15, "\"outcome\":\"time\"");
    std::string nick = trueGame(10, {}, "x");
    std::string wrongRules = trueGame(11);
    wrongRules.replace(wrongRules.find("\"rules\":1"), 9, "\"rules\":7");
    // Each game below has a device number of its own, so no row meets another's limit or stored
    // game. The reason is only a part of the error text that must appear.
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        int status;
        const char* reason;
    } cases[] = {
        {"an unknown date", "/v1/daily/2027-02-30/games", trueGame(4), 404, "unknown date"},
        {"a date two days away", "/v1/daily/2027-01-04/games", trueGame(5), 404,
         "more than a day from the server's (2027-01-02)"},
        {"a body over 256 KB", path + "/games", std::string(300 * 1024, ' '), 413, "256 KB"},
        {"invalid JSON", path + "/games", "{", 400, "invalid JSON"},
        {"deep nesting", path + "/games", std::string(5000, '['), 400, "nested too deep"},
        {"a date unlike its address", "/v1/daily/2027-01-03/games", trueGame(6), 400,
         "not the one of its address"},
        {"a log the rules refuse", path + "/games", forged, 422, "the log says time"},
        {"a nickname of one letter", path + "/games", nick, 400, "2 to 16 printable"},
        {"other rules", path + "/games", wrongRules, 422, "rules version 7"},
    };
    for (const auto& c : cases) {
        auto r = s.http().Post(c.path, c.body, "application/json");
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, c.status) << c.name << ": " << r->body;
        json j = body(r);
        // Checked before j["error"] is read, since indexing by key throws on a value that is
        // neither an object nor null.
        ASSERT_TRUE(j.is_object() && j.contains("error")) << c.name << ": " << r->body;
        EXPECT_NE(j["error"].get<std::string>().find(c.reason), std::string::npos)
            << c.name << ": " << r->body;
    }
    EXPECT_EQ(s.storage().count(kToday, "classic"), 0);
    // 0 and 101 lie just outside the accepted range of n. The bytes FF FE are not valid UTF-8, and
    // dumping them into a JSON error would throw by default, so the answer must still be a proper
    // 404.
    struct Get {
        std::string path;
        int status;
    } gets[] = {{path + "/top?mode=chess", 400},     {path + "/top?n=0", 400},
                {path + "/top?n=101", 400},          {path + "/top?n=abc", 400},
                {path + "/top?device=..%2F..", 400}, {"/v1/daily/yesterday", 404},
                {"/v1/daily/%FF%FE%00", 404},        {"/nowhere", 404}};
    for (const auto& g : gets) {
        auto r = s.http().Get(g.path);
        ASSERT_TRUE(r) << g.path;
        EXPECT_EQ(r->status, g.status) << g.path << ": " << r->body;
        EXPECT_TRUE(body(r).contains("error")) << g.path << ": " << r->body;
    }
}

// The bursts decide everything here: at one a minute, hardly anything comes back while the test
// runs, so the order and number of requests matter.
TEST(ServerTest, LimitsPerDeviceAndAddress) {
    Options o;
    o.deviceBurst = 2;
    o.devicePerMinute = 1;
    o.addressBurst = 6;
    o.addressPerMinute = 1;
    Running s(o);
    std::string path = std::string("/v1/daily/") + kToday;
    // The device's third game in a row is refused before any replay (a forged one here).
    std::string bad = trueGame(1);
    bad.replace(bad.find("\"outcome\":\"won\""), 15, "\"outcome\":\"time\"");
    // A refused game spends the device's allowance too: two answers of 422 use up the burst of 2,
    // and the third gets 429.
    EXPECT_EQ(s.http().Post(path + "/games", bad, "application/json")->status, 422);
    EXPECT_EQ(s.http().Post(path + "/games", bad, "application/json")->status, 422);
    auto third = s.http().Post(path + "/games", bad, "application/json");
    EXPECT_EQ(third->status, 429);
    EXPECT_NE(third->body.find("this device"), std::string::npos);
    // The address has spent 3 of its 6; health checks do not count.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.http().Get("/healthz")->status, 200);
    // Requests four, five and six of the address; the one after them is the seventh and is
    // refused.
    EXPECT_EQ(s.http().Get(path)->status, 200);
    EXPECT_EQ(s.http().Get(path)->status, 200);
    EXPECT_EQ(s.http().Get(path)->status, 200);
    auto r = s.http().Get(path);
    EXPECT_EQ(r->status, 429);
    EXPECT_NE(r->body.find("this address"), std::string::npos);
    EXPECT_TRUE(r->has_header("Retry-After"));
}

TEST(ServerTest, CorsOnlyForTheConfiguredOrigins) {
    Options o;
    o.corsOrigins = {"https://play.example"};
    Running s(o);
    std::string path = std::string("/v1/daily/") + kToday;
    auto ok = s.http().Get(path, {{"Origin", "https://play.example"}});
    EXPECT_EQ(ok->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
    auto other = s.http().Get(path, {{"Origin", "https://evil.example"}});
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
    // Options here is the client's method for the OPTIONS verb, the preflight a browser sends
    // before such a POST, not the settings struct above.
    auto pre = s.http().Options(
        (path + "/games").c_str(),
        {{"Origin", "https://play.example"}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->status, 204);
    EXPECT_NE(pre->get_header_value("Access-Control-Allow-Methods").find("POST"),
              std::string::npos);
    EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
}

namespace {

// A replayer that holds every replay until it is let go, to fill the replay slots.
class HeldReplayer : public GameReplayer {
  public:
    // Passed straight on, so a request is held only once it reaches its replay.
    DailyParams paramsFor(const std::string& d, const std::string& m) override {
        return inner_.paramsFor(d, m);
    }
    // Counts itself, wakes waitHeld() and sleeps until open(). The wait gives up m_, so other
    // calls can get in meanwhile. The lock is held again during the inner replay, so released
    // replays run one after another.
    Verdict replay(const DailyParams& p, const GameLog& log) override {
        std::unique_lock<std::mutex> lock(m_);
        ++held_;
        cv_.notify_all();
        cv_.wait(lock, [&] { return open_; });
        return inner_.replay(p, log);
    }
    // Returns once n replays have begun. held_ never goes down, so this counts arrivals, not those
    // still waiting, and it blocks for good if fewer come.
    void waitHeld(int n) {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return held_ >= n; });
    }
    // Lets go of the held replays and of all later ones, as open_ is never set back.
    void open() {
        std::lock_guard<std::mutex> lock(m_);
        open_ = true;
        cv_.notify_all();
    }

  private:
    RulesReplayer inner_;
    std::mutex m_;
    std::condition_variable cv_;
    int held_ = 0;
    bool open_ = false;
};

}  // namespace

TEST(ServerTest, ReplaysAtOnceAreCapped) {
    // Declared before the server, so it is destroyed after it.
    HeldReplayer held;
    Options o;
    o.replays = 1;
    o.replayWaitMs = 100;
    Running s(o, &held);
    std::string path = std::string("/v1/daily/") + kToday + "/games";
    // Has a client of its own, because this request stays unanswered until open() while the second
    // one goes out through s.http().
    std::thread first([&] {
        httplib::Client c("127.0.0.1", s.port());
        auto r = c.Post(path.c_str(), trueGame(1), "application/json");
        EXPECT_TRUE(r && r->status == 201);
    });
    // Makes sure the only slot is taken. Otherwise the second game could get there first and be
    // held itself, with open() waiting for its answer.
    held.waitHeld(1);
    auto second = s.http().Post(path.c_str(), trueGame(2), "application/json");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 503);
    EXPECT_NE(second->body.find("busy"), std::string::npos);
    EXPECT_TRUE(second->has_header("Retry-After"));
    held.open();
    first.join();
    // 201 and not 200: the 503 stored nothing, and the slot is free again.
    EXPECT_EQ(s.http().Post(path.c_str(), trueGame(2), "application/json")->status, 201);
}

TEST(ServerTest, ASlowClientIsCutOff) {
    Options o;
    o.timeoutSeconds = 1;
    Running s(o);
    // Half a request, then nothing: the server closes the connection after its timeout.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(s.port()));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Stops inside a header name, so the server keeps waiting for the rest. The send leaves out
    // the string's closing zero byte.
    const char half[] = "POST /v1/daily/2027-01-02/games HTTP/1.1\r\nHost: x\r\nContent-Le";
    ASSERT_GT(send(fd, half, sizeof half - 1, 0), 0);
    // A limit on our side, so the test ends even if the server never closes. It is well above the
    // server's 1 second, and the 4 second check below tells the two apart.
    timeval wait{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    auto t0 = std::chrono::steady_clock::now();
    char buf[512];
    std::string got;
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;)
        got.append(buf, size_t(n));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    close(fd);
    // Closed, with at most a refusal of the request it never finished.
    EXPECT_TRUE(got.empty() || got.rfind("HTTP/1.1 4", 0) == 0) << got;
    EXPECT_LT(took, 4.0) << "closed by the server's timeout, not the test's";
}

TEST(ServerTest, BehindTheBalancerOnlyTheAddressItSawCounts) {
    Options o;
    o.addressBurst = 2;
    o.addressPerMinute = 1;
    // The test's client connects from this address, so it plays the balancer and its
    // X-Forwarded-For is believed.
    o.trustedProxies = {"127.0.0.1"};
    Running s(o);
    std::string path = std::string("/v1/daily/") + kToday;
    // What haproxy sends for a client that made up its own X-Forwarded-For: the client's
    // header first, then the balancer's.
    auto from = [&](const std::string& claimed, const std::string& seen) {
        // Headers keeps both entries of the same name, where a plain map would hold one.
        httplib::Headers h = {{"X-Forwarded-For", claimed}, {"X-Forwarded-For", seen}};
        return s.http().Get(path.c_str(), h)->status;
    };
    EXPECT_EQ(from("9.9.9.1", "5.5.5.5"), 200);
    EXPECT_EQ(from("9.9.9.2", "5.5.5.5"), 200);
    EXPECT_EQ(from("9.9.9.3", "5.5.5.5"), 429) << "a made-up address does not buy requests";
    EXPECT_EQ(from("9.9.9.3", "6.6.6.6"), 200) << "another client behind the balancer";
    // One header, the balancer's address appended to the client's list.
    httplib::Headers one = {{"X-Forwarded-For", "1.2.3.4, 6.6.6.6"}};
    EXPECT_EQ(s.http().Get(path.c_str(), one)->status, 200);
    EXPECT_EQ(s.http().Get(path.c_str(), one)->status, 429);
}
