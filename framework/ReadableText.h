// Keeps a text that is not fitted to a width (a number on the HUD) at least 12 logical px
// high whatever shape the window has, and its plate, where it has one, around it: the
// plate grows with the text rather than the text shrinking to the plate, and moves in
// where it would reach past an edge of the window. Set at its start
// and again when the window is laid out anew.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/base/Math.h"

class ReadableText : public eng::ComponentT<ReadableText> {
  public:
    // A sprite under the text, sized to its bounds with `pad` world units each way; shown
    // only once that is more than `least` (world units), the room the design gave it.
    eng::Ref<eng::GameObject> plate;
    eng::Vec2 pad{0.06f, 0.03f};
    eng::Vec2 least{0, 0};

    void start() override;
    // Sizes the text and its plate for the window as it is now.
    void follow();

  private:
    void keepInWindow(const eng::Bounds& plateBounds);

    int baseSize_ = 0;               // the size it was made at
    eng::Vec3 moved_{}, movedTo_{};  // how far it was moved in, and to where
};
