// The main menu ("Menu"): play, the ways to play, settings, help and the best money of
// the chosen way;
// Escape quits unless an overlay is open. On the very first run it writes the defaults of every key
// the game screen reads, so the first play starts a new game.
#pragma once
#include <string>
#include <vector>

#include "framework/SettingsState.h"
#include "framework/VLab.h"
#include "screens/BestGamesPanel.h"

class Menu : public eng::ComponentT<Menu, VLab> {
  public:
    eng::Ref<eng::GameObject> settingsLayer;
    eng::Ref<eng::GameObject> helpLayer;
    eng::Ref<eng::GameObject> B_back_h;
    eng::Ref<eng::GameObject> bestLayer;  // the best games
    eng::Ref<eng::GameObject> B_back_b;
    // The tables the best-games panel steps through while open, and the one shown.
    std::vector<BestGamesPanel::Table> bestTables;
    int bestAt = 0;
    eng::Ref<eng::GameObject> modesLayer;  // the ways to play
    eng::Ref<eng::GameObject> B_back_m;
    bool help_one_open = true;
    // The help layer's pages in order, its arrows and the dots that show the page.
    std::vector<eng::Ref<eng::GameObject>> helpPages;
    std::vector<eng::Ref<eng::GameObject>> helpDots;
    int helpPage = 0;
    // The settings overlay is open (the flag lives below the overlay and the screens).
    static inline bool& isSettings = SettingsState::isSettings;
    static inline bool isHelp = false;
    // The first help page's text is wrapped to this width, world units.
    static constexpr float kHelpWidth = 5.4f;

    void InitGui() override;
    void update() override;
    // The plate under Play says "Loading" while Play waits for files still on their way.
    bool loadingShown = false;
    // The ways to play weigh their board sizes again for the new window.
    void OnResize() override;
    bool ticksOnDemand() const override { return true; }  // keys only
    void keepPanels(PanelRefit::Kept& kept) override;
    void reopenPanels(const PanelRefit::Kept& kept) override;
    // Not under the consent, whose tick would be lost: once it is answered.
    bool rebuildsNow() override;
    void fields(eng::FieldVisitor& v) override;

    // Wraps a text into lines of about l characters (UTF-16 code units): every piece is
    // followed by a space, and a break comes after the space when the next piece would
    // pass l; a piece longer than l stays whole.
    static std::string createQuestionString(const std::string& question, int l);
    static void writeFirstRunDefaults();

    // Shows help page `page` (clamped to the pages there are).
    void showHelpPage(int page);

  private:
    void openHelp(bool click = true);
    void openBest(bool click = true);
    void stepBest(int step);
    bool bestShown() const;
    bool modesShown() const;
    void closeModes();
    void closeHelp();
};
