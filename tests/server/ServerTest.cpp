// The HTTP service in this process on SQLite: the day's parameters, a true game stored
// and ranked, a second game of the device refused and the same one sent again found,
// and each refusal with its status and reason.
#include <gtest/gtest.h>
#include <httplib.h>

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

const char* kToday = "2027-01-02";

class Running {
  public:
    explicit Running(Options o = {}) : storage_(openSqlite(dir_.file("data"))) {
        o.port = 0;
        o.today = [] { return *dayNumber(kToday); };
        srv_ = std::make_unique<LeaderboardServer>(o, *storage_, replayer_);
        EXPECT_TRUE(srv_->bind());
        thread_ = std::thread([this] { srv_->run(); });
        client_ = std::make_unique<httplib::Client>("127.0.0.1", srv_->port());
        for (int k = 0; k < 200 && !client_->Get("/healthz"); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~Running() {
        srv_->stop();
        thread_.join();
    }
    httplib::Client& http() { return *client_; }
    Storage& storage() { return *storage_; }

  private:
    testing_support::TempDir dir_;
    std::unique_ptr<Storage> storage_;
    RulesReplayer replayer_;
    std::unique_ptr<LeaderboardServer> srv_;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

std::string device(int n) {
    char buf[32];
    snprintf(buf, sizeof buf, "device-%010d", n);
    return buf;
}

std::string trueGame(int n, const Pace& pace = {}, const std::string& nick = "") {
    DailyParams p = dailyParams(kToday, "classic");
    return submissionJson(p, autoplay(p, pace), device(n),
                          nick.empty() ? "player " + std::to_string(n) : nick);
}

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
    EXPECT_EQ(j["modes"]["classic"]["seed"], std::to_string(dailySeed(kToday, "classic", 1)));
    EXPECT_EQ(j["modes"]["classic"]["kinds"], 18);
    EXPECT_EQ(j["modes"]["journey"]["verified"], false);
    EXPECT_EQ(s.http().Get("/v1/daily/2027-01-03")->status, 200) << "tomorrow is a day away";
    EXPECT_EQ(s.http().Get("/v1/daily/2027-01-01")->status, 200) << "yesterday too";
}

TEST(ServerTest, AGameIsStoredWithTheScoreTheServerFound) {
    Running s;
    std::string path = std::string("/v1/daily/") + kToday;
    auto r = s.http().Post(path + "/games", trueGame(1), "application/json");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 201) << r->body;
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
    EXPECT_DOUBLE_EQ(t["you"]["percentile"].get<double>(), 33.3);
    EXPECT_EQ(t["games"], 3);
    EXPECT_TRUE(body(s.http().Get(path + "/top?mode=classic"))["you"].is_null());
}

TEST(ServerTest, RefusalsSayWhy) {
    Running s;
    std::string path = std::string("/v1/daily/") + kToday;
    std::string forged = trueGame(9);
    forged.replace(forged.find("\"outcome\":\"won\""), 15, "\"outcome\":\"time\"");
    std::string nick = trueGame(10, {}, "x");
    std::string wrongRules = trueGame(11);
    wrongRules.replace(wrongRules.find("\"rules\":1"), 9, "\"rules\":7");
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
        ASSERT_TRUE(j.is_object() && j.contains("error")) << c.name << ": " << r->body;
        EXPECT_NE(j["error"].get<std::string>().find(c.reason), std::string::npos)
            << c.name << ": " << r->body;
    }
    EXPECT_EQ(s.storage().count(kToday, "classic"), 0);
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
    EXPECT_EQ(s.http().Post(path + "/games", bad, "application/json")->status, 422);
    EXPECT_EQ(s.http().Post(path + "/games", bad, "application/json")->status, 422);
    auto third = s.http().Post(path + "/games", bad, "application/json");
    EXPECT_EQ(third->status, 429);
    EXPECT_NE(third->body.find("this device"), std::string::npos);
    // The address has spent 3 of its 6; health checks do not count.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.http().Get("/healthz")->status, 200);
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
    auto pre = s.http().Options(
        (path + "/games").c_str(),
        {{"Origin", "https://play.example"}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->status, 204);
    EXPECT_NE(pre->get_header_value("Access-Control-Allow-Methods").find("POST"),
              std::string::npos);
    EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
}
