// A box that takes presses, drags, releases and pointer over / leave for its object.
// Size and offset are in the object's local units; a zero size takes the size of the
// object's sprite when the collider wakes. A trigger box also reports when it starts
// and stops overlapping another collider (see World's trigger step).
#pragma once
#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class BoxCollider2D : public ComponentT<BoxCollider2D> {
  public:
    BoxCollider2D() = default;
    // A copy is watched only once it is enabled itself.
    BoxCollider2D(const BoxCollider2D& o)
        : ComponentT(o), size(o.size), offset(o.offset), trigger_(o.trigger_) {}

    Vec2 size{0, 0};
    Vec2 offset{0, 0};

    bool overlapPoint(Vec2 world) const;
    Bounds bounds() const;
    // Whether the world bounding boxes of the two share some area (touching is not).
    bool overlaps(const BoxCollider2D& other) const;
    bool isTrigger() const { return trigger_; }
    // Only enabled triggers of active objects are watched, so colliders cost nothing
    // per frame until some trigger exists.
    void setTrigger(bool on);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fields(FieldVisitor& v) override;

  private:
    void watch(bool on);
    bool trigger_ = false;
    bool watched_ = false;
};

}  // namespace eng
