/*
 * Stretches or enlarges a sprite over the whole camera view and centres it there. It replaces the
 * alignment of MUIComponent, so `aligment` and its padding have no effect. Without a camera, an
 * image or usable sizes the object stays as it was.
 */
#include "framework/MViewCover.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/World.h"

using namespace eng;

namespace {
// A little beyond the view, so no edge shows at rounding.
constexpr float kMargin = 1.02f;
}  // namespace

void MViewCover::OnResize() {
    Camera* cam = Camera::main();
    SpriteRenderer* r = gameObject()->getComponent<SpriteRenderer>();
    if (!cam || !r || !r->sprite) return;
    World& w = world();
    Vec3 lo = cam->screenToWorld({0, 0, 0});
    Vec3 hi = cam->screenToWorld({float(w.screenWidth), float(w.screenHeight), 0});
    Vec2 unit = r->sprite->sizeInUnits();
    Vec3 parent = gameObject()->parent() ? gameObject()->parent()->lossyScale() : Vec3{1, 1, 1};
    if (unit.x <= 0 || unit.y <= 0 || parent.x == 0 || parent.y == 0) return;
    float width = (hi.x - lo.x) * kMargin, height = (hi.y - lo.y) * kMargin;
    if (keepShape) {
        // The larger ratio covers both axes: a 2 by 2 image over 10.2 by 20.4 gets k = 10.2 and
        // becomes 20.4 by 20.4, cut at the sides.
        float k = std::max(width / unit.x, height / unit.y);
        width = unit.x * k;
        height = unit.y * k;
    }
    // Divided by the parent's scale, which would otherwise multiply the size again.
    gameObject()->localScale.x = width / (unit.x * std::fabs(parent.x));
    gameObject()->localScale.y = height / (unit.y * std::fabs(parent.y));
    Vec2 pivot = r->sprite->pivot;
    Vec3 p = gameObject()->position();
    // Shifts by the pivot so the image's middle, not its pivot, lands on the view's centre.
    gameObject()->setPosition({(lo.x + hi.x) * 0.5f + (pivot.x - 0.5f) * width,
                               (lo.y + hi.y) * 0.5f + (pivot.y - 0.5f) * height, p.z});
}

void MViewCover::fields(FieldVisitor& v) {
    MUIComponent::fields(v);
    v.field("keepShape", keepShape);
}
