/*
 * Turns a calendar date into a day number and back, and derives a day's whole game from date, mode
 * and rules version. The three are joined into a text and hashed into the seed; the seed in turn
 * picks the Journey movement, so equal inputs give equal parameters. dailyPlan then reads those
 * parameters to build the way of play. dailyParams checks neither date nor mode, so dayNumber and
 * knownMode come first.
 */
#include "model/Daily.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "model/Deal.h"
#include "model/Journey.h"
#include "model/LevelRules.h"

namespace model {

namespace {

bool leap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days from 1970-01-01 to y-m-d of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month arithmetic regular.
    y -= m <= 2;
    // Eras are blocks of 400 years; the shift by 399 rounds negative years down, so the year
    // within the era stays in 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March: April becomes month 1, and (153 + 2) / 5 gives the 31 days of March
    // before it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, and 719468 moves the origin from 1 March of year 0 to 1
    // January 1970, which itself comes out as 4 x 146097 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

uint64_t splitmix64(uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Journey's movements, as the game names them; a day takes one (never "none").
constexpr const char* kDayMovements[] = {"down", "up",  "left",    "right",
                                         "in",   "out", "rows-in", "rows-out"};

}  // namespace

std::optional<int64_t> dayNumber(const std::string& date) {
    // Length, dashes and digits are settled first, so `num` below converts nothing but digits.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[k] < '0' || date[k] > '9') return std::nullopt;
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t k = 0; k < n; ++k)
            v = v * 10 + (date[at + k] - '0');
        return v;
    };
    int y = num(0, 4), m = num(5, 2), d = num(8, 2);
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 2000 || m < 1 || m > 12 || d < 1) return std::nullopt;
    // 29 February passes in 2000 but not in 2100, a century year not divisible by 400.
    int most = kDays[m - 1] + (m == 2 && leap(y) ? 1 : 0);
    if (d > most) return std::nullopt;
    return daysFromCivil(y, unsigned(m), unsigned(d));
}

// The inverse of daysFromCivil: it splits the day into era, year of era and day of a year starting
// in March, then moves January and February back into the next calendar year.
std::string dateOfDay(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The divisions take out the leap days before dividing by 365. Day 1460 becomes 1459 / 365 =
    // 3, so the leap day stays in year 3 as its day 365.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    char buf[32];
    snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(y), m, d);
    return buf;
}

int64_t today() {
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

uint64_t dailySeed(const std::string& date, const std::string& mode, int rulesVersion) {
    std::string text = "pairlink-daily/" + date + "/" + mode + "/" + std::to_string(rulesVersion);
    uint64_t h = 0xcbf29ce484222325ull;
    // Bytes are taken as unsigned, so one above 127 is not sign-extended before the XOR, whatever
    // the platform's char.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return splitmix64(h);
}

bool knownMode(const std::string& mode) {
    for (const char* m : kDailyModes)
        if (mode == m) return true;
    return false;
}

DailyParams dailyParams(const std::string& date, const std::string& mode) {
    DailyParams p;
    p.date = date;
    p.mode = mode;
    p.rulesVersion = kDailyRulesVersion;
    p.seed = dailySeed(date, mode, kDailyRulesVersion);
    p.rows = kRows;
    p.cols = kColumns;
    p.level = kDailyLevel;
    p.kinds = iconKinds(kDailyLevel);
    p.clockSeconds = levelTime(kDailyLevel);
    p.startMoney = 0;
    if (mode == "journey") {
        // The seed is mixed once more and its remainder by 8 picks the movement, so no generator
        // is advanced for it. The extra slide time below comes from the movement journeyLevel
        // gives for kDailyLevel, not from the one picked here.
        p.movement = kDayMovements[splitmix64(p.seed) % std::size(kDayMovements)];
        // Every removal slides tiles, taps waiting: the clock has Journey's time for it.
        p.clockSeconds = journeyTime(kDailyLevel, Shape{p.cols, p.rows});
    }
    return p;
}

WayPlan dailyPlan(const DailyParams& p) {
    // A movement name that is not recognised falls back to the classic plan, as does any mode but
    // Journey.
    const std::optional<Movement> m = movementFromName(p.movement);
    if (p.mode != "journey" || !m) return WayPlan::classic();
    WayPlan plan = WayPlan::of(Way::Journey, Shape{p.cols, p.rows});
    plan.only = *m;
    return plan;
}

}  // namespace model
