#include "data/DailyRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "data/LocalizationText.h"
#include "model/Daily.h"

namespace DailyRecord {

namespace {
constexpr const char* kStreak = "dailyStreak";
constexpr const char* kLast = "dailyLast";
constexpr const char* kDays = "dailyDays";
}  // namespace

std::string key(const std::string& date, const char* name) {
    return "daily." + date + "." + name;
}

bool scored(const eng::SettingsStore& st, const std::string& date) {
    return st.hasKey(key(date, "score"));
}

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
std::vector<std::string> dates(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string d; std::getline(in, d, ',');)
        if (model::dayNumber(d)) out.push_back(d);
    return out;
}
std::string joined(const std::vector<std::string>& list) {
    std::string t;
    for (const std::string& d : list)
        t += (t.empty() ? "" : ",") + d;
    return t;
}
}  // namespace

void keepPlayed(eng::SettingsStore& st, const std::string& date, const Played& p) {
    st.setString(key(date, "log"), p.log);
    st.setInt(key(date, "endMs"), int32_t(std::clamp<int64_t>(p.endMs, 0, INT32_MAX)));
    st.setString(key(date, "outcome"), p.outcome);
    // The server takes a day's game for a day after it: older ones are let go (with
    // their logs), so a player who never takes part does not pile logs up.
    const int64_t day = *model::dayNumber(date);
    std::vector<std::string> q;
    for (const std::string& d : queued(st)) {
        if (*model::dayNumber(d) >= day - kDaysSendable && d != date)
            q.push_back(d);
        else if (d != date)
            st.setString(key(d, "log"), "");
    }
    q.push_back(date);
    st.setString(kQueue, joined(q));
}

std::optional<Played> played(const eng::SettingsStore& st, const std::string& date) {
    if (st.getString(key(date, "log")).empty()) return std::nullopt;
    Played p;
    p.log = st.getString(key(date, "log"));
    p.endMs = st.getInt(key(date, "endMs"));
    p.outcome = st.getString(key(date, "outcome"));
    return p;
}

std::vector<std::string> queued(const eng::SettingsStore& st) {
    return dates(st.getString(kQueue));
}

void unqueue(eng::SettingsStore& st, const std::string& date) {
    st.setString(key(date, "log"), "");  // sent or refused: its moves are not needed again
    std::vector<std::string> q = queued(st);
    q.erase(std::remove(q.begin(), q.end(), date), q.end());
    st.setString(kQueue, joined(q));
}

std::array<bool, kCalendarDays> calendar(const eng::SettingsStore& st, int64_t today) {
    std::array<bool, kCalendarDays> days{};
    for (const std::string& d : daysPlayed(st)) {
        const int64_t back = today - *model::dayNumber(d);
        if (back >= 0 && back < kCalendarDays) days[size_t(kCalendarDays - 1 - back)] = true;
    }
    return days;
}

namespace {
std::string filled(const std::string& key, long long n) {
    std::string t = LocalizationText::GetText(key);
    const size_t at = t.find('#');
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

std::string shareCard(const eng::SettingsStore& st, const std::string& date) {
    if (!scored(st, date)) return "";
    const int money = st.getInt(key(date, "score"));
    const float left = std::max(0.0f, st.getFloat(key(date, "timeLeft")));
    const int combo = std::max(0, st.getInt(key(date, "bestCombo")));
    const int bonuses = std::max(0, st.getInt(key(date, "bonusesUsed")));
    const float full = model::dailyParams(date, "classic").clockSeconds;
    std::string card = "Pairlink - " + LocalizationText::GetText("Daily game") + " " + date + "\n";
    const std::string outcome = st.getString(key(date, "outcome"));
    const char* ended = outcome == "won"     ? "Board cleared!"
                        : outcome == "time"  ? "Time ran out"
                        : outcome == "stuck" ? "No moves left"
                                             : nullptr;
    if (ended) card += LocalizationText::GetText(ended) + "\n";
    card += "\xF0\x9F\xAA\x99 " + filled("Coins: #", money) + "\n";  // coin
    // The clock left, in tenths of the day's full clock (extra time can overfill it).
    const int tenths = full > 0 ? std::clamp(int(std::lround(10.0f * left / full)), 0, 10) : 0;
    card += "\xE2\x8F\xB1 " + repeated("\xF0\x9F\x9F\xA9", tenths) +  // stopwatch, green squares
            repeated("\xE2\xAC\x9C", 10 - tenths) + " " + std::to_string(int(std::lround(left))) +
            " s\n";  // white squares
    // A flame for each five of the best chain (at least one for any chain), at most 7.
    const int flames = combo <= 0 ? 0 : std::min(7, (combo + 4) / 5);
    card +=
        repeated("\xF0\x9F\x94\xA5", flames) + (flames ? " " : "") + filled("Best combo: #", combo);
    if (bonuses > 0) card += "\n\xF0\x9F\x8E\x81 " + filled("Bonuses: #", bonuses);  // gift
    return card;
}

bool finish(eng::SettingsStore& st, const std::string& date, const Result& r) {
    const std::string attempts = key(date, "attempts");
    st.setInt(attempts, st.getInt(attempts) + 1);
    if (scored(st, date)) return false;
    st.setInt(key(date, "score"), r.money);
    st.setFloat(key(date, "timeLeft"), r.timeLeft);
    st.setInt(key(date, "bonusesUsed"), r.bonusesUsed);
    st.setInt(key(date, "bestCombo"), r.bestCombo);

    const int64_t day = *model::dayNumber(date);
    const auto last = model::dayNumber(st.getString(kLast));
    // A day before the latest one played (only the driver plays past days) joins the
    // calendar but leaves the streak alone.
    if (!last || day > *last) {
        const bool next = last && day == *last + 1;
        st.setInt(kStreak, next ? std::max(st.getInt(kStreak), 0) + 1 : 1);
        st.setString(kLast, date);
    }
    const int64_t newest = *model::dayNumber(st.getString(kLast));
    std::vector<int64_t> days;
    for (const std::string& d : daysPlayed(st))
        days.push_back(*model::dayNumber(d));
    days.push_back(day);
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::string text;
    for (int64_t d : days) {
        if (d <= newest - kCalendarDays || d > newest) continue;
        if (!text.empty()) text += ",";
        text += model::dateOfDay(d);
    }
    st.setString(kDays, text);
    return true;
}

}  // namespace DailyRecord
