// A box that takes presses, drags, releases and pointer over / leave for its object.
// Size and offset are in the object's local units; a zero size takes the size of the
// object's sprite when the collider wakes.
#pragma once
#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class BoxCollider2D : public ComponentT<BoxCollider2D> {
  public:
    Vec2 size{0, 0};
    Vec2 offset{0, 0};

    bool overlapPoint(Vec2 world) const;
    Bounds bounds() const;
    void awake() override;
    void fields(FieldVisitor& v) override;
};

}  // namespace eng
