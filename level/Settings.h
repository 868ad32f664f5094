// The settings overlay of the main menu and the level pager: the sound and music volumes
// (a slider each, 0 to 100 %, with a mute switch beside it), the check boxes of "Only
// boards that can be cleared" (the store's "solvable") and of full screen (where the
// window can fill the screen; remembered for the next launch), each ticked by its box or
// its label, the language (each in its own name) and the text size (100, 125, 150 %),
// each a plate that steps to the next value, and a back button; Escape closes it.
#pragma once
#include "framework/MScene.h"

class Settings : public eng::ComponentT<Settings, MScene> {
  public:
    eng::Ref<eng::GameObject> settingsLayer;

    void InitGui() override;
    // After a language or text size change has loaded the screen again: the overlay
    // (`layer`) shown, the focus on the control that was pressed. Once per change.
    static void reopen(eng::GameObject* layer);
    void update() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    void showSolvable();
    void showFullscreen();
    void showSliders();
    void showChoices();
    void showAgain(const std::string& button);
    bool shownFull_ = false;
};
