// Orthographic camera: shows 2 x orthographicSize world units of height, centred on its
// object. Screen pixels have their origin at the lower left, y up.
#pragma once
#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class Camera : public ComponentT<Camera> {
  public:
    float orthographicSize = 3.6f;
    Color backgroundColor{0.2f, 0.6f, 0.8f, 1};

    // The first active camera of the loaded scenes, or null.
    static Camera* main();

    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    float worldUnitsPerPixel() const;
    void fields(FieldVisitor& v) override;
};

}  // namespace eng
