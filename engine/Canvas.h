// A screen-space overlay canvas: its elements are drawn over the world, by sorting
// order, and an element that takes taps keeps presses from the colliders beneath.
// An element that takes taps and covers the whole screen makes a dialog of what is drawn
// above it: while it is shown the dialog takes every key press before any frame tick,
// Tab and the arrows move a focus through its buttons and toggles in reading order, and
// Enter (or Space) acts on the focused one.
#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace eng {

class Canvas : public ComponentT<Canvas> {
  public:
    // The canvases' place among the input's screen layers: the lowest.
    static constexpr int kLayerOrder = 0;

    int sortingOrder = 0;

    void awake() override;
    void fields(FieldVisitor& v) override;

    // Whether any active element that takes taps covers the screen point.
    static bool hit(Vec2 screen);
    // Routes a pointer event to the canvas buttons and toggles; true when one took it.
    static bool pointer(PointerEventType type, Vec2 screen);
    // Active canvases, lowest sorting order first.
    static std::vector<Canvas*> inDrawOrder();
    // The frame's key press, sent by the engine's input; taken while a dialog is shown.
    static void keys();
    // The control the keyboard focus is on, or null.
    static GameObject* focused();
    // The buttons and toggles of the topmost dialog in reading order; none: no dialog.
    static std::optional<std::vector<GameObject*>> dialogControls();
};

}  // namespace eng
