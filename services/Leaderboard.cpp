/*
 * Sends queued daily games one at a time and fetches the tops of two days, driven by repeated
 * calls to pump(). Each call polls the HTTP client, settles finished transfers and then may start
 * the next game; finishSubmission() decides whether a game leaves the queue or waits. requestTop()
 * opens two transfers that finishTop() later turns into today_, yesterday_ and state_, so their
 * results appear only while pump() keeps being called. The queue and the player's identity live in
 * the settings store, while open transfers and waits live only in the Client.
 */
#include "services/Leaderboard.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "data/DailyRecord.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "model/Daily.h"
#include "model/Nickname.h"
#include "services/ServiceConfig.h"

using nlohmann::json;

namespace leaderboard {

namespace {

// The first wait after a failure, doubled with each one after it up to the longest.
constexpr double kFirstWait = 30;
constexpr double kLongestWait = 600;
// send() puts this timeout, in seconds, and the size cap below on every request, games and tops
// alike.
constexpr double kTimeout = 10;
constexpr size_t kMostReply = 64 * 1024;

// Short words, so that any two fit 16 characters with their space.
const char* const kFirst[] = {"Brave", "Calm",  "Clever", "Bold",  "Quick", "Lucky", "Sunny",
                              "Merry", "Swift", "Gentle", "Happy", "Keen",  "Wise",  "Jolly",
                              "Proud", "Kind",  "Noble",  "Eager", "Witty", "Bright"};
const char* const kSecond[] = {"Otter", "Panda", "Fox",   "Owl",   "Tiger",  "Koala", "Lion",
                               "Zebra", "Hare",  "Lynx",  "Seal",  "Crane",  "Bison", "Heron",
                               "Moose", "Gecko", "Robin", "Whale", "Falcon", "Badger"};

std::string makeDevice() {
    // The draw below leaves out the literal's closing zero byte, so an id holds only these 62
    // characters and passes validDevice().
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::string id;
    for (int k = 0; k < 32; ++k)
        id += kChars[entropy() % (sizeof kChars - 1)];
    return id;
}

// A missing field, or one that is not a number, gives the fallback, so a bad number costs its own
// value and not the whole reply.
template <class T>
T number(const json& o, const char* key, T fallback = T()) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<T>() : fallback;
}

// Asked once success is ruled out: 404 is final, while 408, 429 and 503 leave the game queued.
bool definiteRefusal(long status) {
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

}  // namespace

namespace {
std::string& openDate() {
    static std::string d;
    return d;
}
std::string& openMode() {
    static std::string m;
    return m;
}
}  // namespace

void openOn(const std::string& date, const std::string& mode) {
    openDate() = date;
    openMode() = mode;
}

std::string takeOpenDate() {
    return std::exchange(openDate(), std::string());
}

std::string takeOpenMode(const eng::SettingsStore& st) {
    // The exchange empties the slot, so a named mode does not carry over to the next opening. An
    // unknown one falls through to the stored mode, then to Classic.
    std::string m = std::exchange(openMode(), std::string());
    if (!model::knownMode(m)) m = st.getString(DailyRecord::kLastMode);
    return model::knownMode(m) ? m : std::string(DailyRecord::kClassic);
}

bool on(const eng::SettingsStore& st) {
    return st.getInt(kOn) == 1;
}

bool validNickname(const std::string& name) {
    return model::validNickname(name);  // the server's rule
}

// The accepted characters need no escaping, which lets requestTop() append the id to a URL as it
// stands.
bool validDevice(const std::string& id) {
    if (id.size() < 16 || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// Twenty words in each list give 400 names, so two players can roll the same one.
std::string rollNickname() {
    std::random_device entropy;
    return std::string(kFirst[entropy() % std::size(kFirst)]) + " " +
           kSecond[entropy() % std::size(kSecond)];
}

// Checked at each read, so a store edited to a bad name counts as having none and ensureIdentity()
// rolls a new one.
std::string nickname(const eng::SettingsStore& st) {
    std::string n = st.getString(kNickname);
    return validNickname(n) ? n : "";
}

std::string device(const eng::SettingsStore& st) {
    std::string d = st.getString(kDevice);
    return validDevice(d) ? d : "";
}

namespace {
// Taking part needs an id and a name; they are made for a player who has none (the key
// set on by hand, a store from an older build, an edited nickname).
void ensureIdentity(eng::SettingsStore& st) {
    // Valid values are kept, so turning the board off and on again changes neither the id nor the
    // name.
    if (device(st).empty()) st.setString(kDevice, makeDevice());
    if (nickname(st).empty()) st.setString(kNickname, rollNickname());
}
}  // namespace

void setOn(eng::SettingsStore& st, bool turnOn) {
    st.setInt(kOn, turnOn ? 1 : 0);
    if (turnOn) ensureIdentity(st);
}

std::string submissionBody(const eng::SettingsStore& st, const std::string& date,
                           const std::string& build, const std::string& mode) {
    if (!model::knownMode(mode)) return "";
    const std::optional<DailyRecord::Played> p = DailyRecord::played(st, date, mode);
    if (!p || device(st).empty() || nickname(st).empty()) return "";
    // With exceptions off, a damaged log parses to a discarded value, which is not an array, so it
    // ends in an empty body and not in a throw.
    json log = json::parse(p->log, nullptr, false);
    if (!log.is_array()) return "";
    json body = {{"date", date},
                 {"mode", mode},
                 {"rules", model::kDailyRulesVersion},
                 {"build", build},
                 {"device", device(st)},
                 {"nickname", nickname(st)},
                 {"log", std::move(log)},
                 {"end", {{"ms", p->endMs}, {"outcome", p->outcome}}}};
    return body.dump();
}

Top parseTop(const std::string& body) {
    Top t;
    json doc = json::parse(body, nullptr, false);
    // Indexing a missing key on this non-const value would insert it, so contains() has to come
    // first.
    if (!doc.is_object() || !doc.contains("top") || !doc["top"].is_array()) return t;
    t.games = number<int>(doc, "games");
    for (const json& e : doc["top"]) {
        if (!e.is_object() || !e.contains("nickname") || !e["nickname"].is_string()) continue;
        Entry x;
        x.rank = number<int>(e, "rank");
        x.nickname = e["nickname"].get<std::string>();
        // The entry stays under a placeholder name, so its rank and score still show.
        if (!validNickname(x.nickname)) x.nickname = "?";
        x.score = number<int>(e, "score");
        x.timeLeftMs = number<int64_t>(e, "timeLeftMs");
        x.bestCombo = number<int>(e, "bestCombo");
        t.top.push_back(std::move(x));
    }
    auto you = doc.find("you");
    if (you != doc.end() && you->is_object()) {
        Standing s;
        s.rank = number<int>(*you, "rank");
        s.of = number<int>(*you, "of");
        s.score = number<int>(*you, "score");
        s.percentile = number<double>(*you, "percentile");
        t.you = s;
    }
    // Reached only with a "top" array, which may be empty: a day without games is still a good
    // answer.
    t.ok = true;
    return t;
}

Client& Client::shared() {
    static Client c;
    return c;
}

void Client::useHttp(std::unique_ptr<eng::net::HttpClient> http) {
    // Open transfers belong to the old client, so they are cancelled before it is replaced.
    reset();
    http_ = std::move(http);
}

void Client::reset() {
    if (http_) {
        for (auto* t : {&submission_, &todayT_, &yesterdayT_})
            if (*t) http_->cancel(*t);
    }
    submission_.reset();
    todayT_.reset();
    yesterdayT_.reset();
    retryAt_ = backoff_ = 0;
    state_ = State::Off;
    today_ = yesterday_ = Top();
    requests_ = 0;
}

std::string Client::serverUrl() {
    std::string url = ServiceConfig::current().leaderboard.url;
    // Callers append paths that begin with a slash, so one left here would be doubled.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

eng::net::HttpClient& Client::http() {
    if (!http_) http_ = eng::net::HttpClient::make();
    return *http_;
}

std::shared_ptr<const eng::net::HttpTransfer> Client::send(eng::net::HttpRequest q) {
    q.maxBytes = kMostReply;
    q.timeoutSeconds = kTimeout;
    ++requests_;
    return http().send(std::move(q));
}

void Client::pump(eng::SettingsStore& st, double now) {
    // Polled before the done() checks, so an answer it brings in is settled in this same call.
    // Settling also comes before the opt-in check, so a game already on its way is still recorded
    // after the player turns the board off.
    if (http_) http_->poll();
    if (submission_ && submission_->done()) finishSubmission(st, now);
    if ((todayT_ && todayT_->done()) || (yesterdayT_ && yesterdayT_->done())) finishTop();
    if (submission_ || !on(st) || now < retryAt_) return;
    const std::string url = serverUrl();
    if (url.empty()) return;
    const auto queued = DailyRecord::queuedGames(st);
    if (queued.empty()) return;
    // Without an id and a name each body would come back empty and no game would go.
    ensureIdentity(st);
    // The first game with a body is sent and ends the loop. One without a body is skipped, so it
    // cannot hold up those behind it.
    for (const DailyRecord::Queued& g : queued) {
        const std::string body = submissionBody(st, g.date, build, g.mode);
        if (body.empty()) {
            // Nothing that could be sent is kept for that game (its log was lost).
            if (!DailyRecord::played(st, g.date, g.mode)) DailyRecord::unqueue(st, g.date, g.mode);
            continue;
        }
        eng::net::HttpRequest q;
        q.method = "POST";
        q.url = url + "/v1/daily/" + g.date + "/games";
        q.body = body;
        q.headers = {"Content-Type: application/json"};
        // Kept because the reply is settled in a later call, which must know which game to take
        // off the queue.
        submittedDate_ = g.date;
        submittedMode_ = g.mode;
        submission_ = send(std::move(q));
        return;
    }
}

void Client::finishSubmission(eng::SettingsStore& st, double now) {
    // Copied, since dropping the transfer on the next line may destroy the response it holds.
    const eng::net::HttpResponse r = submission_->response();
    submission_.reset();
    const std::string& date = submittedDate_;
    const std::string& mode = submittedMode_;
    const std::string game = mode + " game of " + date;
    if (r.ok && (r.status == 201 || r.status == 200)) {
        DailyRecord::unqueue(st, date, mode);
        st.setInt(DailyRecord::key(date, "sent", mode), 1);
        // With the wait cleared, pump() can send the next queued game in the same call.
        backoff_ = 0;
        retryAt_ = 0;
        eng::Log::line("Leaderboard: the " + game + " is in (" + std::to_string(r.status) + ")");
        return;
    }
    if (definiteRefusal(r.status)) {
        json why = json::parse(r.body, nullptr, false);
        std::string reason = why.is_object() && why.contains("error") && why["error"].is_string()
                                 ? why["error"].get<std::string>()
                                 : r.error;
        if (reason.size() > 200) reason.resize(200);
        // No new wait is set: this game was sent only once retryAt_ had passed, so the next one
        // may follow at once. backoff_ is kept, so a failure after a refusal goes on doubling from
        // the last wait.
        DailyRecord::unqueue(st, date, mode);
        st.setString(DailyRecord::key(date, "refused", mode), reason);
        eng::Log::line("Leaderboard: the " + game + " was refused (" + std::to_string(r.status) +
                       "): " + reason);
        return;
    }
    // Failures in a row wait 30, 60, 120, 240 and 480 seconds, then 600 each time, as 960 is over
    // the limit.
    backoff_ = backoff_ <= 0 ? kFirstWait : std::min(backoff_ * 2, kLongestWait);
    retryAt_ = now + backoff_;
    eng::Log::line("Leaderboard: the " + game + " waits (" +
                   (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error) +
                   "); tried again in " + std::to_string(int(backoff_)) + " s");
}

void Client::requestTop(const eng::SettingsStore& st, const std::string& date,
                        const std::string& mode) {
    if (!on(st)) {
        state_ = State::Off;
        return;
    }
    const std::string url = serverUrl();
    // A date that passes here has a day number, which the dereference for yesterday's date relies
    // on.
    if (url.empty() || !model::dayNumber(date) || !model::knownMode(mode)) {
        state_ = State::NotConnected;
        return;
    }
    // The older pair is cancelled so that an answer for another day or mode is not taken for this
    // one.
    if (http_) {
        if (todayT_) http_->cancel(todayT_);
        if (yesterdayT_) http_->cancel(yesterdayT_);
    }
    state_ = State::Loading;
    today_ = yesterday_ = Top();
    std::string q = "/top?mode=" + mode + "&n=" + std::to_string(kTopCount);
    // Only today's request names the device, as only today's answer is wanted with the player's
    // standing.
    if (!device(st).empty()) q += "&device=" + device(st);
    todayT_ = send(eng::net::HttpRequest::get(url + "/v1/daily/" + date + q));
    const std::string before = model::dateOfDay(*model::dayNumber(date) - 1);
    yesterdayT_ =
        send(eng::net::HttpRequest::get(url + "/v1/daily/" + before + "/top?mode=" + mode +
                                        "&n=" + std::to_string(kYesterdayCount)));
}

// The two answers may come in either order, and only today's decides state_. A failed yesterday
// just leaves an empty Top.
void Client::finishTop() {
    if (todayT_ && todayT_->done()) {
        const eng::net::HttpResponse& r = todayT_->response();
        today_ = r.ok ? parseTop(r.body) : Top();
        // An answer that arrives but is not a valid top also counts as Unreachable.
        state_ = today_.ok ? State::Ready : State::Unreachable;
        if (!r.ok) eng::Log::line("Leaderboard: no top (" + r.error + ")");
        // r refers into the transfer, so the transfer is dropped only after its last use.
        todayT_.reset();
    }
    if (yesterdayT_ && yesterdayT_->done()) {
        const eng::net::HttpResponse& r = yesterdayT_->response();
        yesterday_ = r.ok ? parseTop(r.body) : Top();
        yesterdayT_.reset();
    }
}

}  // namespace leaderboard
