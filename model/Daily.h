// The day's deal from the UTC date, the mode and the rules version, the same on every
// machine (the game's daily game and the leaderboard server): a date is checked and
// turned into a day number, and the three are hashed into the seed (docs/SERVER.md
// spells the derivation out for other implementations).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/Ways.h"

namespace model {

inline constexpr const char* kDailyModes[] = {"classic", "journey"};
// The rules a daily game is played and replayed under; a change of any rule that can
// change a score is a new version (and a new day's seed).
inline constexpr int kDailyRulesVersion = 1;
// The level whose kinds (18) and clock (255 s) the daily deals use; the day's Journey
// adds its quarter second per pair for the slides, as a Journey level with a movement
// does (263.75 s).
inline constexpr int kDailyLevel = 10;

struct DailyParams {
    std::string date;  // YYYY-MM-DD, UTC
    std::string mode;  // "classic" or "journey"
    int rulesVersion = kDailyRulesVersion;
    uint64_t seed = 0;
    int rows = 7;
    int cols = 10;
    int level = 1;             // the level whose kinds and clock the day uses
    int kinds = 9;             // icon kinds dealt
    float clockSeconds = 300;  // the level clock at the deal
    int startMoney = 0;
    std::string movement = "none";  // Journey: how tiles move after a removal
    bool replayable = true;         // false: the server cannot verify the mode yet
};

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
// The way the day's game is played: Classic, or Journey on the day's board with the
// day's movement on every removal. The game and the server play the day by it.
WayPlan dailyPlan(const DailyParams& p);

}  // namespace model
