#include "screens/BestGamesPanel.h"

#include "data/BestGames.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/MLabel.h"
#include "framework/MScene.h"
#include "screens/BestGamesTexts.h"

namespace BestGamesPanel {

namespace {
std::string withNumber(const InterfaceText& t, int n) {
    std::string s = t.text();
    if (auto at = s.find('#'); at != std::string::npos) s.replace(at, 1, std::to_string(n));
    return s;
}
}  // namespace

std::string rowLabel(const char* column, int k) {
    std::string name = "L_best_";
    name += column;
    name += std::to_string(k);
    return name;
}

void fill(const MScene& screen) {
    const eng::SettingsStore& st = eng::World::current().store();
    std::vector<BestGames::Entry> list = BestGames::read(st);
    Localize& tr = Localize::instance();
    tr.Fit(screen.getLabel("L_best_t"), BestGamesTexts::title.text());
    tr.Fit(screen.getLabel("L_best_levels_h"), BestGamesTexts::levels.text());
    tr.Fit(screen.getLabel("L_best_money_h"), BestGamesTexts::money.text());
    tr.Fit(screen.getLabel("L_best_date_h"), BestGamesTexts::date.text());
    screen.getLabel("L_best_none")->text(list.empty() ? BestGamesTexts::none.text() : "");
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
           withNumber(BestGamesTexts::played, BestGames::gamesPlayed(st)));
    // No chain yet is no chain at all, not a chain of nought.
    int combo = BestGames::bestCombo(st);
    tr.Fit(screen.getLabel("L_best_combo"),
           combo > 0 ? withNumber(BestGamesTexts::combo, combo)
                     : eng::replaceAll(BestGamesTexts::combo.text(), "X#", "—"));
}

}  // namespace BestGamesPanel
