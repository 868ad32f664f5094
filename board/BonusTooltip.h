// The bonus buttons' names: pointing at one (a mouse resting over it, or a finger held
// still on it for half a second) shows its name and price in a small box above it, kept
// inside the view. It watches the pointer's events (as a screen layer that takes
// nothing) rather than waiting for the colliders' over and leave, so a bonus the money cannot buy
// (its collider off) still shows its name; a long press shows the name and does not buy. Nothing
// shows under an overlay.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/base/Math.h"
#include "model/Bonuses.h"

class BonusTooltip : public eng::ComponentT<BonusTooltip>, public eng::ScreenLayer {
  public:
    eng::Ref<eng::GameObject> box;   // shown while pointing; holds the two below
    eng::Ref<eng::GameObject> back;  // a one-unit square stretched behind the text
    eng::Ref<eng::GameObject> text;  // TextMesh
    float holdTime = 0.5f;           // seconds, for a finger
    float lift = 0.78f;              // from the button's centre to the box's

    // "Hint 1000" in the player's language.
    static std::string tipText(model::Bonus b);
    // The bonus the box is showing, 0 when none (1 to 4 as "s_bonus1" to "s_bonus4").
    int showing() const { return showing_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Input, and the moment a held press turns into the name.
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;

    bool covers(eng::Vec2) const override { return false; }
    void pointer(eng::PointerEventType type, eng::Vec2 screen) override;
    bool keys() override { return false; }

  private:
    int pointedBonus(eng::Vec2 screen) const;
    void show(int n);

    int showing_ = 0;
    int baseSize_ = 0;  // the text's size as made, before the least readable size
    bool pressed_ = false, hovering_ = false, moved_ = false, held_ = false;
    float pressTime_ = 0;
    eng::Vec2 pressAt_{}, at_{-1e9f, -1e9f};
};
