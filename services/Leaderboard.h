// The daily leaderboard's client: the opt-in, the queue of scored days and their sending,
// and the top of a day. Nothing leaves the device while the player has not turned it on
// (store key `leaderboard`, 1 = on, off by default): no game is sent and no top is asked
// for. The server is services.json's "leaderboard": {"url": ...}; with none the board
// says it is not connected and the daily game works as ever.
//
// A day's scored game is queued in the store (data/DailyRecord.h) when it ends, whether
// the player takes part yet or not, and sent one at a time while on and reachable:
// removed on 201 (or 200, the server had it already), and on a definite refusal (a 4xx
// but 408 and 429, logged with the server's reason); kept and tried again later when the
// server cannot be reached or is busy. One game is on its way at a time, so none goes
// twice at once; a game sent again after a lost answer is known to the server (200).
//
// Keys: leaderboard (int), nickname (string, 2 to 16 printable characters),
// leaderboard.device (string, 32 random letters and digits, made when turned on),
// and the day's keys of data/DailyRecord.h (daily.queue, daily.<date>.sent, .refused,
// daily.journey.<date>.sent, ...). Each mode's game of a day is sent with its mode.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"

namespace leaderboard {

inline constexpr const char* kOn = "leaderboard";
inline constexpr const char* kNickname = "nickname";
inline constexpr const char* kDevice = "leaderboard.device";
inline constexpr int kTopCount = 20;
inline constexpr int kYesterdayCount = 3;

// The day (and mode) the leaderboard's screen shows when it next opens (a daily game's
// end names its own); taken once, today when none was named. The mode named, else the
// mode of the day's game played last (daily.mode), else Classic.
void openOn(const std::string& date, const std::string& mode = "");
std::string takeOpenDate();
std::string takeOpenMode(const eng::SettingsStore& st);

bool on(const eng::SettingsStore& st);
// Turning it on makes the device id and a nickname when there are none.
void setOn(eng::SettingsStore& st, bool on);
// The nickname in the store, or "" when it is not one the server takes.
std::string nickname(const eng::SettingsStore& st);
// Two words, e.g. "Brave Otter", from the system's entropy (never the game's generator).
std::string rollNickname();
// 2 to 16 characters of valid UTF-8, no control, no direction mark, no invisible mark.
bool validNickname(const std::string& name);
bool validDevice(const std::string& id);
std::string device(const eng::SettingsStore& st);

// What a scored game sends: the day, the mode, the build, the device, the nickname and
// the moves. Empty when the day has no game kept in that mode or the player has no
// valid nickname.
std::string submissionBody(const eng::SettingsStore& st, const std::string& date,
                           const std::string& build, const std::string& mode = "classic");

struct Entry {
    int rank = 0;
    std::string nickname;
    int score = 0;
    int64_t timeLeftMs = 0;
    int bestCombo = 0;
};
struct Standing {
    int rank = 0, of = 0, score = 0;
    double percentile = 0;
};
struct Top {
    bool ok = false;
    int games = 0;
    std::vector<Entry> top;
    std::optional<Standing> you;
};
// The server's top answer; ok false when it is not one.
Top parseTop(const std::string& body);

enum class State {
    Off,           // the player does not take part: nothing asked
    NotConnected,  // no server named in services.json
    Loading,
    Ready,
    Unreachable,  // asked, no answer (or an error)
};

class Client {
  public:
    static Client& shared();
    // Tests give their own HTTP client (and time); the game makes the build's on first use.
    void useHttp(std::unique_ptr<eng::net::HttpClient> http);
    // The server's address from services.json ("" for none), without a trailing '/'.
    static std::string serverUrl();
    // The build sent with each game.
    static inline std::string build = "1.0.0";

    // Moves the sending on: the next queued day goes when on, connected, nothing else is
    // on its way and the last failure's wait has passed (`now` in seconds of real time).
    void pump(eng::SettingsStore& st, double now);
    // Asks for today's top of a mode (with the player's standing) and yesterday's top 3.
    void requestTop(const eng::SettingsStore& st, const std::string& date, const std::string& mode);

    State state() const { return state_; }
    const Top& today() const { return today_; }
    const Top& yesterday() const { return yesterday_; }
    // Requests made since the start (tests: none while off).
    int requestsMade() const { return requests_; }
    bool sending() const { return bool(submission_); }
    // Seconds until a failed game may be sent again (0: nothing waits for a retry).
    double retryIn(double now) const { return submission_ || now >= retryAt_ ? 0 : retryAt_ - now; }
    // A top asked for has not all come back (yesterday's can follow today's).
    bool reading() const { return bool(todayT_) || bool(yesterdayT_); }
    // Forgets the transfers and the waits (tests).
    void reset();

  private:
    eng::net::HttpClient& http();
    std::shared_ptr<const eng::net::HttpTransfer> send(eng::net::HttpRequest q);
    void finishSubmission(eng::SettingsStore& st, double now);
    void finishTop();

    std::unique_ptr<eng::net::HttpClient> http_;
    std::shared_ptr<const eng::net::HttpTransfer> submission_;
    std::string submittedDate_, submittedMode_;
    double retryAt_ = 0;
    double backoff_ = 0;
    std::shared_ptr<const eng::net::HttpTransfer> todayT_, yesterdayT_;
    State state_ = State::Off;
    Top today_, yesterday_;
    int requests_ = 0;
};

}  // namespace leaderboard
