// The server as it runs for real, in its own processes: two of them on one PostgreSQL
// behind haproxy rank the same under concurrent submissions, and a server killed with
// SIGKILL in the middle of a load has lost no game it answered 201 and stored none twice
// (on PostgreSQL and on SQLite).
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Storage.h"
#include "tests/server/Services.h"
#include "tests/support/TempDir.h"

using namespace server;
using namespace server_testing;
using nlohmann::json;

namespace {

const std::vector<std::string> kOpenLimits = {"--device-rate", "100000",        "--address-rate",
                                              "10000000",      "--trust-proxy", "127.0.0.1"};

std::string today_() {
    return dateOfDay(server::today());
}

std::string device(int thread, int n) {
    char buf[40];
    snprintf(buf, sizeof buf, "dev-%03d-%08d", thread, n);
    return buf;
}

// The k-th true game: paces that give a spread of scores and times.
GameLog game(const DailyParams& p, int k) {
    Pace pace;
    pace.pairGapMs = 700 + (k % 7) * 100;
    pace.breakEvery = k % 5;
    return autoplay(p, pace);
}

json top(int port, const std::string& date, int n) {
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get(("/v1/daily/" + date + "/top?mode=classic&n=" + std::to_string(n)).c_str());
    if (!r || r->status != 200) return json();
    return json::parse(r->body)["top"];
}

}  // namespace

