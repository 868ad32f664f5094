// Shows every tile of a kind while the player holds a press on one: the right button,
// or a finger held still on a tile for half a second. It is free and takes no turn:
// no tap reaches the board from the right button, and a long press puts back the
// selection its own press made. The tiles go dark again when the press ends.
// Where the player chose a tap for the hold, a second tap on the selected tile lights its
// kind until a third tap (which also puts the selection down) or another selection.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class KindLight : public eng::ComponentT<KindLight> {
  public:
    static constexpr float kLongPress = 0.5f;  // seconds, real time
    int kind = 0;                              // the icon lit; 0 for none

    void update() override;
    // The selected tile tapped again with the toggle chosen: lights its kind and returns
    // true (the tap is taken), or, lit already, goes dark and returns false.
    static bool toggle(eng::GameObject* tile);
    // Input, and the moment a still press turns into the light.
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;

  private:
    void light(int icon);
    void dark();
    eng::GameObject* tileAt(eng::Vec2 screen) const;

    std::vector<eng::Ref<eng::GameObject>> lit_;
    bool held_ = false;  // the primary press being watched
    double heldSince_ = 0;
    eng::Vec2 heldAt_{};
    eng::Ref<eng::GameObject> selectedBefore_;  // the selection before that press
    eng::Ref<eng::GameObject> toggled_;         // lit by a second tap, while selected
};
