/*
 * Serves the daily leaderboard over HTTP: it hands out a day's parameters, takes in finished games
 * as move logs and lists the best ones. routes() connects the paths to params(), submit() and
 * top(), which first check the date. A submitted game is parsed, rate-limited and replayed, and
 * what the replay computed is stored, not a result named by the client. bind() must succeed before
 * run(), and stop() ends run(). Handlers run on httplib's worker threads, which share the storage,
 * the replayer, the limiters and the replay slots.
 */
#include "server/Server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <algorithm>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/DailyDeal.h"
#include "server/Submission.h"

namespace server {

using nlohmann::json;

namespace {

void answer(httplib::Response& r, int status, const json& body) {
    r.status = status;
    // dump() throws on a string that is not valid UTF-8, so text from a request has to be checked
    // or cleaned before it gets here.
    r.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& r, int status, const std::string& why) {
    answer(r, status, json{{"error", why}});
}

// Used for a fresh insert and for a repeated one, so a client that lost its answer gets the same
// fields again. The device id, the build and the log are left out.
json verdictJson(const StoredGame& g) {
    return json{{"date", g.date},
                {"mode", g.mode},
                {"nickname", g.nickname},
                {"score", g.score},
                {"timeLeftMs", g.timeLeftMs},
                {"bonusesUsed", g.bonusesUsed},
                {"bestCombo", g.bestCombo},
                {"outcome", g.outcome}};
}

// The log as stored: the moves and the end, in one spelling whatever the client's.
std::string canonicalLog(const GameLog& log) {
    // A tap at 1200 ms on row 2, column 3 becomes [1200,"tap",2,3]. alreadyPlayed() compares the
    // result byte for byte with the stored log, so after a change of spelling here a resent older
    // game would no longer match and would get 409.
    json moves = json::array();
    for (const Move& m : log.moves) {
        switch (m.kind) {
            case Move::Kind::Tap:
                moves.push_back({m.ms, "tap", m.row, m.col});
                break;
            case Move::Kind::Undo:
                moves.push_back({m.ms, "undo"});
                break;
            case Move::Kind::Bonus: {
                // Indexed by the value of Move::BonusKind, so the names must stay in the order of
                // that enum.
                static const char* kNames[] = {"hint", "bomb", "time", "shuffle"};
                moves.push_back({m.ms, kNames[int(m.bonus)]});
                break;
            }
        }
    }
    return json{{"log", moves}, {"end", {{"ms", log.endMs}, {"outcome", outcomeName(log.outcome)}}}}
        .dump();
}

// A game of this device for that day and mode is stored already: the same game sent
// again (its answer was lost) gets the stored result; another game is refused.
void alreadyPlayed(httplib::Response& r, const std::optional<StoredGame>& stored,
                   const std::string& log) {
    // A lookup that found nothing is answered with 409 as well.
    if (stored && stored->log == log) {
        json body = verdictJson(*stored);
        body["stored"] = "before";
        answer(r, 200, body);
    } else {
        refuse(r, 409, "this device already has a scored game of this day and mode");
    }
}

}  // namespace

// options is moved into o_, so everything after it reads o_, which must therefore be initialised
// first. Without a positive replays setting there is one slot per hardware thread, and at least
// one, since hardware_concurrency() may return 0.
LeaderboardServer::LeaderboardServer(Options options, Storage& storage, GameReplayer& replayer)
    : o_(std::move(options)),
      storage_(storage),
      replayer_(replayer),
      devices_(o_.deviceBurst, o_.devicePerMinute, o_.limiterKeys),
      addresses_(o_.addressBurst, o_.addressPerMinute, o_.limiterKeys),
      slots_(o_.replays > 0 ? o_.replays : int(std::max(1u, std::thread::hardware_concurrency()))) {
    // dayAllowed() calls o_.today unchecked, so the default has to be in place before requests
    // arrive.
    if (!o_.today) o_.today = [] { return server::today(); };
    routes();
}

// The handlers hold this, so a thread still inside run() must have returned before the object goes
// away.
LeaderboardServer::~LeaderboardServer() {
    stop();
}

// Must succeed before run(). With port 0 the system picks a port and port_ takes its number.
bool LeaderboardServer::bind() {
    // httplib listens with a backlog of 5: a burst of new clients would see refused or
    // retried connections. The listening socket is kept so its backlog can be raised.
    // Its default SO_REUSEPORT would let a second server take the same port unnoticed;
    // SO_REUSEADDR alone makes that an error.
    // TCP_NODELAY, which accepted sockets inherit: an answer written in two pieces would
    // otherwise wait for the client's delayed acknowledgement (40 ms).
    int listening = -1;
    // httplib calls this while it creates the socket in the bind calls below, which is how the
    // descriptor gets out.
    http_.set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        listening = sock;
    });
    bool ok = false;
    if (o_.port == 0) {
        port_ = http_.bind_to_any_port(o_.host);
        ok = port_ > 0;
    } else {
        port_ = o_.port;
        ok = http_.bind_to_port(o_.host, o_.port);
    }
    // Replaces the callback above, which refers to the local variable listening and must not
    // outlive this function.
    http_.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Calling listen() again on a listening socket only changes its backlog; the system may cap
    // the number.
    if (ok && listening >= 0) ::listen(listening, 4096);
    return ok;
}

