// The settings overlay of the main menu and the level pager: the sound and music volumes
// (a slider each, 0 to 100 %, with a mute switch beside it), the check boxes of "Only
// boards that can be cleared" (the store's "solvable") and of full screen (where the
// window can fill the screen; remembered for the next launch), each ticked by its box or
// its label, and a back button; Escape closes it.
#pragma once
#include "framework/MScene.h"

class Settings : public eng::ComponentT<Settings, MScene> {
  public:
    eng::Ref<eng::GameObject> settingsLayer;

    void InitGui() override;
    void update() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    void showSolvable();
    void showFullscreen();
    void showSliders();
    bool shownFull_ = false;
};
