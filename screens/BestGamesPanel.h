// The menu's best-games panel: the ten best games (levels completed, money, date), the
// games played and the best combo, in the player's language. Filled each time it opens.
#pragma once
#include <string>

class MScene;

namespace BestGamesPanel {

// Row k's labels are named "L_best_rank", "L_best_levels", "L_best_money" and
// "L_best_date" followed by k; the panel must be shown (its labels are looked up).
std::string rowLabel(const char* column, int k);
void fill(const MScene& screen);

}  // namespace BestGamesPanel
