/*
 * Maps the four corners of a local rectangle through the object's world matrix and takes the
 * smallest axis-aligned box around them, flat at the object's depth.
 */
#include "engine/LocalBounds.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace eng {

Bounds worldBoundsOfLocalRect(const GameObject& o, float x0, float y0, float x1, float y1) {
    Affine m = o.worldMatrix();
    Vec2 pts[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
    Bounds b;
    b.min = {pts[0].x, pts[0].y, o.position().z};
    // Starting from a real corner keeps the world origin out of the box.
    b.max = b.min;
    for (auto& p : pts) {
        b.min.x = std::min(b.min.x, p.x);
        b.min.y = std::min(b.min.y, p.y);
        b.max.x = std::max(b.max.x, p.x);
        b.max.y = std::max(b.max.y, p.y);
    }
    return b;
}

}  // namespace eng
