// What a player who cannot see the screen is told, and the controls they can press
// without pointing: each frame, what changed in the game since the last is put into
// words for the platform's assistive hook (engine/Assistive), in the player's language
// (data/LocalizationAnnounce): a tile selected, a pair refused, a pair removed and the
// pairs left, a combo, a new level, no moves left, the last ten seconds, the title of a
// panel as it opens, and the cell the keyboard highlight stands on. It watches the
// game's state rather than being called
// from it, so the screens know nothing of it. With mirroring asked for (a browser page,
// Assistive::mirrorControls), the buttons a tap could reach now are listed in the
// keyboard's order, a press on one from outside taps it as a finger would, and one
// focused from outside gets the game's focus ring.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/WorldService.h"

class ScreenReader : public eng::WorldService {
  public:
    explicit ScreenReader(eng::World& world) : world_(world) {}
    void beginFrame() override;

    // Made where something reads what it says (a page's live region and buttons, the
    // driver's dump), before the first scene so nothing said is missed; a world no one
    // listens to (the desktop window) has none and pays nothing for it each frame.
    static void listen(eng::World& world) { world.service<ScreenReader>(); }

    // The texts, as said in the current language. Rows and columns count from 1.
    static std::string pairRemoved(int pairsLeft);
    static std::string comboText(int combo);
    static std::string levelText(int level);
    static std::string noMovesText();
    static std::string secondsLeft(int seconds);
    // "Row 3, column 4, fox"; icon 0 is an empty place. Other tile sets than the
    // animals name a tile by its number.
    static std::string cellText(int row, int col, int icon, const std::string& tileset);
    // The name a control goes by: its own words where the game gives it some, else the
    // label beside it or on it, else its object's name.
    static std::string controlName(eng::GameObject* o);

  private:
    void watchGame();
    void watchPanels();
    void listControls();
    // Carries out a press or a focus asked from outside; true after a press.
    bool pressAsked();

    eng::World& world_;
    std::string scene_;
    std::string nameLanguage_;  // the language the game's name was last put in
    const void* game_ = nullptr;
    int tiles_ = -1, combo_ = 0, level_ = 0;
    float clock_ = 0;
    const eng::GameObject* selected_ = nullptr;
    bool shaking_ = false;
    bool keyShown_ = false;
    int keyRow_ = -1, keyCol_ = -1;
    std::map<std::uint64_t, bool> titles_;  // the panels in view by object id: told yet
    std::vector<eng::Ref<eng::GameObject>> controls_;
    static constexpr double kListEvery = 0.1;  // seconds between lists of the controls
    double listedAt_ = -1;
};
