// An image on a texture: a pixel rectangle of a packaged PNG, its pivot and how many
// texture pixels make one world unit.
#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Resources.h"

namespace eng {

struct Sprite {
    std::string name;                          // resource path's last part ("line_4")
    std::shared_ptr<const ImageInfo> texture;  // the whole PNG
    Rect rect;                                 // pixels of the texture, origin lower left
    Vec2 pivot{0.5f, 0.5f};                    // fraction of rect
    float pixelsPerUnit = 100;

    Vec2 sizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // Texture pixels per world unit for packaged images (they are drawn at twice their
    // design size, and one world unit is 100 design pixels).
    static float& packagedPixelsPerUnit();
    // The whole image at a resource path, cached; null when missing.
    static std::shared_ptr<const Sprite> load(const std::string& path);
    // A new image cut from a texture (used by bars that show part of their fill).
    static std::shared_ptr<const Sprite> create(std::shared_ptr<const ImageInfo> texture, Rect rect,
                                                Vec2 pivot, float pixelsPerUnit = 100);
};

}  // namespace eng