TEST(ClusterTest, TwoServersBehindHaproxyRankTheSame) {
    TestPostgres pg;
    ASSERT_FALSE(pg.url.empty());
    std::vector<std::string> args = {"--postgres", pg.url, "--pool", "8"};
    args.insert(args.end(), kOpenLimits.begin(), kOpenLimits.end());
    ServerProcess a(args), b(args);
    ASSERT_GT(a.port, 0);
    ASSERT_GT(b.port, 0);
    TestHaproxy proxy({a.port, b.port});
    ASSERT_GT(proxy.port, 0);

    const std::string date = today_();
    const DailyParams p = dailyParams(date, "classic");
    RulesReplayer local;
    constexpr int kThreads = 8, kEach = 6;
    std::atomic<int> created{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            httplib::Client c("127.0.0.1", proxy.port);
            for (int n = 0; n < kEach; ++n) {
                GameLog log = game(p, t * kEach + n);
                auto r =
                    c.Post(("/v1/daily/" + date + "/games").c_str(),
                           submissionJson(p, log, device(t, n), "p" + std::to_string(t * 100 + n)),
                           "application/json");
                if (r && r->status == 201 &&
                    json::parse(r->body)["score"] == local.replay(p, log).score)
                    ++created;
                else
                    ++wrong;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(created, kThreads * kEach);
    EXPECT_EQ(wrong, 0);

    json viaA = top(a.port, date, 100), viaB = top(b.port, date, 100),
         viaProxy = top(proxy.port, date, 100);
    ASSERT_EQ(viaA.size(), size_t(kThreads * kEach));
    EXPECT_EQ(viaA, viaB);
    EXPECT_EQ(viaA, viaProxy);
    for (size_t k = 1; k < viaA.size(); ++k) {
        auto key = [](const json& g) {
            return std::make_pair(g["score"].get<int>(), g["timeLeftMs"].get<int64_t>());
        };
        EXPECT_GE(key(viaA[k - 1]), key(viaA[k])) << k;
    }
    EXPECT_EQ(a.stop(), 0) << "a clean stop on SIGTERM";
    EXPECT_EQ(b.stop(), 0);
}

namespace {

// Loads a server with games of distinct devices, the day's Classic and Journey from
// alternate threads, kills it with SIGKILL once `before` games were answered, starts it
// again on the same database, sends again every game that had no answer, and checks the
// database.
void killDuringLoad(const std::vector<std::string>& args,
                    const std::function<std::unique_ptr<Storage>()>& open) {
    std::vector<std::string> all = args;
    all.insert(all.end(), kOpenLimits.begin(), kOpenLimits.end());
    auto srv = std::make_unique<ServerProcess>(all);
    ASSERT_GT(srv->port, 0);
    const std::string date = today_();
    const DailyParams days[] = {dailyParams(date, "classic"), dailyParams(date, "journey")};

    struct Sent {
        std::string mode, device, body;
    };
    constexpr int kThreads = 12;
    std::mutex m;
    std::vector<Sent> answered;    // 201
    std::vector<Sent> unanswered;  // no answer at all
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    int port = srv->port;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const DailyParams& p = days[t % 2];
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(5, 0);
            for (int n = 0; !stop; ++n) {
                Sent sent{p.mode, device(t, n), ""};
                sent.body = submissionJson(p, game(p, n), sent.device, "k" + std::to_string(t));
                auto r =
                    c.Post(("/v1/daily/" + date + "/games").c_str(), sent.body, "application/json");
                std::lock_guard<std::mutex> lock(m);
                if (r && r->status == 201) {
                    answered.push_back(std::move(sent));
                    ++done;
                } else if (!r) {
                    unanswered.push_back(std::move(sent));
                    if (unanswered.size() > 200) stop = true;  // the server is gone
                } else {
                    ADD_FAILURE() << r->status << " " << r->body;
                    stop = true;
                }
            }
        });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (done < 60 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(done, 60) << "the load never reached 60 games";
    srv->killNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
    for (auto& t : threads)
        t.join();

    srv = std::make_unique<ServerProcess>(all);
    ASSERT_GT(srv->port, 0);
    httplib::Client c("127.0.0.1", srv->port);
    std::map<std::string, int64_t> expected;
    for (const auto& sent : answered)
        ++expected[sent.mode];
    for (const auto& sent : unanswered) {
        auto r = c.Post(("/v1/daily/" + date + "/games").c_str(), sent.body, "application/json");
        ASSERT_TRUE(r);
        // Stored before the kill (the answer was lost) or not at all: never refused.
        EXPECT_TRUE(r->status == 201 ||
                    (r->status == 200 && r->body.find("before") != std::string::npos))
            << r->status << " " << r->body;
        ++expected[sent.mode];
    }
    srv->stop();
    auto s = open();
    for (const auto& sent : answered)
        EXPECT_TRUE(s->find(date, sent.mode, sent.device)) << "lost: " << sent.device;
    for (const auto& [mode, n] : expected)
        EXPECT_EQ(s->count(date, mode), n) << mode << ", each game once: " << answered.size()
                                           << " answered, " << unanswered.size() << " sent again";
    EXPECT_EQ(expected.size(), 2u) << "both days' games went through the kill";
    EXPECT_GE(answered.size(), 60u);
    EXPECT_GT(unanswered.size(), 0u) << "the kill caught games on their way";
}

}  // namespace

TEST(ClusterTest, KillDuringLoadLosesNoAnsweredGamePostgres) {
    TestPostgres pg;
    ASSERT_FALSE(pg.url.empty());
    killDuringLoad({"--postgres", pg.url}, [&] { return openPostgres(pg.url, 1); });
}

TEST(ClusterTest, KillDuringLoadLosesNoAnsweredGameSqlite) {
    testing_support::TempDir dir;
    std::string data = dir.file("data");
    killDuringLoad({"--data", data}, [&] { return openSqlite(data); });
}

TEST(ClusterTest, TheScriptBuildsAndServesInTheForeground) {
    // scripts/server.sh as a person runs it: it builds (here into a folder of the test
    // build, so a second run only checks), says where it listens once it accepts, serves
    // the day, and stops on SIGTERM.
    testing_support::TempDir dir;
    int port = freePort();
    setenv("BUILD", PAIRLINK_SERVER_SCRIPT_BUILD, 1);
    Child script({"/bin/sh", std::string(PAIRLINK_SOURCE_DIR) + "/scripts/server.sh", "--listen",
                  "127.0.0.1:" + std::to_string(port), "--data", dir.file("data")},
                 true);
    unsetenv("BUILD");
    EXPECT_EQ(script.line(), "listening on 127.0.0.1:" + std::to_string(port));
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get(("/v1/daily/" + today_()).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/leaderboard.sqlite")));
    EXPECT_EQ(script.kill(SIGTERM), 0);
}
