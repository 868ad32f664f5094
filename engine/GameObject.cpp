/*
 * Keeps the scene tree and derives activity and world transforms from it. A change of parent or of
 * the own flag notes the activity before, changes the tree, tells the world, and reports only a
 * real difference. World transforms are not stored: each call walks up the parents, so a changed
 * local value shows at once in everything below.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

// Scales first, then rotates, then moves: with scale (2, 1), 90 degrees and no offset, the point
// (1, 0) becomes (0, 2).
Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    float c = std::cos(degrees * kDeg), sn = std::sin(degrees * kDeg);
    return {c * s.x, sn * s.x, -sn * s.y, c * s.y, t.x, t.y};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale cannot be undone; the identity is returned instead, which leaves points as they
    // are and avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world), id_(0) {}

GameObject::~GameObject() {
    life_.end();
}

GameObject* GameObject::child(const std::string& childName) const {
    for (auto* c : children_)
        if (!c->destroyed() && c->name == childName) return c;
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isDescendantOf(this)) return;  // would make a loop
    // Both values must be read before the move, while the old parents still determine them.
    Vec3 wp = position();
    bool wasActive = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    parent_ = newParent;
    (newParent ? newParent->children_ : world_->roots_).push_back(this);
    // Has to precede the activity check below, which would otherwise return the answer cached
    // before the move.
    world_->treeChanged();
    if (worldPositionStays) setPosition(wp);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_->activationChanged(this, nowActive);
}

bool GameObject::activeInHierarchy() const {
    // Asked for every component every frame: worked out once per change of the tree.
    const uint64_t now = world_->activationVersion_;
    if (activeAt_ != now) {
        // Parents answer through the same cache, so siblings share one walk up the tree.
        activeKnown_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeAt_ = now;
    }
    return activeKnown_;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on || destroyed()) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    world_->treeChanged();
    bool now = activeInHierarchy();
    // Under an inactive parent the flag changes but nothing is reported, as the object was and
    // stays inactive.
    if (was != now) world_->activationChanged(this, now);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    world_->treeChanged();
    // While the world is building, nothing is woken here. Otherwise a disabled component is still
    // woken, but not enabled.
    if (world_->building_ == 0 && activeInHierarchy() && !destroyed()) {
        world_->wake(raw);
        if (raw->enabled_) world_->enableCallbacks(raw, true);
    }
}

Affine GameObject::localMatrix() const {
    return Affine::trs({localPosition.x, localPosition.y}, localRotation,
                       {localScale.x, localScale.y});
}

Affine GameObject::worldMatrix() const {
    Affine m = localMatrix();
    for (const GameObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Vec3 GameObject::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply({localPosition.x, localPosition.y})
                     : Vec2{localPosition.x, localPosition.y};
    float z = localPosition.z;
    // Depth is a plain sum that ignores scale and rotation: z 1 under a parent at z 2 with scale 3
    // gives 3.
    for (const GameObject* q = parent_; q; q = q->parent_)
        z += q->localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::setPosition(Vec3 wp) {
    if (!parent_) {
        localPosition = wp;
        return;
    }
    Vec2 l = parent_->worldMatrix().inverse().apply({wp.x, wp.y});
    float pz = parent_->position().z;
    localPosition = {l.x, l.y, wp.z - pz};
}

float GameObject::rotation() const {
    float r = localRotation;
    for (const GameObject* p = parent_; p; p = p->parent_)
        r += p->localRotation;
    r = std::fmod(r, 360.0f);
    // fmod keeps the sign, so -450 becomes -90 and then 270.
    if (r < 0) r += 360.0f;
    return r;
}

void GameObject::setRotation(float degrees) {
    float parentRot = parent_ ? parent_->rotation() : 0;
    localRotation = degrees - parentRot;
}

Vec3 GameObject::lossyScale() const {
    // Multiplies axis by axis and leaves rotation out, unlike worldMatrix().
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    Vec2 p = worldMatrix().apply({local.x, local.y});
    return {p.x, p.y, position().z + local.z};
}

Vec3 GameObject::inverseTransformPoint(Vec3 w) const {
    Vec2 p = worldMatrix().inverse().apply({w.x, w.y});
    return {p.x, p.y, w.z - position().z};
}

}  // namespace eng
