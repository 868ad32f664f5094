// World-space text. One em is characterSize x fontSize / 100 x textScale world units, so at
// characterSize 1 a fontSize is in design pixels. Bounds come from measure (the
// backend's real font, or a fixed-width estimate without one).
#pragma once
#include <functional>
#include <string>

#include "engine/Renderer.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextMesh : public ComponentT<TextMesh, Renderer> {
  public:
    std::string text;
    int fontSize = 40;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::white();
    std::string font = "default";

    Bounds bounds() const override;
    void fields(FieldVisitor& v) override;
    // The text's size in world units before the object's transform.
    Vec2 localSize() const;
    float emSize() const { return characterSize * float(fontSize) / 100.0f * textScale; }
    // The player's text size (1, 1.25, 1.5): every text, world or canvas, is drawn and
    // measured this much larger than its font size says.
    static inline float textScale = 1;

    // Size of a text in ems (width of the widest line, height of all lines), measured
    // by the running world's backend in the font it draws with; estimated without one.
    static Vec2 measure(const std::string& text, int fontSize);
    // A backend-free estimate: CJK and other wide characters 1 em, others 0.55 em.
    static Vec2 estimate(const std::string& text, int fontSize);

  private:
    // The last measure, asked again by every frame drawn: kept with what it was of.
    mutable std::string measuredText_;
    mutable int measuredSize_ = 0;
    mutable const void* measuredBy_ = nullptr;
    mutable Vec2 measured_{0, 0};
    mutable bool measuredKnown_ = false;
};

}  // namespace eng
