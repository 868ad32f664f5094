// The leaderboard's HTTP/1.1 service on cpp-httplib:
//   GET  /healthz                    the database answers
//   GET  /v1/daily/{date}            the day's parameters of each mode
//   POST /v1/daily/{date}/games      a game: replayed, then stored with the score found
//   GET  /v1/daily/{date}/top?mode=&n=&device=   the top n, and the device's standing
// Every refusal is JSON {"error": "..."} with a status that tells its kind: 400 a
// malformed request, 404 an unknown date, 409 a second game of the day, 413 a body
// over 256 KB, 422 a game the rules do not allow, 429 too many requests, 503 busy or
// no database.
#pragma once
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/Limits.h"
#include "server/Replayer.h"
#include "server/Storage.h"

namespace server {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8787;
    int threads = 256;  // connections served at once, keep-alive ones included
    int replays = 0;    // replays at once; 0: one per processor
    int replayWaitMs = 2000;
    int timeoutSeconds = 5;  // each read or write of a request, and an idle connection
    double deviceBurst = 5, devicePerMinute = 10;      // games sent per device
    double addressBurst = 60, addressPerMinute = 600;  // requests per address
    size_t limiterKeys = 100000;
    // Peers whose X-Forwarded-For names the client (the balancer); no one else's is read.
    std::vector<std::string> trustedProxies;
    std::vector<std::string> corsOrigins;
    // Today's UTC day number (tests move it).
    std::function<int64_t()> today;
};

class LeaderboardServer {
  public:
    LeaderboardServer(Options options, Storage& storage, GameReplayer& replayer);
    ~LeaderboardServer();
    // Binds the address (port 0: any free one); false when it cannot.
    bool bind();
    int port() const { return port_; }
    // Serves until stop().
    void run();
    void stop();

  private:
    void routes();
    std::string client(const httplib::Request& q) const;
    bool dayAllowed(const std::string& date, httplib::Response& r) const;
    void params(const httplib::Request& q, httplib::Response& r);
    void submit(const httplib::Request& q, httplib::Response& r);
    void top(const httplib::Request& q, httplib::Response& r);

    Options o_;
    Storage& storage_;
    GameReplayer& replayer_;
    httplib::Server http_;
    RateLimiter devices_, addresses_;
    ReplaySlots slots_;
    int port_ = 0;
};

}  // namespace server
