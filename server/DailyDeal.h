// The day's deal from the UTC date, the mode and the rules version, the same on every
// machine: a date is checked and turned into a day number, and the three are hashed
// into the seed (docs/SERVER.md spells the derivation out for other implementations).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/Replayer.h"

namespace server {

// The level whose kinds (18) and clock (255 s) the daily Classic deal uses.
inline constexpr int kDailyLevel = 10;

// Days since 1970-01-01 of a "YYYY-MM-DD" date (years 2000 to 9999), or nothing when
// the text is not exactly such a date of the calendar.
std::optional<int64_t> dayNumber(const std::string& date);
std::string dateOfDay(int64_t day);
// Today's UTC day number.
int64_t today();

// FNV-1a (64 bits) of the text, then the splitmix64 finaliser.
uint64_t dailySeed(const std::string& date, const std::string& mode, int rulesVersion);
bool knownMode(const std::string& mode);
// The parameters of a checked date and a known mode.
DailyParams dailyParams(const std::string& date, const std::string& mode);

}  // namespace server
