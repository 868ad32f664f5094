// The level-selection screen ("Level"): pages of level windows with a settings button
// and a way back to the menu; Escape goes to the menu unless the settings overlay is
// open. SCREEN is the page on show, kept for the whole run so the pager reopens there.
#pragma once
#include "framework/VLab.h"

class Level : public eng::ComponentT<Level, VLab> {
  public:
    eng::Ref<eng::GameObject> settingsLayer;
    static inline int SCREEN = 0;

    void InitGui() override;
    void update() override;
    void keepPanels(PanelRefit::Kept& kept) override;
    void reopenPanels(const PanelRefit::Kept& kept) override;
    void fields(eng::FieldVisitor& v) override;
};
