// pairlink-server-load: many clients at once sending true games of today's deals to a
// running server, each game from a device of its own; prints the games accepted per
// second and the latency of the answers. A measuring tool, not a test.
//
//   pairlink-server-load --target HOST:PORT [--clients 200] [--seconds 10] [--label TEXT]
//                        [--rate GAMES_PER_S]   offered load, spread over the clients
//                                               (default: each sends as soon as answered)
//                        [--mode classic|journey|both]   the days' games sent (both: half
//                                               of each, Journey's slides replayed too)
//   pairlink-server-load --replays N     the cost of one replay of each mode, no server
//   pairlink-server-load --print MODE DATE   one won game of that day as its submission
//                                            (the fuzz target's seeds are made so)
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"

using namespace server;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", label = "server", only = "both";
    int port = 8787, clients = 200, seconds = 10, replays = 0;
    double rate = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--target") {
            size_t c = v.rfind(':');
            host = v.substr(0, c);
            port = std::atoi(v.c_str() + c + 1);
        } else if (a == "--clients") {
            clients = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--seconds") {
            seconds = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--label") {
            label = v;
        } else if (a == "--rate") {
            rate = std::atof(v.c_str());
        } else if (a == "--replays") {
            replays = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--mode") {
            only = v;
        } else if (a == "--print" && i + 2 < argc) {
            if (!knownMode(v) || !dayNumber(argv[i + 2])) {
                fprintf(stderr, "no day to print: %s %s\n", v.c_str(), argv[i + 2]);
                return 2;
            }
            const DailyParams p = dailyParams(argv[i + 2], v);
            printf("%s\n", submissionJson(p, autoplay(p), "0123456789abcdef", "Seed").c_str());
            return 0;
        }
    }
    std::vector<std::string> modes;
    for (const char* m : kModes)
        if (only == "both" || only == m) modes.push_back(m);
    if (modes.empty()) {
        fprintf(stderr, "unknown mode: %s\n", only.c_str());
        return 2;
    }
    const std::string date = dateOfDay(today());
    if (replays > 0) {
        for (const std::string& mode : modes) {
            const DailyParams p = dailyParams(date, mode);
            const GameLog log = autoplay(p);
            RulesReplayer r;
            r.replay(p, log);  // the day's deal, made once for all games of the day
            auto t0 = Clock::now();
            long score = 0;
            for (int k = 0; k < replays; ++k)
                score += r.replay(p, log).score;
            double us =
                std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / replays;
            printf("%s: replay of a won game (%zu moves): %.1f us on one thread (%ld)\n",
                   mode.c_str(), log.moves.size(), us, score / replays);
            auto d0 = Clock::now();
            RulesReplayer fresh;
            fresh.replay(p, log);
            printf("%s: the day's first replay, with its deal: %.1f us\n", mode.c_str(),
                   std::chrono::duration<double, std::micro>(Clock::now() - d0).count());
        }
        return 0;
    }
    // A few dozen true games of different paces for each mode; each is sent by many
    // devices, the modes taking turns.
    std::vector<DailyParams> days;
    std::vector<std::vector<GameLog>> logs;
    for (const std::string& mode : modes) {
        days.push_back(dailyParams(date, mode));
        logs.emplace_back();
        for (int k = 0; k < 40; ++k) {
            Pace pace;
            pace.pairGapMs = 600 + (k % 8) * 150;
            pace.breakEvery = k % 6;
            logs.back().push_back(autoplay(days.back(), pace));
        }
    }
    auto bodyOf = [&](int c, int n, const char* dev) {
        const size_t m = size_t(c + n) % days.size();
        const auto& games = logs[m];
        return submissionJson(days[m], games[size_t(c + n / 2) % games.size()], dev,
                              "load " + std::to_string(c));
    };
    const std::string path = "/v1/daily/" + date + "/games";
    // A run of its own: devices no earlier run has used.
    const long long run = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();

    std::atomic<long> accepted{0}, refused{0}, failed{0};
    std::mutex m;
    std::vector<double> latencies;
    std::atomic<bool> go{false}, measuring{false};
    const auto end = Clock::now() + std::chrono::seconds(seconds) + std::chrono::seconds(1);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client http(host, port);
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            http.set_read_timeout(30, 0);
            std::vector<double> mine;
            // The bodies are made before the clock runs.
            std::vector<std::string> bodies;
            for (int n = 0; n < 64; ++n) {
                char dev[64];
                snprintf(dev, sizeof dev, "load-%lld-%04d-%06d", run, c, n);
                bodies.push_back(bodyOf(c, n, dev));
            }
            while (!go)
                std::this_thread::yield();
            // At an offered rate each client sends on its own schedule, whatever the
            // answers' delay; the latency counts from the planned moment.
            const auto every = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(rate > 0 ? clients / rate : 0));
            auto planned = Clock::now() + every * c / clients;
            for (int n = 0; Clock::now() < end; ++n) {
                if (rate > 0) {
                    std::this_thread::sleep_until(planned);
                }
                std::string body;
                if (size_t(n) < bodies.size()) {
                    body = bodies[size_t(n)];
                } else {
                    char dev[64];
                    snprintf(dev, sizeof dev, "load-%lld-%04d-%06d", run, c, n);
                    body = bodyOf(c, n, dev);
                }
                auto t0 = rate > 0 ? planned : Clock::now();
                planned += every;
                auto r = http.Post(path.c_str(), body, "application/json");
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (r && r->status == 201) {
                    ++accepted;
                    if (measuring) mine.push_back(ms);
                } else if (r) {
                    if (refused++ == 0)
                        fprintf(stderr, "refused: %d %s\n", r->status, r->body.c_str());
                } else {
                    if (failed++ == 0)
                        fprintf(stderr, "failed: %s\n", httplib::to_string(r.error()).c_str());
                }
            }
            std::lock_guard<std::mutex> lock(m);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    // One second of warm-up (connections, the day's deal), then the measured run.
    go = true;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    measuring = true;
    long before = accepted;
    auto t0 = Clock::now();
    for (auto& t : threads)
        t.join();
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    long measured = accepted - before;
    std::sort(latencies.begin(), latencies.end());
    auto pct = [&](double q) {
        return latencies.empty() ? 0.0 : latencies[size_t(q * double(latencies.size() - 1))];
    };
    std::string offered = rate > 0 ? ", offered " + std::to_string(int(rate)) + "/s" : "";
    printf(
        "%s, %s games: %d clients%s, %.1f s: %.0f accepted games/s (%ld), p50 %.1f ms, p99 %.1f "
        "ms, refused %ld, failed %ld\n",
        label.c_str(), only.c_str(), clients, offered.c_str(), s, double(measured) / s,
        long(accepted), pct(0.5), pct(0.99), long(refused), long(failed));
    return failed > 0 || refused > 0 ? 1 : 0;
}
