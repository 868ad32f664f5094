// Draws a sprite at its object's transform, pivot at the sprite's pivot, tinted by
// colour times the material colour.
#pragma once
#include <memory>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace eng {

class SpriteRenderer : public ComponentT<SpriteRenderer, Renderer> {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();

    Bounds bounds() const override;
    void fields(FieldVisitor& v) override;
};

}  // namespace eng
