// Input of one frame: pointer events (screen pixels, origin lower left, y up) queued by
// the backend or the driver, and key presses. Presses are kept in order and each frame
// latches the next one, so none is merged with another; a press acts once: the first
// handler that acts on it takes it, and later handlers of the frame no longer see it.
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class PointerEventType { Down, Move, Up };

// Keys the game reads; Back is Escape, the phone's back key; BackTab is Shift+Tab (a
// gamepad's left shoulder), the focus a step backwards; Undo is Ctrl+Z.
enum class Key { Left, Right, Up, Down, Enter, Tab, Back, BackTab, Undo };

// Primary is the finger or the left button; Secondary the right button, which never
// taps: it reaches no collider and no screen layer, only secondaryPressed().
enum class PointerButton { Primary, Secondary };

struct PointerEvent {
    PointerEventType type;
    Vec2 screen;
    PointerButton button = PointerButton::Primary;
};

// An interface drawn over the world (the canvas, the immediate-mode GUI) that sees the
// pointer and the keys before the colliders and the frame ticks do.
class ScreenLayer {
  public:
    virtual ~ScreenLayer() = default;
    // Whether an element of it that takes taps covers the screen point.
    virtual bool covers(Vec2 screen) const = 0;
    // Every pointer event of the frame, in order, before the colliders get it.
    virtual void pointer(PointerEventType type, Vec2 screen) = 0;
    // The frame's key press, before any frame tick; true when the layer took it.
    virtual bool keys() = 0;
};

class Input {
  public:
    // The pointer is a mouse that can rest over things (the desktop): pointer-over shows
    // hover states. A finger's pointer stays where it lifted, and hovers nothing.
    bool hoverable = false;

    // Queued by the backend or driver; consumed at the start of the next frame.
    void queuePointer(PointerEventType type, Vec2 screen,
                      PointerButton button = PointerButton::Primary) {
        queued_.push_back({type, screen, button});
    }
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
    // The secondary button is held, and where it went down.
    bool secondaryPressed() const { return secondaryPressed_; }
    Vec2 secondaryPoint() const { return secondaryPoint_; }
    void setSecondary(Vec2 p, bool pressed) {
        secondaryPoint_ = p;
        secondaryPressed_ = pressed;
    }
    // Whether the pointer is over an element of a screen layer that takes taps.
    // While the engine routes a pointer event, the answer it found for that event.
    bool isPointerOverCanvas() const {
        if (overKnown_) return over_;
        return isOverCanvas(pointer_);
    }
    // The engine's answer for the pointer where it is now; kept until the pointer moves,
    // the tree changes or the routing of the frame's events ends.
    void noteOverCanvas(bool over) {
        overKnown_ = true;
        over_ = over;
    }
    void forgetOverCanvas() { overKnown_ = false; }
    bool isOverCanvas(Vec2 screen) const {
        for (const auto& l : layers_)
            if (l.layer->covers(screen)) return true;
        return false;
    }
    // Screen layers, asked in order from the highest `order` (drawn last, on top) down;
    // a layer stays until it is removed.
    void addLayer(ScreenLayer* layer, int order) {
        overKnown_ = false;
        auto at = layers_.begin();
        while (at != layers_.end() && at->order >= order)
            ++at;
        layers_.insert(at, {layer, order});
    }
    void removeLayer(ScreenLayer* layer) {
        overKnown_ = false;
        std::erase_if(layers_, [layer](const Layer& l) { return l.layer == layer; });
    }
    // Sends a pointer event to every layer, top first.
    void layersPointer(PointerEventType type, Vec2 screen) {
        for (size_t i = 0; i < layers_.size(); ++i)
            layers_[i].layer->pointer(type, screen);
    }
    // Offers the frame's key press to the layers, top first, until one takes it.
    void layersKeys() {
        for (size_t i = 0; i < layers_.size(); ++i)
            if (layers_[i].layer->keys()) return;
    }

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
    // Device pixels per CSS pixel (a point on the desktop), set by the backend: what a
    // finger's movement is measured in, so that "still" is the same on every screen.
    float pixelRatio() const { return pixelRatio_; }
    void setPixelRatio(float r) { pixelRatio_ = r > 0 ? r : 1; }
    // A finger that moved no farther than this (in CSS pixels) from where it went down is
    // held still, as phones treat a long press.
    static constexpr float kStillPoints = 8;
    bool stillFrom(Vec2 down, Vec2 now) const {
        float dx = now.x - down.x, dy = now.y - down.y;
        float limit = kStillPoints * pixelRatio_;
        return dx * dx + dy * dy <= limit * limit;
    }
    void setPointer(Vec2 p, bool pressed) {
        pointer_ = p;
        pressed_ = pressed;
        overKnown_ = false;
    }

  private:
    static constexpr size_t kMaxQueuedKeys = 64;
    struct Layer {
        ScreenLayer* layer;
        int order;
    };

    std::vector<Layer> layers_;

    std::vector<PointerEvent> queued_;
    std::deque<Key> keysQueued_;
    std::optional<Key> key_;
    bool focusLostQueued_ = false, focusLost_ = false;
    Vec2 pointer_{-1e9f, -1e9f};
    bool pressed_ = false;
    bool overKnown_ = false, over_ = false;
    Vec2 secondaryPoint_{-1e9f, -1e9f};
    bool secondaryPressed_ = false;
    float pixelRatio_ = 1;
};

}  // namespace eng
