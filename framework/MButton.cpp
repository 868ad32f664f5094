/*
 * Turns pointer events into tints and callbacks, with the collider as the on/off switch. start()
 * stores the sprite's colour, and every press and release tints from that stored value. enable()
 * and visible() both switch the collider through setCollider(), which also ends the hover state.
 */
#include "framework/MButton.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace eng;

void MButton::start() {
    baseScale = {scaleX(), scaleY()};
    baseColor = spriteRenderer()->color;
}

void MButton::onPointerDown() {
    // Cleared before the canvas check, so a cancel left from an earlier press cannot swallow this
    // one's click.
    cancelled_ = false;
    if (world().input.isPointerOverCanvas()) return;
    spriteRenderer()->color = {0.8f * baseColor.r, 0.8f * baseColor.g, 0.8f * baseColor.b, 1};
    if (onDown) onDown(this);
}

void MButton::onPointerUp() {
    if (world().input.isPointerOverCanvas()) return;
    // Restored before the cancel check, since a cancelled press must lose its dark tint too.
    spriteRenderer()->color = {baseColor.r, baseColor.g, baseColor.b, 1};
    if (cancelled_) {
        cancelled_ = false;
        return;
    }
    if (onClick) onClick(this);
}

void MButton::onPointerEnter() {
    auto* c = gameObject()->getComponent<BoxCollider2D>();
    if (world().input.hoverable && c && c->enabled()) hover(true);
}

void MButton::onPointerExit() {
    hover(false);
}

void MButton::onDisable() {
    hover(false);
}

void MButton::hover(bool on) {
    // A repeated enter would otherwise grow the button twice, to 1.1664, while leaving takes back
    // one step.
    if (on == hovered_) return;
    hovered_ = on;
    GameObject* o = gameObject();
    if (on) {
        o->localScale = {o->localScale.x * kHoverGrow, o->localScale.y * kHoverGrow,
                         o->localScale.z};
        // A copy of the stored scale, so the exact comparison on leaving holds unless something
        // else wrote a scale.
        hoverScale_ = o->localScale;
    } else if (o->localScale.x == hoverScale_.x && o->localScale.y == hoverScale_.y) {
        // A layout pass since may have set a scale of its own: that one stays.
        o->localScale = {o->localScale.x / kHoverGrow, o->localScale.y / kHoverGrow,
                         o->localScale.z};
    }
}

bool MButton::enable() const {
    auto* c = gameObject()->getComponent<BoxCollider2D>();
    return c && c->enabled();
}

void MButton::setCollider(bool on) {
    require(gameObject()->getComponent<BoxCollider2D>(), "collider of ", gameObject()->name)
        ->setEnabled(on);
    if (!on) hover(false);
}

void MButton::enable(bool on) {
    alpha(on ? 1.0f : 0.5f);
    setCollider(on);
}

// Shares alpha and collider with enable(bool), so the last call wins: visible(true) after
// enable(false) leaves the button opaque and tappable.
void MButton::visible(bool on) {
    _visible = on;
    alpha(on ? 1.0f : 0.0f);
    setCollider(on);
}

void MButton::fields(FieldVisitor& v) {
    MUIComponent::fields(v);
    // The visitor gets local flags for whether callbacks are set; writing to them does not change
    // the callbacks.
    bool click = bool(onClick), down = bool(onDown);
    v.field("onClick", click);
    v.field("onDown", down);
    v.field("baseScale", baseScale);
    v.field("baseColor", baseColor);
    v.field("_visible", _visible);
}
