/*
 * Shows a visitor the button's fields, onClick only as set or not.
 */
#include "engine/UIButton.h"

namespace eng {

void UIButton::fields(FieldVisitor& v) {
    bool click = bool(onClick);
    v.field("onClick", click);
    v.field("interactable", interactable);
}

}  // namespace eng
