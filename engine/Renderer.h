// Base of everything drawn in the world: enabled flag, sorting layer and order. Layers
// draw in the order "back", "Default", "main", "ui"; within a layer by order, then by
// creation. The same order decides which collider is on top for a press.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/base/Math.h"

namespace eng {

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // World-space bounding box of what is drawn.
    virtual Bounds bounds() const = 0;
    // The colour drawing multiplies by (the material's colour).
    Color materialColor = Color::white();
    // An extra alpha on top of both colours, for a whole panel fading in or out.
    float fade = 1;

    void fields(FieldVisitor& v) override;
    static int layerIndex(const std::string& layer);
    // Sort key: layer, order; larger draws later (on top).
    std::pair<int, int> sortKey() const { return {layerIndex(sortingLayerName), sortingOrder}; }
};

}  // namespace eng
