// The high-contrast theme, laid on a screen as it is built when the player chose it:
// a plain light field instead of the pictures, every tile outlined in a dark line, and
// every text outside the panels in dark ink on a solid light plate that follows it. The
// small bonus prices have their plate in both themes.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace contrast {

inline constexpr eng::Color kField{0.95f, 0.95f, 0.92f, 1};
inline constexpr eng::Color kInk{0.07f, 0.09f, 0.15f, 1};
inline constexpr eng::Color kPlate{1, 1, 1, 1};
inline constexpr eng::Color kOutline{0.1f, 0.12f, 0.2f, 1};

// Lays the theme on the built screen; only the prices' plates where the choice is off.
void apply(eng::World& w);

}  // namespace contrast

// A solid plate behind a text, sized to it in every drawn frame (texts change).
class TextPlate : public eng::ComponentT<TextPlate> {
  public:
    eng::Ref<eng::GameObject> plate;
    float pad = 0.06f;  // world units around the text
    // A plate of this size (the object's own units) at the object's place instead, for a
    // text whose size is fixed: the same plate whatever measures the text.
    eng::Vec2 fixed{0, 0};
    void update() override;
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;
};

// A dark outline behind every tile of the board, following each tile's place, size,
// visibility and fade in every drawn frame.
class TileOutlines : public eng::ComponentT<TileOutlines> {
  public:
    float width = 0.03f;  // of the outline, world units each side
    void update() override;
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;

  private:
    std::vector<eng::Ref<eng::GameObject>> lines_;
};
