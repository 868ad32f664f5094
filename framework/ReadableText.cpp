#include "framework/ReadableText.h"

#include <algorithm>
#include <cmath>

#include "data/Localize.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

using namespace eng;

void ReadableText::start() {
    if (auto* m = gameObject()->getComponent<TextMesh>()) baseSize_ = m->fontSize;
    follow();
}

void ReadableText::follow() {
    auto* m = gameObject()->getComponent<TextMesh>();
    if (!m) return;
    // Back from where it was moved in, unless the layout has placed it anew since.
    Vec3& at = gameObject()->localPosition;
    if (at.x == movedTo_.x && at.y == movedTo_.y) {
        at.x -= moved_.x;
        at.y -= moved_.y;
    }
    moved_ = {};
    m->fontSize = std::max(baseSize_, Localize::leastFontSize(*m));
    GameObject* p = plate.get();
    if (!p) return;
    auto* r = p->getComponent<SpriteRenderer>();
    if (!r || !r->sprite) return;
    // Sized by the backend-free estimate, so every backend lays the HUD out alike.
    Vec2 guess = TextMesh::estimate(m->text, m->fontSize);
    Vec2 units = r->sprite->sizeInUnits();
    Vec3 parent = p->parent() ? p->parent()->lossyScale() : Vec3{1, 1, 1};
    float px = std::abs(parent.x), py = std::abs(parent.y);
    float sx = px * units.x, sy = py * units.y;
    if (sx <= 0 || sy <= 0) return;
    const float em = m->emSize();  // the estimate is in ems
    float w = guess.x * em * px + 2 * pad.x, h = guess.y * em * py + 2 * pad.y;
    // Shown only where the text has outgrown the room the design gave it.
    bool grown = w > least.x || h > least.y;
    r->setEnabled(grown);
    if (!grown) return;
    p->localScale = {std::max(w, least.x) / sx, std::max(h, least.y) / sy, 1};
    keepInWindow(r->bounds());
}

void ReadableText::keepInWindow(const Bounds& b) {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec3 low = cam->viewportToWorld({0, 0, 0}), high = cam->viewportToWorld({1, 1, 0});
    // A plate grown past an edge of the window moves in, its text with it.
    auto inward = [](float lo, float hi, float from, float to) {
        if (hi - lo > to - from) return 0.0f;
        if (lo < from) return from - lo;
        if (hi > to) return to - hi;
        return 0.0f;
    };
    const float dx = inward(b.min.x, b.max.x, low.x, high.x);
    const float dy = inward(b.min.y, b.max.y, low.y, high.y);
    if (dx == 0 && dy == 0) return;
    GameObject* parent = gameObject()->parent();
    const Vec3 scale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    if (scale.x == 0 || scale.y == 0) return;
    moved_ = {dx / scale.x, dy / scale.y, 0};
    Vec3& at = gameObject()->localPosition;
    at.x += moved_.x;
    at.y += moved_.y;
    movedTo_ = at;
}
