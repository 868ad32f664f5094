// A screen-space overlay canvas: its elements are drawn over the world, by sorting
// order, and an element that takes taps keeps presses from the colliders beneath.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace eng {

class Canvas : public ComponentT<Canvas> {
  public:
    int sortingOrder = 0;

    void awake() override;
    void fields(FieldVisitor& v) override;

    // Whether any active element that takes taps covers the screen point.
    static bool hit(Vec2 screen);
    // Routes a pointer event to the canvas buttons and toggles; true when one took it.
    static bool pointer(PointerEventType type, Vec2 screen);
    // Active canvases, lowest sorting order first.
    static std::vector<Canvas*> inDrawOrder();
};

}  // namespace eng