void LeaderboardServer::run() {
    http_.listen_after_bind();
}

void LeaderboardServer::stop() {
    http_.stop();
}

std::string LeaderboardServer::client(const httplib::Request& q) const {
    const auto& t = o_.trustedProxies;
    size_t headers = q.get_header_value_count("X-Forwarded-For");
    // The header counts only when the direct peer is a listed proxy; from others it is ignored.
    // The test for headers > 0 also keeps headers - 1 from wrapping around.
    if (std::find(t.begin(), t.end(), q.remote_addr) != t.end() && headers > 0) {
        // The balancer appends the address it saw, to the last header or as a header of
        // its own; anything before it is the client's say.
        std::string f = q.get_header_value("X-Forwarded-For", headers - 1);
        size_t comma = f.rfind(',');
        std::string last = comma == std::string::npos ? f : f.substr(comma + 1);
        // For a part made only of spaces, find_first_not_of gives npos and erase empties the
        // string, so the peer's own address is used.
        last.erase(0, last.find_first_not_of(' '));
        if (!last.empty()) return last;
    }
    return q.remote_addr;
}

// On false the refusal is already written to r, and the caller has only to return.
bool LeaderboardServer::dayAllowed(const std::string& date, httplib::Response& r) const {
    std::optional<int64_t> day = dayNumber(date);
    if (!day) {
        // Echoed only as plain printable ASCII: the address may hold any bytes.
        std::string shown = date.substr(0, 16);
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second.
        for (char& c : shown)
            if (c < 0x20 || c > 0x7e) c = '?';
        refuse(r, 404, "unknown date " + shown + " (YYYY-MM-DD)");
        return false;
    }
    int64_t now = o_.today();
    // One day either way lets in players whose calendar is ahead of or behind the server's: on day
    // 100, days 99, 100 and 101 pass.
    if (*day < now - 1 || *day > now + 1) {
        refuse(
            r, 404,
            "the date " + date + " is more than a day from the server's (" + dateOfDay(now) + ")");
        return false;
    }
    return true;
}

