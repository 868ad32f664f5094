// The menu's best-games panel: the ten best games (levels completed, money, date), the
// games played and the best combo of one way to play, in the player's language. Each
// mode and size keeps its own table; the panel opens on the chosen one and steps through
// every table that has games (its arrows, or Left and Right). Classic's table alone
// shows as it always did, with no way named. Filled each time it opens or steps.
#pragma once
#include <string>
#include <vector>

#include "data/PlayerChoices.h"

class MScene;

namespace BestGamesPanel {

// One table: Classic's, or a mode's at one board size.
struct Table {
    choices::Mode mode = choices::Mode::Classic;
    choices::BoardSize size{};
    friend bool operator==(const Table&, const Table&) = default;
};
// The table the game in play writes: the chosen mode at its chosen size.
Table chosen(const eng::SettingsStore& st);
// The store prefix the game writes the table under ("" for Classic, "relaxed.8x5").
std::string prefix(Table t);
// "Classic", "Journey 14 × 8", in the player's language.
std::string wayText(Table t);
// The tables to step through, in the chooser's order: each that has games, and the
// chosen one whatever it holds.
std::vector<Table> tables(const eng::SettingsStore& st);

// Row k's labels are named "L_best_rank", "L_best_levels", "L_best_money" and
// "L_best_date" followed by k; the panel must be shown (its labels are looked up).
std::string rowLabel(const char* column, int k);
// Fills the shown panel with table `at` of `list` (clamped), its title naming the way
// unless Classic's is the only table, and its arrows shown where there is a table
// before or after. Returns the index shown.
int fill(const MScene& screen, const std::vector<Table>& list, int at);

}  // namespace BestGamesPanel
