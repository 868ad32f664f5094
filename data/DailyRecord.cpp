#include "data/DailyRecord.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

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
    std::vector<std::string> q = queued(st);
    if (std::find(q.begin(), q.end(), date) == q.end()) q.push_back(date);
    st.setString(kQueue, joined(q));
}

std::optional<Played> played(const eng::SettingsStore& st, const std::string& date) {
    if (!st.hasKey(key(date, "log"))) return std::nullopt;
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
    std::vector<std::string> q = queued(st);
    q.erase(std::remove(q.begin(), q.end(), date), q.end());
    st.setString(kQueue, joined(q));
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
