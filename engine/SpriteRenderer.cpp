/*
 * Gives a sprite's world box from its size and pivot, and lists its fields after the shared
 * renderer ones.
 */
#include "engine/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/LocalBounds.h"

namespace eng {

Bounds SpriteRenderer::bounds() const {
    const GameObject& o = *gameObject();
    if (!sprite) {
        Vec3 p = o.position();
        return {p, p};
    }
    Vec2 size = sprite->sizeInUnits();
    // With pivot 0.25, a sprite 2 units wide spans -0.5 to 1.5.
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    return worldBoundsOfLocalRect(o, x0, y0, x0 + size.x, y0 + size.y);
}

void SpriteRenderer::fields(FieldVisitor& v) {
    Renderer::fields(v);
    v.field("sprite", sprite);
    v.field("color", color);
}

}  // namespace eng
