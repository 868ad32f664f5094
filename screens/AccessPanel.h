// The accessibility panel, opened from the settings panel or a game's pause panel in
// its place (and back to it on its back button or Escape): high contrast, reduced motion, a second
// tap on the selected tile that lights its kind (for a hold), Classic's clock pace (100, 150, 200
// %). Each row is a check box ticked by its box or label, or a plate that steps to the next value;
// each choice is stored at once. The high-contrast theme is drawn as a screen is built, so that row
// loads the screen again with the panel open.
#pragma once
#include <string>

#include "framework/MScene.h"

class AccessPanel : public eng::ComponentT<AccessPanel, MScene> {
  public:
    eng::Ref<eng::GameObject> accessLayer;
    // The panel it stands in for while open (the settings); shown again on closing.
    eng::Ref<eng::GameObject> fromLayer;
    // Opened from a game's pause: the pause is shown under it again when the screen is
    // built again with the panel open (high contrast), so the clock stays stopped.
    bool holdsClock = false;

    void InitGui() override;
    void update() override;
    bool ticksOnDemand() const override { return true; }  // the back key only
    void fields(eng::FieldVisitor& v) override;

    void open();
    void close();
    bool isOpen() const;

    // The button that opens the panel: wired at its start; and where the screen was
    // loaded again from the panel, it opens the panel again with the focus on `refocus`.
    class Opener : public eng::ComponentT<Opener> {
      public:
        eng::Ref<AccessPanel> panel;
        void start() override;
        void fields(eng::FieldVisitor& v) override;
    };
    // Over a game the opener lies hidden on the pause when the screen is built again: this
    // one, on an object always shown, opens the pause and the panel instead.
    class Reopener : public eng::ComponentT<Reopener> {
      public:
        eng::Ref<AccessPanel> panel;
        void start() override;
        void fields(eng::FieldVisitor& v) override;
    };
    static inline bool reopen = false;
    static inline std::string refocus;

    // The settings panel `settings` and the accessibility and keys panels over it, over a
    // rebuild for a new window size: which of them are open, and open again as they were.
    static void keepOpen(eng::World& w, eng::GameObject* settings, PanelRefit::Kept& kept);
    static void reopenAsKept(eng::World& w, eng::GameObject* settings,
                             const PanelRefit::Kept& kept);

  private:
    static void openAgain(AccessPanel* p);
    void show();
    void focus(const std::string& name);
};
