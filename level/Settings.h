// The settings overlay of the main menu: sound and music switches, the check box of
// "Only boards that can be cleared" (the store's "solvable"), and a back button; Escape
// closes it.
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
};
