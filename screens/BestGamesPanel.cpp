/*
 * Fills the best-games panel from the settings store and works out which tables the player can
 * step through. A caller gets the list from `tables`, then passes it with an index to `fill`,
 * which sets the title, rows, totals and arrows and returns the index really shown, to be kept for
 * the next step. `prefix` links the two: the same store prefix decides whether a table has games
 * and which one is read. No state is held here between calls.
 */
#include "screens/BestGamesPanel.h"

#include <algorithm>

#include "data/BestGames.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/MLabel.h"
#include "framework/MScene.h"
#include "model/Ways.h"
#include "screens/BestGamesTexts.h"
#include "screens/ModesPanel.h"

using choices::BoardSize;
using choices::Mode;

namespace BestGamesPanel {

namespace {
constexpr float kTitleShareBetweenArrows = 0.8f;

// Replaces the first "#" only: "Games played: #" with 12 gives "Games played: 12". A text without
// one comes back unchanged.
std::string withNumber(const InterfaceText& t, int n) {
    std::string s = t.text();
    if (auto at = s.find('#'); at != std::string::npos) s.replace(at, 1, std::to_string(n));
    return s;
}

// Classic leaves the switch and shares the final return, which also catches a value outside the
// enum.
model::Way wayOf(Mode m) {
    switch (m) {
        case Mode::Journey:
            return model::Way::Journey;
        case Mode::Relaxed:
            return model::Way::Relaxed;
        case Mode::Classic:
            break;
    }
    return model::Way::Classic;
}

void showTable(const MScene& screen, const std::string& tablePrefix) {
    const eng::SettingsStore& st = eng::World::current().store();
    std::vector<BestGames::Entry> list = BestGames::read(st, tablePrefix);
    Localize& tr = Localize::instance();
    tr.Fit(screen.getLabel("L_best_levels_h"), BestGamesTexts::levels.text());
    tr.Fit(screen.getLabel("L_best_money_h"), BestGamesTexts::money.text());
    tr.Fit(screen.getLabel("L_best_date_h"), BestGamesTexts::date.text());
    screen.getLabel("L_best_none")->text(list.empty() ? BestGamesTexts::none.text() : "");
    // Goes through every row, not just the filled ones: unused rows are blanked, or a shorter
    // table would still show the end of the one before it.
    for (int k = 0; k < BestGames::kKept; ++k) {
        bool has = size_t(k) < list.size();
        screen.getLabel(rowLabel("rank", k))->text(has ? std::to_string(k + 1) + "." : "");
        MLabel* levels = screen.getLabel(rowLabel("levels", k));
        if (has && list[size_t(k)].pace > 100)  // a slower clock's game says so
            tr.Fit(levels, std::to_string(list[size_t(k)].levels) + " · " +
                               eng::replaceAll(LocalizationText::GetText("Clock #"), "#",
                                               std::to_string(list[size_t(k)].pace) + " %"));
        else
            levels->text(has ? std::to_string(list[size_t(k)].levels) : "");
        screen.getLabel(rowLabel("money", k))
            ->text(has ? std::to_string(list[size_t(k)].money) : "");
        screen.getLabel(rowLabel("date", k))->text(has ? list[size_t(k)].date : "");
    }
    tr.Fit(screen.getLabel("L_best_played"),
           withNumber(BestGamesTexts::played, BestGames::gamesPlayed(st, tablePrefix)));
    // No chain yet is no chain at all, not a chain of nought.
    int combo = BestGames::bestCombo(st, tablePrefix);
    // With a combo of 5, "X#" becomes "X5"; with none, the dash replaces both characters. The X
    // and the # must therefore stay together in each translation.
    tr.Fit(screen.getLabel("L_best_combo"),
           combo > 0 ? withNumber(BestGamesTexts::combo, combo)
                     : eng::replaceAll(BestGamesTexts::combo.text(), "X#", "—"));
}

void showArrow(eng::GameObject* layer, const char* name, bool shown) {
    if (eng::GameObject* o = layer ? layer->child(name) : nullptr) o->setActive(shown);
}
}  // namespace

Table chosen(const eng::SettingsStore& st) {
    Mode m = choices::chosenMode(st);
    return {m, choices::chosenSize(st, m)};
}

std::string prefix(Table t) {
    return model::WayPlan::of(wayOf(t.mode), {t.size.cols, t.size.rows}).prefix();
}

std::string wayText(Table t) {
    std::string text = ModesPanel::modeText(t.mode);
    if (t.mode != Mode::Classic) text += " " + ModesPanel::sizeText(t.size);
    return text;
}

// Lists every candidate first, Classic once and the other modes at each board size, then drops
// those without games. The order of the modes and sizes is kept.
std::vector<Table> tables(const eng::SettingsStore& st) {
    const Table now = chosen(st);
    std::vector<Table> list;
    for (Mode m : choices::kModes) {
        if (m == Mode::Classic) {
            list.push_back({m, choices::chosenSize(st, m)});
            continue;
        }
        for (BoardSize s : choices::kBoardSizes)
            list.push_back({m, s});
    }
    // The chosen table is exempt, so it can be shown even before its first game.
    std::erase_if(
        list, [&](const Table& t) { return !(t == now) && !BestGames::hasGames(st, prefix(t)); });
    return list;
}

// Rows count from 0 in the names but from 1 on screen: "L_best_rank0" shows "1.".
std::string rowLabel(const char* column, int k) {
    std::string name = "L_best_";
    name += column;
    name += std::to_string(k);
    return name;
}

int fill(const MScene& screen, const std::vector<Table>& list, int at) {
    // The empty case is handled first because std::clamp needs its lower bound not to exceed the
    // upper, and an empty list would give 0 and -1. With three tables, 5 becomes 2 and -1 becomes
    // 0.
    at = list.empty() ? 0 : std::clamp(at, 0, int(list.size()) - 1);
    const Table t = list.empty() ? Table{Mode::Classic, {}} : list[size_t(at)];
    Localize& tr = Localize::instance();
    const bool alone = list.size() <= 1 && t.mode == Mode::Classic;
    // Between the arrows the title has less room.
    MLabel* title = screen.getLabel("L_best_t");
    // The title's room is narrowed just for this fit and then restored. Left narrowed, it would
    // shrink with every step: 10, 8, 6.4.
    const float room = title->magikNumber;
    if (!alone) title->magikNumber = room * kTitleShareBetweenArrows;
    tr.Fit(title,
           alone ? BestGamesTexts::title.text()
                 : eng::replaceAll(LocalizationText::GetText("Best games: %s"), "%s", wayText(t)));
    title->magikNumber = room;
    showTable(screen, prefix(t));
    eng::GameObject* layer = screen.world().find("bestLayer");
    // At index 0 of three only the next arrow shows, at 2 only the previous one; a single table
    // shows neither.
    showArrow(layer, "B_best_prev", at > 0);
    showArrow(layer, "B_best_next", at + 1 < int(list.size()));
    return at;
}

}  // namespace BestGamesPanel
