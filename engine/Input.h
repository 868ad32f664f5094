// Input of one frame: pointer events (screen pixels, origin lower left, y up) queued by
// the backend or the driver, and key presses. Presses are kept in order and each frame
// latches the next one, so none is merged with another; a press acts once: the first
// handler that acts on it takes it, and later handlers of the frame no longer see it.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class PointerEventType { Down, Move, Up };

// Keys the game reads; Back is Escape, the phone's back key.
enum class Key { Left, Right, Up, Down, Enter, Tab, Back };

struct PointerEvent {
    PointerEventType type;
    Vec2 screen;
};

class Input {
  public:
    // Queued by the backend or driver; consumed at the start of the next frame.
    void queuePointer(PointerEventType type, Vec2 screen) { queued_.push_back({type, screen}); }
    void queueEscape() { queueKey(Key::Back); }
    // A press beyond the cap (a stuck key flooding the queue) is dropped.
    void queueKey(Key k) {
        if (keysQueued_.size() < kMaxQueuedKeys) keysQueued_.push_back(k);
    }
    // The window lost focus or is closing: the game saves as if paused.
    void queueFocusLost() { focusLostQueued_ = true; }

    // The key was pressed for this frame and no handler has taken the press yet.
    bool pending(Key k) const { return key_ == k; }
    // True once per press: the caller acts on it, and no later handler sees it.
    bool take(Key k) {
        if (key_ != k) return false;
        key_.reset();
        return true;
    }
    bool takeEscape() { return take(Key::Back); }
    // The press of this frame, if not taken yet.
    std::optional<Key> pendingKey() const { return key_; }
    // Presses still waiting for later frames.
    size_t queuedKeys() const { return keysQueued_.size(); }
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
    // Lets a dialog of the canvas layer take the frame's key press before any frame tick.
    std::function<void()> canvasKeys;

    // Frame start: latches the queued pointer events and the next key press for this
    // frame; a press nobody took is gone with its frame.
    std::vector<PointerEvent> beginFrame() {
        key_.reset();
        if (!keysQueued_.empty()) {
            key_ = keysQueued_.front();
            keysQueued_.pop_front();
        }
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
    static constexpr size_t kMaxQueuedKeys = 64;

    std::vector<PointerEvent> queued_;
    std::deque<Key> keysQueued_;
    std::optional<Key> key_;
    bool focusLostQueued_ = false, focusLost_ = false;
    Vec2 pointer_{-1e9f, -1e9f};
    bool pressed_ = false;
};

}  // namespace eng
