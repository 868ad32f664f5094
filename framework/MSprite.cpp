/*
 * Passes plain properties on to the object's transform and renderer. Position and rotation go
 * through the object's own accessors, scale is the local one, and the sizes are measured from
 * renderer bounds on each call. Image and tint are the exception: their getters return the members
 * last stored here, not what the renderer holds.
 */
#include "framework/MSprite.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"

using namespace eng;

float MSprite::x() const {
    return gameObject()->position().x;
}
// Moves one axis of the object's position and writes the other two back unchanged.
void MSprite::x(float v) {
    Vec3 p = gameObject()->position();
    gameObject()->setPosition({v, p.y, p.z});
}
float MSprite::y() const {
    return gameObject()->position().y;
}
void MSprite::y(float v) {
    Vec3 p = gameObject()->position();
    gameObject()->setPosition({p.x, v, p.z});
}
float MSprite::rotation() const {
    return gameObject()->rotation();
}
void MSprite::rotation(float degrees) {
    gameObject()->setRotation(degrees);
}
float MSprite::scaleX() const {
    return gameObject()->localScale.x;
}
void MSprite::scaleX(float v) {
    gameObject()->localScale.x = v;
}
float MSprite::scaleY() const {
    return gameObject()->localScale.y;
}
void MSprite::scaleY(float v) {
    gameObject()->localScale.y = v;
}

float MSprite::alpha() const {
    return require(renderer(), "renderer of ", gameObject()->name)->materialColor.a;
}
// Separate from the tint that color(c) sets, so changing one leaves the other as it was.
void MSprite::alpha(float v) {
    require(renderer(), "renderer of ", gameObject()->name)->materialColor.a = v;
}

// If this object spans 0 to 2 and a child sprite 1 to 5, the full width is 5 and the clear width
// 2. Descendants count only if they carry an MSprite.
float MSprite::extent(bool horizontal, bool clear) const {
    auto lo = [&](const Bounds& b) { return horizontal ? b.min.x : b.min.y; };
    auto hi = [&](const Bounds& b) { return horizontal ? b.max.x : b.max.y; };
    Renderer* own = renderer();
    // The clear size is this object's own drawing, so children do not shift an aligned control.
    // Without a renderer of its own it falls through to the union of the sprites.
    if (clear && own) {
        Bounds b = own->bounds();
        return hi(b) - lo(b);
    }
    // Starting from opposite infinities lets the first bounds found replace both ends.
    float right = -std::numeric_limits<float>::infinity();
    float left = std::numeric_limits<float>::infinity();
    if (own && !clear) {
        Bounds b = own->bounds();
        right = hi(b);
        left = lo(b);
    }
    auto sprites = gameObject()->getComponentsInChildren<MSprite>();
    if (sprites.empty()) return 0;
    for (auto* s : sprites)
        if (auto* r = s->renderer()) {
            Bounds b = r->bounds();
            right = std::max(right, hi(b));
            left = std::min(left, lo(b));
        }
    return right - left;
}

float MSprite::width() const {
    return extent(true, false);
}
float MSprite::width_clear() const {
    return extent(true, true);
}
float MSprite::height() const {
    return extent(false, false);
}
float MSprite::height_clear() const {
    return extent(false, true);
}

SpriteRenderer* MSprite::spriteRenderer() const {
    return require(gameObject()->getComponent<SpriteRenderer>(),
                   "sprite renderer of " + gameObject()->name);
}

void MSprite::src(const std::string& path) {
    // The path is stored first, so it stays recorded even when a missing sprite renderer raises
    // the error.
    _src = path;
    spriteRenderer()->sprite = Sprite::load(path);
}

void MSprite::color(Color c) {
    _color = c;
    spriteRenderer()->color = c;
}

void MSprite::fields(FieldVisitor& v) {
    v.field("_src", _src);
    v.field("_color", _color);
}
