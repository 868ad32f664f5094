/*
 * Shows a value by replacing the fill's sprite with a narrower cut of the same texture. OnInit()
 * records the full image first, and both value(v) and dragging then compute a visible width and a
 * pivot for showWidth(). Only dragging fires onUpdate.
 */
#include "framework/MSlider.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/MApplication.h"

using namespace eng;

void MSlider::OnInit() {
    SpriteRenderer* f = fill.get();
    if (auto* own = renderer(); own && f) {
        f->sortingLayerName = own->sortingLayerName;
        f->sortingOrder = own->sortingOrder + 1;
    }
    // Must see the uncut image: after a cut, the sprite's rect is only the visible part and would
    // be taken for the full width.
    if (f && f->sprite) {
        fillTexture_ = f->sprite->texture;
        fillRect_ = f->sprite->rect;
        fillPpu_ = f->sprite->pixelsPerUnit;
        fillWidth = fillRect_.width;
        fillHeight = fillRect_.height;
    }
    if (DefaultValue > 0) value(DefaultValue);
}

// New images keep the fill's pixels per unit so the bar keeps its size on screen.
void MSlider::showWidth(float visible, float pivotX) {
    if (!fill) return;
    fill->sprite = Sprite::create(fillTexture_, {fillRect_.x, fillRect_.y, visible, fillHeight},
                                  {pivotX, 0.5f}, fillPpu_);
}

// For a 200 pixel fill and v = 0.25, 50 pixels show with pivot 2, which is 100 pixels from the
// left end, the middle of the full bar. At 0 one pixel stays, with pivot 100. v is not clamped
// here, so it must already lie within 0 to 1.
void MSlider::value(float v) {
    _value = v;
    float visible = std::max(1.0f, fillWidth * v);
    // The pivot sits at the middle of the full bar, so the left end stays put.
    showWidth(visible, v > 0 ? 0.5f / v : 0.5f * fillWidth);
}

void MSlider::onPointerDrag() {
    if (!fill) return;
    Camera* cam = require(Camera::main(), "main camera");
    float px = world().input.pointer().x;
    float sx = cam->worldToScreen(gameObject()->position()).x;
    float d = px - sx;
    float half = fillWidth * 0.5f;
    float k = gameObject()->localScale.x * MApplication::instance().scaleFactor;
    // Converts screen pixels to image pixels. With a 200 pixel fill, a pointer 30 pixels right of
    // the centre and k = 0.5, moved is 60, visible 160 and the value 0.8.
    float moved = k != 0 ? d / k : 0;
    // Keeping at least one pixel also keeps half / visible from dividing by zero.
    float visible = std::max(1.0f, half + std::min(half, std::max(-half, moved)));
    _value = fillWidth > 0 ? std::clamp(visible / fillWidth, 0.0f, 1.0f) : 0;
    showWidth(visible, half / visible);
    if (onUpdate) onUpdate(this);
}

void MSlider::fields(FieldVisitor& v) {
    MUIComponent::fields(v);
    v.field("DefaultValue", DefaultValue);
    v.field("fill", fill);
    v.field("fillWidth", fillWidth);
    v.field("fillHeight", fillHeight);
    v.field("_value", _value);
}