void LeaderboardServer::routes() {
    http_.new_task_queue = [n = o_.threads] { return new httplib::ThreadPool(size_t(n)); };
    http_.set_payload_max_length(kMaxBody);
    http_.set_read_timeout(o_.timeoutSeconds, 0);
    http_.set_write_timeout(o_.timeoutSeconds, 0);
    // A kept-alive connection occupies a worker thread even while idle, so this timeout bounds how
    // long a silent client holds one.
    http_.set_keep_alive_timeout(o_.timeoutSeconds);
    http_.set_keep_alive_max_count(1000);

    // Every refusal httplib makes itself (413, 404 of an unknown path, ...) as JSON too.
    http_.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& r) {
            // httplib also calls this for error statuses set by our own handlers; those already
            // have a JSON body and are left as they are.
            if (!r.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            std::string why = r.status == 413   ? "a body over 256 KB"
                              : r.status == 404 ? "no such address"
                              : r.status == 400 ? "a malformed request"
                                                : "refused (" + std::to_string(r.status) + ")";
            refuse(r, r.status, why);
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Catches whatever a handler throws, including what submit() rethrows after giving back its
    // slot.
    http_.set_exception_handler(
        [](const httplib::Request&, httplib::Response& r, std::exception_ptr) {
            refuse(r, 503, "the database is unavailable");
        });
    http_.set_pre_routing_handler([this](const httplib::Request& q, httplib::Response& r) {
        // Health probes and preflight requests use up none of an address's allowance.
        if (q.path == "/healthz" || q.method == "OPTIONS")
            return httplib::Server::HandlerResponse::Unhandled;
        if (!addresses_.allow("a " + client(q))) {
            r.set_header("Retry-After", "10");
            refuse(r, 429, "too many requests from this address");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Runs as the answer is written, so refusals get the header too and a page from an allowed
    // origin can read the error. Vary keeps a cache from serving one origin's answer to another.
    http_.set_post_routing_handler([this](const httplib::Request& q, httplib::Response& r) {
        std::string origin = q.get_header_value("Origin");
        const auto& allowed = o_.corsOrigins;
        if (!origin.empty() && std::find(allowed.begin(), allowed.end(), origin) != allowed.end()) {
            r.set_header("Access-Control-Allow-Origin", origin);
            r.set_header("Vary", "Origin");
        }
    });
    http_.Options(R"(/.*)", [](const httplib::Request&, httplib::Response& r) {
        r.status = 204;
        r.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        r.set_header("Access-Control-Allow-Headers", "Content-Type");
        r.set_header("Access-Control-Max-Age", "600");
    });

    http_.Get("/healthz", [this](const httplib::Request&, httplib::Response& r) {
        bool ok = storage_.healthy();
        answer(r, ok ? 200 : 503, json{{"ok", ok}});
    });
    // A pattern must match the whole path and the group stops at a slash, so this route does not
    // take the /games and /top paths. The group is the date, read as matches[1].
    http_.Get(R"(/v1/daily/([^/]+))",
              [this](const httplib::Request& q, httplib::Response& r) { params(q, r); });
    http_.Post(R"(/v1/daily/([^/]+)/games)",
               [this](const httplib::Request& q, httplib::Response& r) { submit(q, r); });
    http_.Get(R"(/v1/daily/([^/]+)/top)",
              [this](const httplib::Request& q, httplib::Response& r) { top(q, r); });
}

void LeaderboardServer::params(const httplib::Request& q, httplib::Response& r) {
    std::string date = q.matches[1];
    if (!dayAllowed(date, r)) return;
    json modes = json::object();
    for (const char* m : kModes) {
        DailyParams p = replayer_.paramsFor(date, m);
        // The seed goes out as a string because readers that keep numbers as doubles round
        // integers above 2^53, and a changed seed deals another board.
        modes[m] = {{"seed", std::to_string(p.seed)},
                    {"rows", p.rows},
                    {"cols", p.cols},
                    {"level", p.level},
                    {"kinds", p.kinds},
                    {"clockSeconds", p.clockSeconds},
                    {"startMoney", p.startMoney},
                    {"movement", p.movement},
                    {"verified", p.replayable}};
    }
    answer(r, 200, json{{"date", date}, {"rules", kRulesVersion}, {"modes", modes}});
}

void LeaderboardServer::submit(const httplib::Request& q, httplib::Response& r) {
    std::string date = q.matches[1];
    if (!dayAllowed(date, r)) return;
    if (q.body.size() > kMaxBody) return refuse(r, 413, "a body over 256 KB");
    Parsed p = parseSubmission(q.body);
    if (!p.ok) return refuse(r, 400, p.reason);
    Submission& g = p.game;
    if (g.date != date) return refuse(r, 400, "the game's date is not the one of its address");
    if (!knownMode(g.mode)) return refuse(r, 400, "unknown mode (classic or journey)");
    if (g.rules != kRulesVersion)
        return refuse(r, 422,
                      "rules version " + std::to_string(g.rules) + ", the server plays " +
                          std::to_string(kRulesVersion));
    // Comes after the format checks, so a malformed game costs the device nothing; one the replay
    // refuses still counts.
    if (!devices_.allow("d " + g.device)) {
        r.set_header("Retry-After", "60");
        return refuse(r, 429, "too many games from this device");
    }
    // A replay costs less than a query: the database's refusal of a second game comes
    // after it, with the insert.
    std::string log = canonicalLog(g.log);
    // Limits how many replays run at once. Each slot acquired must be released exactly once, on
    // the normal path and on the throwing one, or capacity shrinks for good.
    if (!slots_.acquire(std::chrono::milliseconds(o_.replayWaitMs))) {
        r.set_header("Retry-After", "2");
        return refuse(r, 503, "busy: too many games being verified, send again");
    }
    Verdict v;
    try {
        // The parameters are computed here from the date and mode, so a submission cannot choose
        // its own board, clock or money.
        v = replayer_.replay(replayer_.paramsFor(date, g.mode), g.log);
    } catch (...) {
        slots_.release();
        throw;
    }
    // Released before the insert, so a slow database does not hold up other replays.
    slots_.release();
    if (!v.ok) return refuse(r, 422, v.reason);

    // Filled by position: the order must follow StoredGame's fields, and two swapped strings would
    // still compile.
    StoredGame s{date,    g.mode,       g.device,      g.nickname,  g.build,
                 v.score, v.timeLeftMs, v.bonusesUsed, v.bestCombo, outcomeName(v.outcome),
                 log};
    // The insert's own result tells whether a game was there before; the stored one is fetched
    // only then, to tell a resend from a different game.
    if (storage_.insert(s) == Inserted::AlreadyPlayed)
        return alreadyPlayed(r, storage_.find(date, g.mode, g.device), log);
    answer(r, 201, verdictJson(s));
}

void LeaderboardServer::top(const httplib::Request& q, httplib::Response& r) {
    std::string date = q.matches[1];
    if (!dayAllowed(date, r)) return;
    std::string mode = q.has_param("mode") ? q.get_param_value("mode") : "classic";
    if (!knownMode(mode)) return refuse(r, 400, "unknown mode (classic or journey)");
    int n = 20;
    if (q.has_param("n")) {
        const std::string t = q.get_param_value("n");
        // The length test comes before stoi, so the number is at most 999 and cannot overflow; "0"
        // and "101" are refused.
        if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(t) < 1 || std::stoi(t) > 100)
            return refuse(r, 400, "n is 1 to 100");
        n = std::stoi(t);
    }
    json list = json::array();
    for (const RankedGame& g : storage_.top(date, mode, n))
        list.push_back({{"rank", g.rank},
                        {"nickname", g.nickname},
                        {"score", g.score},
                        {"timeLeftMs", g.timeLeftMs},
                        {"bonusesUsed", g.bonusesUsed},
                        {"bestCombo", g.bestCombo}});
    // "you" stays null when no device is given or the device has no standing for this day and
    // mode.
    json body{{"date", date}, {"mode", mode}, {"top", list}, {"you", nullptr}};
    std::string device = q.has_param("device") ? q.get_param_value("device") : "";
    std::optional<Standing> s;
    if (!device.empty()) {
        if (!validDevice(device)) return refuse(r, 400, "not a device id");
        s = storage_.standing(date, mode, device);
    }
    if (s) {
        // The share of the day's games that rank at or below the caller's.
        double pct = 100.0 * double(s->games - s->rank + 1) / double(s->games);
        // Rank 2 of 3 gives 100 * 2 / 3 = 66.67, sent as 66.7; rank 1 always gives 100.
        body["you"] = {{"rank", s->rank},
                       {"of", s->games},
                       {"score", s->score},
                       {"percentile", std::round(pct * 10) / 10}};
        // The standing already holds the number of games, which saves the separate count.
        body["games"] = s->games;
    } else {
        body["games"] = storage_.count(date, mode);
    }
    answer(r, 200, body);
}

}  // namespace server
