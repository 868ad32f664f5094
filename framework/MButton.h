// A tappable sprite. The press darkens it to 80 % of `baseColor`; the release restores
// `baseColor` and fires `onClick` wherever the pointer is by then. A button whose
// collider is disabled gets neither. Not placed at its own start, only by the scene's
// layout pass. On the desktop a resting pointer over an enabled button grows it a little
// (the hover state) until the pointer leaves or the button is switched off.
#pragma once
#include <functional>

#include "framework/MUIComponent.h"

class MButton : public eng::ComponentT<MButton, MUIComponent> {
  public:
    using Func = std::function<void(MButton*)>;
    Func onClick, onDown, onOver, onExit;
    eng::Vec2 baseScale{1, 1};
    eng::Color baseColor = eng::Color::white();
    bool _visible = false;

    void start() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerEnter() override;
    void onPointerExit() override;
    void onDisable() override;
    // How much the hover state grows the button.
    static constexpr float kHoverGrow = 1.08f;
    bool hovered() const { return hovered_; }

    // The press going on is not a click: its release only restores the colour.
    void cancelClick() { cancelled_ = true; }

    bool enable() const;
    void enable(bool on);  // alpha 1 or 0.5, collider on or off
    bool visible() const { return _visible; }
    void visible(bool on);  // alpha 1 or 0, collider on or off
    void fields(eng::FieldVisitor& v) override;

  protected:
    void setCollider(bool on);

  private:
    void hover(bool on);
    bool cancelled_ = false;
    bool hovered_ = false;
    eng::Vec3 hoverScale_{};  // the scale the hover state set, to take back only that
};
