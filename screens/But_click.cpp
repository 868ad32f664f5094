/*
 * Tracks press and pointer in separate flags, so that a click depends on where the pointer is at
 * release.
 */
#include "screens/But_click.h"

using namespace eng;

void But_click::onPointerDown() {
    on_click = true;
    on_over = true;
}

void But_click::onPointerEnter() {
    MButton::onPointerEnter();
    pointerOver_ = true;
}

void But_click::update() {
    if (!pointerOver_) return;
    on_click = true;
    if (on_over && onOver) onOver(this);
}

void But_click::onPointerExit() {
    MButton::onPointerExit();
    pointerOver_ = false;
    on_click = false;
    if (onExit) onExit(this);
}

// Leaving clears on_click, so a release outside fires nothing. Clearing on_over stops the onOver
// calls until the next press.
void But_click::onPointerUp() {
    if (on_click && onClick) onClick(this);
    on_over = false;
}

void But_click::onDisable() {
    MButton::onDisable();
    pointerOver_ = false;
}

void But_click::fields(FieldVisitor& v) {
    MButton::fields(v);
    v.field("on_click", on_click);
    v.field("on_over", on_over);
}
