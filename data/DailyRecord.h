// The daily games' keeping in the settings store: the attempt in play of each mode, the
// day's score of each mode (its first finished attempt), the streak and the days played
// of the last 8 weeks (a day counts when either mode's game of it is finished).
//
// Keys of the Classic day (the attempt in play is saved by the codec under the one prefix
// "daily.game", so the days played do not pile boards up in the store); the Journey day
// has the same keys under "daily.journey." ("daily.journey.game.date",
// "daily.journey.<date>.score", ...):
//   daily.game.date          string, the day of the attempt saved in play ("" for none)
//   daily.game.bonuses       int, bonuses bought in it
//   daily.game.best          int, its longest chain so far
//   daily.<date>.score       int, the day's score: money at the end of the first
//   daily.<date>.timeLeft    float, seconds on its clock at its end
//   daily.<date>.bonusesUsed int, bonuses it bought
//   daily.<date>.bestCombo   int, its longest chain
//   daily.<date>.attempts    int, attempts finished that day (the first scored)
//   daily.game.log           string, the attempt's move log (model::MoveLog::save)
//   daily.game.draws         int, numbers drawn from the day's seed so far (deal, bombs,
//                            reshuffles): a resumed attempt's generator goes on from there
//   daily.game.selected      int, the place of the selected tile (-1 for none)
//   daily.<date>.log         string, the scored attempt's moves (the submission's "log")
//   daily.<date>.endMs       int, when it ended on the level clock
//   daily.<date>.outcome     string, won, stuck or time
//   daily.<date>.sent        int, 1 once the leaderboard has the day's game
//   daily.<date>.refused     string, why the leaderboard refused it
// Kept once for both modes:
//   dailyStreak              int, consecutive days played up to dailyLast
//   dailyLast                string, the latest day played (YYYY-MM-DD)
//   dailyDays                string, the days played of the 56 up to dailyLast, as
//                            comma-separated dates, oldest first
//   daily.queue              string, the games that wait to be sent, comma-separated:
//                            a Classic day is its date, a Journey day "journey:<date>"
//                            (services/Leaderboard.h sends them)
//   daily.mode               string, the mode of the day's game played last
// A day is played when an attempt of it is finished (won or lost).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace DailyRecord {

inline constexpr int kCalendarDays = 56;
inline constexpr const char* kGamePrefix = "daily.game";
inline constexpr const char* kGameDate = "daily.game.date";
inline constexpr const char* kGameBonuses = "daily.game.bonuses";
inline constexpr const char* kGameBest = "daily.game.best";
inline constexpr const char* kGameLog = "daily.game.log";
inline constexpr const char* kGameDraws = "daily.game.draws";
inline constexpr const char* kGameSelected = "daily.game.selected";
inline constexpr const char* kQueue = "daily.queue";
inline constexpr const char* kLastMode = "daily.mode";
inline constexpr const char* kClassic = "classic";

// The keys of a mode's attempt in play: Classic's above, Journey's under "daily.journey.".
struct GameKeys {
    std::string prefix, date, bonuses, best, log, draws, selected;
};
GameKeys gameKeys(const std::string& mode);

// A day's own key: "daily.<date>.<name>" (Classic), "daily.journey.<date>.<name>".
std::string key(const std::string& date, const char* name, const std::string& mode = kClassic);

struct Result {
    int money = 0;
    float timeLeft = 0;
    int bonusesUsed = 0;
    int bestCombo = 0;
};

// Whether the day already has its score (a new attempt is practice).
bool scored(const eng::SettingsStore& st, const std::string& date,
            const std::string& mode = kClassic);
// Keeps a finished attempt: the first of its day and mode becomes that day's score and
// counts the day as played (streak, calendar; the other mode's game of the same day
// counts it no further). True when it was that first one.
bool finish(eng::SettingsStore& st, const std::string& date, const Result& r,
            const std::string& mode = kClassic);
// The days played of the 8 weeks up to dailyLast.
std::vector<std::string> daysPlayed(const eng::SettingsStore& st);
int streak(const eng::SettingsStore& st);

// The scored attempt's moves and end, kept for the leaderboard, and its day queued to be
// sent (whether or not the player takes part yet: nothing is sent before that). Days
// more than kDaysSendable before it leave the queue, their moves dropped; so does a day
// sent or refused (unqueue).
inline constexpr int kDaysSendable = 2;
struct Played {
    std::string log;  // the JSON array of moves
    int64_t endMs = 0;
    std::string outcome;  // won, stuck, time
};
void keepPlayed(eng::SettingsStore& st, const std::string& date, const Played& p,
                const std::string& mode = kClassic);
std::optional<Played> played(const eng::SettingsStore& st, const std::string& date,
                             const std::string& mode = kClassic);
// A game that waits to be sent: its day and mode.
struct Queued {
    std::string date, mode;
    bool operator==(const Queued&) const = default;
};
// Every game that waits, oldest first; the days of one mode.
std::vector<Queued> queuedGames(const eng::SettingsStore& st);
std::vector<std::string> queued(const eng::SettingsStore& st, const std::string& mode = kClassic);
void unqueue(eng::SettingsStore& st, const std::string& date, const std::string& mode = kClassic);

// The 56 days up to `today` (a day number), oldest first: whether each was played.
std::array<bool, kCalendarDays> calendar(const eng::SettingsStore& st, int64_t today);
// A few lines to share a day's scored game, in the language in use: the date and the
// mode (a Journey day's movement with it), how it ended, the coins, the clock left as a
// bar of squares, the best chain as flames. "" when the day has no score in that mode.
std::string shareCard(const eng::SettingsStore& st, const std::string& date,
                      const std::string& mode = kClassic);

}  // namespace DailyRecord
