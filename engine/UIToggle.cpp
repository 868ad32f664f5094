/*
 * Keeps the toggle's value, check mark and listener in step; setting the value it already has
 * reports nothing.
 */
#include "engine/UIToggle.h"

#include "engine/GameObject.h"

namespace eng {

void UIToggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (GameObject* g = graphic.get()) g->setActive(on);
    if (onValueChanged) {
        // A copy is called, so the listener may replace onValueChanged while it runs.
        auto f = onValueChanged;
        f(on);
    }
}

void UIToggle::onEnable() {
    if (GameObject* g = graphic.get()) g->setActive(isOn_);
}

void UIToggle::fields(FieldVisitor& v) {
    v.field("isOn", isOn_);
    v.field("interactable", interactable);
    v.field("graphic", graphic);
}

}  // namespace eng
