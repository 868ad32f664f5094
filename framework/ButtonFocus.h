// Keyboard use of the buttons in view: Tab moves a visible focus through the buttons a
// tap could reach now (an overlay's blocker hides the ones beneath it), Shift+Tab back,
// Enter presses the focused one. Arrows that the board did not take move it too (the
// menu, a panel). One per scene; the first Tab shows the focus.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class MButton;

class ButtonFocus : public eng::ComponentT<ButtonFocus> {
  public:
    eng::Ref<eng::GameObject> marker;  // drawn over the focused button
    eng::Ref<eng::GameObject> focused;
    // Set by other keyboard handlers when they take Enter for themselves.
    bool active = false;

    void update() override;
    // Keys, and following the button it marks.
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;
    // The buttons a tap could reach, in creation order.
    std::vector<MButton*> reachable() const;
    void press(MButton* b);
};
