// The table of the ten best games and two running counts, kept in the settings store
// beside the record keys: games played (every lost game) and the longest combo chain.
// The table is sorted by levels completed, then money; a new game that only ties an
// entry goes below it. Every value is brought into its range when read.
#pragma once
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace BestGames {

inline constexpr int kKept = 10;

struct Entry {
    int levels = 0;  // levels completed
    int money = 0;
    std::string date;  // YYYY-MM-DD, the day the game ended
    // The clock's pace in percent (100 the plain one); 0 when recorded: the pace of the
    // game in play (Keys::gamePace).
    int pace = 0;
};

// Each way to play keeps its own table: Classic's under the keys above (`prefix` ""),
// the others under their game's prefix ("relaxed.14x8" keeps "relaxed.14x8.bestCount",
// "relaxed.14x8.bestLevels0", ...).
std::vector<Entry> read(const eng::SettingsStore& st, const std::string& prefix = "");
// A game has ended: it goes into the table where it belongs (or not, when the table is
// full of better games) and the games-played count grows by one.
void recordGame(eng::SettingsStore& st, const Entry& game, const std::string& prefix = "");
int gamesPlayed(const eng::SettingsStore& st, const std::string& prefix = "");
int bestCombo(const eng::SettingsStore& st, const std::string& prefix = "");
// Stores the chain when it is longer than the best one.
void noteCombo(eng::SettingsStore& st, int combo, const std::string& prefix = "");
// A key of a table's prefix: the key itself for Classic's (""), else "prefix.key" (the
// record "journey.14x8.moneyr" beside "journey.14x8.bestCount").
std::string keyUnder(const std::string& prefix, const std::string& key);
// Whether a table has anything to show: a game played or kept, or a chain.
bool hasGames(const eng::SettingsStore& st, const std::string& prefix);
// Today's date in the local time zone, YYYY-MM-DD.
std::string today();

}  // namespace BestGames
