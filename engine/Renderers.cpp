/*
 * Holds the geometry of sprites, texts, box colliders and the camera. The first three each
 * describe themselves as a rectangle in local units, which one helper turns into a world box. Text
 * gets its size in ems from the backend, or from a rough estimate when there is none, and scales
 * it afterwards. Colliders tell the world when they start or stop being active triggers, and the
 * camera converts between pixels and world units.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Backend.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"

namespace eng {

namespace {
// All four corners are needed because a turned rectangle can have its extremes at any of them.
Bounds boundsOfLocalRect(const GameObject& o, float x0, float y0, float x1, float y1) {
    Affine m = o.worldMatrix();
    Vec2 pts[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
    Bounds b;
    b.min = {pts[0].x, pts[0].y, o.position().z};
    b.max = b.min;
    for (auto& p : pts) {
        b.min.x = std::min(b.min.x, p.x);
        b.min.y = std::min(b.min.y, p.y);
        b.max.x = std::max(b.max.x, p.x);
        b.max.y = std::max(b.max.y, p.y);
    }
    return b;
}
}  // namespace

int Renderer::layerIndex(const std::string& layer) {
    if (layer == "back") return 0;
    if (layer == "Default" || layer.empty()) return 1;
    if (layer == "main") return 2;
    if (layer == "ui") return 3;
    // Unknown names share the rank of "Default".
    return 1;
}

void Renderer::fields(FieldVisitor& v) {
    bool on = enabled();
    v.field("enabled", on);
    v.field("sortingLayerName", sortingLayerName);
    v.field("sortingOrder", sortingOrder);
    v.field("materialColor", materialColor);
}

Bounds SpriteRenderer::bounds() const {
    const GameObject& o = *gameObject();
    // Without a sprite the box shrinks to a point at the object's position.
    if (!sprite) {
        Vec3 p = o.position();
        return {p, p};
    }
    Vec2 size = sprite->sizeInUnits();
    // The pivot lands on the object's origin: a sprite 2 units wide with pivot 0.5 spans -1 to 1.
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    return boundsOfLocalRect(o, x0, y0, x0 + size.x, y0 + size.y);
}

void SpriteRenderer::fields(FieldVisitor& v) {
    Renderer::fields(v);
    v.field("sprite", sprite);
    v.field("color", color);
}

Vec2 TextMesh::measure(const std::string& text, int fontSize) {
    Backend* b = World::exists() ? World::current().backend() : nullptr;
    return b ? b->measureText(text, fontSize) : estimate(text, fontSize);
}

// Works in ems, so fontSize plays no part. "ab\nc" gives a widest line of 2 * 0.55 = 1.1 and a
// height of 2 * 1.2 = 2.4.
Vec2 TextMesh::estimate(const std::string& text, int fontSize) {
    float line = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        int len = 1;
        // The lead byte of a UTF-8 sequence tells its length and holds the top bits of the code
        // point.
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        // The size check stops a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        // Code points from 0x1100 up, which include the CJK scripts, count as a full em, others as
        // 0.55.
        line += (cp >= 0x1100) ? 1.0f : 0.55f;
    }
    // The last line has no newline to close it, so it is compared here.
    widest = std::max(widest, line);
    return {widest, lines * 1.2f};
}

Vec2 TextMesh::localSize() const {
    Vec2 em = measure(text, fontSize);
    return {em.x * emSize(), em.y * emSize() * lineSpacing};
}

Bounds TextMesh::bounds() const {
    Vec2 s = localSize();
    int a = static_cast<int>(anchor);
    // The anchor's value is read as a 3 by 3 grid, column from the remainder and row from the
    // quotient. Value 0 puts the origin at the top left, so the text extends right and down; value
    // 4 centres it.
    float fx = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? 0.5f : 1.0f;
    float fy = (a / 3 == 0) ? 1.0f : (a / 3 == 1) ? 0.5f : 0.0f;
    float x0 = -fx * s.x, y0 = -fy * s.y;
    return boundsOfLocalRect(*gameObject(), x0, y0, x0 + s.x, y0 + s.y);
}

void TextMesh::fields(FieldVisitor& v) {
    Renderer::fields(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.field("characterSize", characterSize);
    v.field("anchor", anchor);
    v.field("alignment", alignment);
    v.field("color", color);
}

void BoxCollider2D::awake() {
    // A collider left without a size takes the sprite's. The offset moves it from the pivot to the
    // image's centre: a height of 4 with pivot y 0 gives 0.5 * 4 = 2.
    if (size.x == 0 && size.y == 0)
        if (auto* r = gameObject()->getComponent<SpriteRenderer>())
            if (r->sprite) {
                size = r->sprite->sizeInUnits();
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
    // On an inactive collider this just stores the flag; onEnable registers it later.
    watch(on && isActiveAndEnabled());
}

void BoxCollider2D::watch(bool on) {
    // The world hears of changes only, so repeated calls do not register a collider twice.
    if (on == watched_) return;
    watched_ = on;
    world().watchTrigger(this, on);
}

bool BoxCollider2D::overlaps(const BoxCollider2D& other) const {
    Bounds p = bounds(), q = other.bounds();
    // Strict comparisons: boxes that merely share an edge do not overlap. Turned colliders are
    // compared by their enclosing world boxes.
    return p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
}

bool BoxCollider2D::overlapPoint(Vec2 w) const {
    // Testing in local space follows the object's rotation and scale; points on the edge count as
    // inside.
    Vec3 l = gameObject()->inverseTransformPoint({w.x, w.y, 0});
    return std::fabs(l.x - offset.x) <= size.x * 0.5f && std::fabs(l.y - offset.y) <= size.y * 0.5f;
}

Bounds BoxCollider2D::bounds() const {
    return boundsOfLocalRect(*gameObject(), offset.x - size.x * 0.5f, offset.y - size.y * 0.5f,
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

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    return World::current().findFirst<Camera>();
}

float Camera::worldUnitsPerPixel() const {
    int h = World::current().screenHeight;
    // orthographicSize is half the visible height: size 5 on a screen 1000 pixels high gives 0.01
    // units per pixel.
    return h > 0 ? 2.0f * orthographicSize / float(h) : 0.0f;
}

Vec3 Camera::screenToWorld(Vec3 s) const {
    World& w = World::current();
    float k = worldUnitsPerPixel();
    Vec3 c = gameObject()->position();
    // The screen's centre maps to the camera's position, and z passes through unchanged.
    return {c.x + (s.x - w.screenWidth * 0.5f) * k, c.y + (s.y - w.screenHeight * 0.5f) * k, s.z};
}

Vec3 Camera::worldToScreen(Vec3 p) const {
    World& w = World::current();
    float k = worldUnitsPerPixel();
    Vec3 c = gameObject()->position();
    // A zero scale, as with a screen of no height, would divide by zero below.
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
