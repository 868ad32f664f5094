/*
 * Stores daily games under keys built from mode and date, and derives a streak, a calendar, a
 * sending queue and a shareable text from them. The first finish of a day fixes its score;
 * keepPlayed stores the move log and queues the day, and unqueue takes it out again. Scores and
 * logs are separate for each mode, while the streak, last day and day list are shared. Lists are
 * comma-separated text, parsed afresh on each read with bad entries dropped. finish and keepPlayed
 * use the day number untested, so their callers must pass a valid date.
 */
#include "data/DailyRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>

#include "data/LocalizationText.h"
#include "model/Daily.h"

namespace DailyRecord {

namespace {
constexpr const char* kStreak = "dailyStreak";
constexpr const char* kLast = "dailyLast";
constexpr const char* kDays = "dailyDays";
}  // namespace

namespace {
bool classic(const std::string& mode) {
    return mode.empty() || mode == kClassic;
}
// "daily." for Classic (its keys as they always were), "daily.journey." for Journey.
std::string base(const std::string& mode) {
    return classic(mode) ? std::string("daily.") : "daily." + mode + ".";
}
}  // namespace

// No date is part of these names, so a mode has one set of them for whichever day is in play. The
// values are positional and must keep the order GameKeys expects.
GameKeys gameKeys(const std::string& mode) {
    const std::string p = base(mode) + "game";
    return {p, p + ".date", p + ".bonuses", p + ".best", p + ".log", p + ".draws", p + ".selected"};
}

std::string key(const std::string& date, const char* name, const std::string& mode) {
    return base(mode) + date + "." + name;
}

// The key's presence decides, not its value, so a game that ended with 0 coins still counts as
// scored.
bool scored(const eng::SettingsStore& st, const std::string& date, const std::string& mode) {
    return st.hasKey(key(date, "score", mode));
}

// Dropping entries that are not dates lets calendar and finish use each day's number without
// testing it.
std::vector<std::string> daysPlayed(const eng::SettingsStore& st) {
    std::vector<std::string> days;
    std::istringstream in(st.getString(kDays));
    for (std::string d; std::getline(in, d, ',');)
        if (model::dayNumber(d)) days.push_back(d);
    return days;
}

int streak(const eng::SettingsStore& st) {
    return std::max(st.getInt(kStreak), 0);
}

namespace {
// The written form that queuedGames parses: a bare date for Classic, "mode:date" for the others.
std::string entry(const Queued& g) {
    return classic(g.mode) ? g.date : g.mode + ":" + g.date;
}
std::string joined(const std::vector<Queued>& list) {
    std::string t;
    for (const Queued& g : list)
        t += (t.empty() ? "" : ",") + entry(g);
    return t;
}
}  // namespace

// An entry without a colon is a Classic game. Of duplicates the first is kept, and each date
// returned is valid, which keepPlayed relies on. Junk skipped here leaves the store when
// keepPlayed or unqueue next writes the queue.
std::vector<Queued> queuedGames(const eng::SettingsStore& st) {
    std::vector<Queued> out;
    std::istringstream in(st.getString(kQueue));
    for (std::string e; std::getline(in, e, ',');) {
        Queued g{e, kClassic};
        if (const size_t at = e.find(':'); at != std::string::npos)
            g = {e.substr(at + 1), e.substr(0, at)};
        // An entry of a mode this build does not know is dropped with the rest of the junk.
        if (model::dayNumber(g.date) && model::knownMode(g.mode) &&
            std::find(out.begin(), out.end(), g) == out.end())
            out.push_back(std::move(g));
    }
    return out;
}

void keepPlayed(eng::SettingsStore& st, const std::string& date, const Played& p,
                const std::string& mode) {
    st.setString(key(date, "log", mode), p.log);
    // The store takes a 32-bit number here, so 3000000000 ms is kept as 2147483647 and a negative
    // time as 0.
    st.setInt(key(date, "endMs", mode), int32_t(std::clamp<int64_t>(p.endMs, 0, INT32_MAX)));
    st.setString(key(date, "outcome", mode), p.outcome);
    // The server takes a day's game for a day after it: older ones are let go (with
    // their logs), so a player who never takes part does not pile logs up.
    const int64_t day = *model::dayNumber(date);
    // An empty mode and kClassic mean the same game; one spelling is needed for the comparison
    // with parsed entries to match.
    const Queued self{date, classic(mode) ? std::string(kClassic) : mode};
    std::vector<Queued> q;
    for (const Queued& g : queuedGames(st)) {
        // A day already queued is skipped here and appended after the loop, so it moves to the end
        // instead of appearing twice.
        if (g == self) continue;
        // Age is counted from the day being kept, not from the present date, and a game exactly
        // kDaysSendable days older still stays.
        if (*model::dayNumber(g.date) >= day - kDaysSendable)
            q.push_back(g);
        else
            st.setString(key(g.date, "log", g.mode), "");
    }
    q.push_back(self);
    st.setString(kQueue, joined(q));
}

std::optional<Played> played(const eng::SettingsStore& st, const std::string& date,
                             const std::string& mode) {
    // The log marks whether a game is kept. Once it is emptied the day reads as not kept, although
    // its end time and outcome remain stored.
    if (st.getString(key(date, "log", mode)).empty()) return std::nullopt;
    Played p;
    p.log = st.getString(key(date, "log", mode));
    p.endMs = st.getInt(key(date, "endMs", mode));
    p.outcome = st.getString(key(date, "outcome", mode));
    return p;
}

std::vector<std::string> queued(const eng::SettingsStore& st, const std::string& mode) {
    std::vector<std::string> out;
    for (const Queued& g : queuedGames(st))
        if (g.mode == (classic(mode) ? std::string(kClassic) : mode)) out.push_back(g.date);
    return out;
}

// The score and outcome keys stay, so shareCard still works for the day.
void unqueue(eng::SettingsStore& st, const std::string& date, const std::string& mode) {
    // Sent or refused: its moves are not needed again.
    st.setString(key(date, "log", mode), "");
    std::vector<Queued> q = queuedGames(st);
    const Queued self{date, classic(mode) ? std::string(kClassic) : mode};
    q.erase(std::remove(q.begin(), q.end(), self), q.end());
    st.setString(kQueue, joined(q));
}

std::array<bool, kCalendarDays> calendar(const eng::SettingsStore& st, int64_t today) {
    std::array<bool, kCalendarDays> days{};
    for (const std::string& d : daysPlayed(st)) {
        const int64_t back = today - *model::dayNumber(d);
        // The last slot is today: with today as day 100, a game on day 98 goes two slots before
        // the end. Later days give a negative distance and are left out.
        if (back >= 0 && back < kCalendarDays) days[size_t(kCalendarDays - 1 - back)] = true;
    }
    return days;
}

namespace {
std::string filled(const std::string& key, long long n) {
    std::string t = LocalizationText::GetText(key);
    const size_t at = t.find('#');
    // Only the first '#' is replaced; a text without one is returned unchanged.
    if (at != std::string::npos) t.replace(at, 1, std::to_string(n));
    return t;
}
std::string repeated(const char* piece, int n) {
    std::string t;
    for (int k = 0; k < n; ++k)
        t += piece;
    return t;
}
}  // namespace

namespace {
// A Journey day's movement: its arrows and its words (keys of data/LocalizationWays.cpp).
std::pair<const char*, const char*> movementShown(const std::string& name) {
    static const std::pair<const char*, std::pair<const char*, const char*>> kShown[] = {
        {"down", {"\xE2\xAC\x87\xEF\xB8\x8F", "Tiles fall down"}},
        {"up", {"\xE2\xAC\x86\xEF\xB8\x8F", "Tiles rise up"}},
        {"left", {"\xE2\xAC\x85\xEF\xB8\x8F", "Tiles slide left"}},
        {"right", {"\xE2\x9E\xA1\xEF\xB8\x8F", "Tiles slide right"}},
        {"in", {"\xE2\x9E\xA1\xEF\xB8\x8F\xE2\xAC\x85\xEF\xB8\x8F", "Columns close in"}},
        {"out", {"\xE2\xAC\x85\xEF\xB8\x8F\xE2\x9E\xA1\xEF\xB8\x8F", "Columns move apart"}},
        {"rows-in", {"\xE2\xAC\x87\xEF\xB8\x8F\xE2\xAC\x86\xEF\xB8\x8F", "Rows close in"}},
        {"rows-out", {"\xE2\xAC\x86\xEF\xB8\x8F\xE2\xAC\x87\xEF\xB8\x8F", "Rows move apart"}},
    };
    for (const auto& [n, shown] : kShown)
        if (name == n) return shown;
    // Empty words make shareCard leave the movement line out.
    return {"", ""};
}
}  // namespace

std::string shareCard(const eng::SettingsStore& st, const std::string& date,
                      const std::string& mode) {
    // An empty result means there is nothing to share: the date is invalid or the day has no score
    // in this mode.
    if (!model::dayNumber(date) || !scored(st, date, mode)) return "";
    const int money = st.getInt(key(date, "score", mode));
    const float left = std::max(0.0f, st.getFloat(key(date, "timeLeft", mode)));
    const int combo = std::max(0, st.getInt(key(date, "bestCombo", mode)));
    const int bonuses = std::max(0, st.getInt(key(date, "bonusesUsed", mode)));
    // The full clock and the movement are worked out again from date and mode; neither is read
    // from the store.
    const model::DailyParams day = model::dailyParams(date, classic(mode) ? kClassic : mode);
    const float full = day.clockSeconds;
    std::string card = "Pairlink - " + LocalizationText::GetText("Daily game") + " " + date +
                       " - " + LocalizationText::GetText(classic(mode) ? "Classic" : "Journey") +
                       "\n";
    if (!classic(mode)) {
        const auto [arrows, words] = movementShown(day.movement);
        if (*words) card += std::string(arrows) + " " + LocalizationText::GetText(words) + "\n";
    }
    // The outcome is written by keepPlayed, not finish, so a scored day may lack it; the line is
    // then left out.
    const std::string outcome = st.getString(key(date, "outcome", mode));
    const char* ended = outcome == "won"     ? "Board cleared!"
                        : outcome == "time"  ? "Time ran out"
                        : outcome == "stuck" ? "No moves left"
                                             : nullptr;
    if (ended) card += LocalizationText::GetText(ended) + "\n";
    card += "\xF0\x9F\xAA\x99 " + filled("Coins: #", money) + "\n";  // coin
    // The clock left, in tenths of the day's full clock (extra time can overfill it).
    const int tenths = full > 0 ? std::clamp(int(std::lround(10.0f * left / full)), 0, 10) : 0;
    // With 100 s left of 300, 3.33 rounds to 3 green squares and 7 white ones. With 360 s left the
    // bar stops at 10 green, but the seconds still read 360.
    card += "\xE2\x8F\xB1 " + repeated("\xF0\x9F\x9F\xA9", tenths) +  // stopwatch, green squares
            repeated("\xE2\xAC\x9C", 10 - tenths) + " " + std::to_string(int(std::lround(left))) +
            " s\n";  // white squares
    // A flame for each five of the best chain (at least one for any chain), at most 7.
    const int flames = combo <= 0 ? 0 : std::min(7, (combo + 4) / 5);
    // Rounding up gives 1 flame for a chain of 5, 2 for 6 and the full 7 from 31 on. A chain of 0
    // prints its text without flames.
    card +=
        repeated("\xF0\x9F\x94\xA5", flames) + (flames ? " " : "") + filled("Best combo: #", combo);
    if (bonuses > 0) card += "\n\xF0\x9F\x8E\x81 " + filled("Bonuses: #", bonuses);  // gift
    return card;
}

bool finish(eng::SettingsStore& st, const std::string& date, const Result& r,
            const std::string& mode) {
    const std::string attempts = key(date, "attempts", mode);
    // Counted before the scored check, so replays of a day add to the attempts too.
    st.setInt(attempts, st.getInt(attempts) + 1);
    // The first result stands: a replay changes neither score, streak nor calendar.
    if (scored(st, date, mode)) return false;
    st.setInt(key(date, "score", mode), r.money);
    st.setFloat(key(date, "timeLeft", mode), r.timeLeft);
    st.setInt(key(date, "bonusesUsed", mode), r.bonusesUsed);
    st.setInt(key(date, "bestCombo", mode), r.bestCombo);

    const int64_t day = *model::dayNumber(date);
    const auto last = model::dayNumber(st.getString(kLast));
    // A day before the latest one played (only the driver plays past days) joins the
    // calendar but leaves the streak alone.
    if (!last || day > *last) {
        // With day 100 as the last and a streak of 4, day 101 makes it 5 and day 103 starts again
        // at 1. Finishing the other mode on day 100 does not get here, so one day counts once.
        const bool next = last && day == *last + 1;
        st.setInt(kStreak, next ? std::max(st.getInt(kStreak), 0) + 1 : 1);
        st.setString(kLast, date);
    }
    // A missing or unreadable last day was replaced just above, so this one can be read without a
    // test.
    const int64_t newest = *model::dayNumber(st.getString(kLast));
    std::vector<int64_t> days;
    for (const std::string& d : daysPlayed(st))
        days.push_back(*model::dayNumber(d));
    days.push_back(day);
    std::sort(days.begin(), days.end());
    // The day may already be listed from another mode. unique removes only neighbouring
    // duplicates, hence the sort first.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::string text;
    for (int64_t d : days) {
        // Keeps the kCalendarDays days ending at the newest: were that 30, a newest day of 100
        // would keep 71 to 100. This bounds the stored text.
        if (d <= newest - kCalendarDays || d > newest) continue;
        if (!text.empty()) text += ",";
        text += model::dateOfDay(d);
    }
    st.setString(kDays, text);
    return true;
}

}  // namespace DailyRecord
