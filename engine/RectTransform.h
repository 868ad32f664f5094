// Placement of a canvas element inside its parent element (or the whole screen for a
// canvas root): anchors as fractions of the parent's rectangle, offsets in pixels from
// those anchors, pivot as a fraction of the element's own rectangle.
#pragma once
#include <string>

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

class World;
class GameObject;

// A new canvas element under `parent` placed by anchors and offsets (see RectTransform).
GameObject* canvasElement(World& w, const std::string& name, GameObject* parent, Vec2 anchorMin,
                          Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});

}  // namespace eng
