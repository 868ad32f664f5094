// Keyboard play on the board: the arrow keys move a visible highlight over the cells,
// Enter (or Space) taps the highlighted cell. Works only while the board can be tapped
// (no overlay, not paused); the first arrow press shows the highlight.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class KeyboardPlay : public eng::ComponentT<KeyboardPlay> {
  public:
    eng::Ref<eng::GameObject> highlight;
    int row = 3, col = 4;
    bool shown = false;

    void update() override;
    bool ticksOnDemand() const override { return true; }  // keys, and what moves the cells
    void fields(eng::FieldVisitor& v) override;
};
