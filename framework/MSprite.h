// The framework's handle on one drawn image: the object's position, rotation, scale,
// transparency, size, image and tint as plain properties, so screens and the layout
// code never touch the engine's transform and renderer directly.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"

class MSprite : public eng::ComponentT<MSprite> {
  public:
    std::string _src;
    eng::Color _color{0, 0, 0, 0};

    virtual float x() const;
    virtual void x(float v);
    virtual float y() const;
    virtual void y(float v);
    virtual float rotation() const;
    virtual void rotation(float degrees);
    virtual float scaleX() const;
    virtual void scaleX(float v);
    virtual float scaleY() const;
    virtual void scaleY(float v);
    // The renderer's material alpha (not `color`).
    virtual float alpha() const;
    virtual void alpha(float v);
    // Union of the drawn bounds of this object and its active descendants' sprites;
    // -infinity when none of them has a renderer, 0 when there is no sprite at all.
    virtual float width() const;
    virtual float width_clear() const;
    virtual float height() const;
    virtual float height_clear() const;

    const std::string& src() const { return _src; }
    void src(const std::string& path);
    eng::Color color() const { return _color; }
    void color(eng::Color c);

    eng::Renderer* renderer() const { return gameObject()->getComponent<eng::Renderer>(); }
    // The sprite renderer; a missing one raises the null-reference error.
    eng::SpriteRenderer* spriteRenderer() const;
    void fields(eng::FieldVisitor& v) override;

  private:
    float extent(bool horizontal, bool clear) const;
};
