/*
 * Converts between screen pixels, viewport fractions and world units for the camera's object. Each
 * conversion rests on worldUnitsPerPixel, so height sets the scale and width only shows more or
 * less.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace eng {

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    return World::current().findFirst<Camera>();
}

float Camera::worldUnitsPerPixel() const {
    int h = World::current().screenHeight;
    // At size 3.6 and 720 pixels a pixel is 0.01 units; without a screen height it is 0.
    return h > 0 ? 2.0f * orthographicSize / float(h) : 0.0f;
}

Vec3 Camera::screenToWorld(Vec3 s) const {
    World& w = World::current();
    float k = worldUnitsPerPixel();
    Vec3 c = gameObject()->position();
    return {c.x + (s.x - w.screenWidth * 0.5f) * k, c.y + (s.y - w.screenHeight * 0.5f) * k, s.z};
}

Vec3 Camera::worldToScreen(Vec3 p) const {
    World& w = World::current();
    float k = worldUnitsPerPixel();
    Vec3 c = gameObject()->position();
    // Without a screen height the scale is 0, and the division below would fail.
    if (k == 0) return {0, 0, p.z};
    return {(p.x - c.x) / k + w.screenWidth * 0.5f, (p.y - c.y) / k + w.screenHeight * 0.5f, p.z};
}

Vec3 Camera::viewportToWorld(Vec3 v) const {
    World& w = World::current();
    return screenToWorld({v.x * w.screenWidth, v.y * w.screenHeight, v.z});
}

void Camera::fields(FieldVisitor& v) {
    v.field("orthographicSize", orthographicSize);
    v.field("backgroundColor", backgroundColor);
}

}  // namespace eng
