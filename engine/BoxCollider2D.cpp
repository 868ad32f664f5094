/*
 * Gives an object a box for hit tests and trigger overlaps. Enabling, disabling and setTrigger all
 * go through watch, which keeps the world's record of active triggers in step with this collider.
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/LocalBounds.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace eng {

void BoxCollider2D::awake() {
    if (size.x == 0 && size.y == 0)
        if (auto* r = gameObject()->getComponent<SpriteRenderer>())
            if (r->sprite) {
                size = r->sprite->sizeInUnits();
                // Moves the box from the pivot to the sprite's middle: with pivot y 0 and height 2
                // the offset is 1.
                offset = {(0.5f - r->sprite->pivot.x) * size.x,
                          (0.5f - r->sprite->pivot.y) * size.y};
            }
}

void BoxCollider2D::onEnable() {
    watch(trigger_);
}

void BoxCollider2D::onDisable() {
    watch(false);
}

void BoxCollider2D::setTrigger(bool on) {
    trigger_ = on;
    watch(on && isActiveAndEnabled());
}

void BoxCollider2D::watch(bool on) {
    // The world hears only of real changes, so repeated calls do not register a trigger twice.
    if (on == watched_) return;
    watched_ = on;
    world().watchTrigger(this, on);
}

bool BoxCollider2D::overlaps(const BoxCollider2D& other) const {
    Bounds p = bounds(), q = other.bounds();
    return p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
}

bool BoxCollider2D::overlapPoint(Vec2 w) const {
    // Tested in local space, so the box follows the object's transform, unlike overlaps, which
    // compares world bounding boxes. Points on the edge count as inside.
    Vec3 l = gameObject()->inverseTransformPoint({w.x, w.y, 0});
    return std::fabs(l.x - offset.x) <= size.x * 0.5f && std::fabs(l.y - offset.y) <= size.y * 0.5f;
}

Bounds BoxCollider2D::bounds() const {
    return worldBoundsOfLocalRect(*gameObject(), offset.x - size.x * 0.5f, offset.y - size.y * 0.5f,
                                  offset.x + size.x * 0.5f, offset.y + size.y * 0.5f);
}

void BoxCollider2D::fields(FieldVisitor& v) {
    bool on = enabled();
    v.field("enabled", on);
    v.field("size", size);
    v.field("offset", offset);
    bool trigger = trigger_;
    v.field("isTrigger", trigger);
}

}  // namespace eng
