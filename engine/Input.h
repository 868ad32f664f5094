// Input of one frame: pointer events (screen pixels, origin lower left, y up) queued by
// the backend or the driver, and the back key (Escape), which reads as down for exactly
// the frame after it was pressed.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class PointerEventType { Down, Move, Up };

// Keys the game reads besides the back key.
enum class Key { Left, Right, Up, Down, Enter, Tab };

struct PointerEvent {
    PointerEventType type;
    Vec2 screen;
};

class Input {
  public:
    // Queued by the backend or driver; consumed at the start of the next frame.
    void queuePointer(PointerEventType type, Vec2 screen) { queued_.push_back({type, screen}); }
    void queueEscape() { escapeQueued_ = true; }
    void queueKey(Key k) { keysQueued_ |= 1u << unsigned(k); }
    // The window lost focus or is closing: the game saves as if paused.
    void queueFocusLost() { focusLostQueued_ = true; }

    bool escapeDown() const { return escapeDown_; }
    bool keyDown(Key k) const { return (keysDown_ >> unsigned(k)) & 1u; }
    bool focusLost() const { return focusLost_; }
    Vec2 pointer() const { return pointer_; }
    bool pointerPressed() const { return pressed_; }
    // Whether the pointer is over an element of the canvas interface that takes taps.
    bool isPointerOverCanvas() const { return canvasHit && canvasHit(pointer_); }
    bool isOverCanvas(Vec2 screen) const { return canvasHit && canvasHit(screen); }
    // Answered by the canvas layer.
    std::function<bool(Vec2)> canvasHit;
    // Lets the canvas layer see every pointer event first (its buttons and toggles).
    std::function<bool(PointerEventType, Vec2)> canvasPointer;

    // Frame start: latches the queued events for this frame.
    std::vector<PointerEvent> beginFrame() {
        escapeDown_ = escapeQueued_;
        escapeQueued_ = false;
        keysDown_ = keysQueued_;
        keysQueued_ = 0;
        focusLost_ = focusLostQueued_;
        focusLostQueued_ = false;
        std::vector<PointerEvent> ev;
        ev.swap(queued_);
        return ev;
    }
    void setPointer(Vec2 p, bool pressed) {
        pointer_ = p;
        pressed_ = pressed;
    }

  private:
    std::vector<PointerEvent> queued_;
    bool escapeQueued_ = false;
    bool escapeDown_ = false;
    unsigned keysQueued_ = 0, keysDown_ = 0;
    bool focusLostQueued_ = false, focusLost_ = false;
    Vec2 pointer_{-1e9f, -1e9f};
    bool pressed_ = false;
};

}  // namespace eng
