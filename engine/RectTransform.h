// Placement of a canvas element inside its parent element (or the whole screen for a
// canvas root): anchors as fractions of the parent's rectangle, offsets in pixels from
// those anchors, pivot as a fraction of the element's own rectangle.
#pragma once
#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class RectTransform : public ComponentT<RectTransform> {
  public:
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    Vec2 pivot{0.5f, 0.5f};

    // The element's rectangle in screen pixels (origin lower left).
    Rect screenRect() const;
    void fields(FieldVisitor& v) override;
};

}  // namespace eng
