// The immediate-mode GUI: components make their GUI calls in their frame tick, and each
// call records a draw command (text, textured rectangle, button, clip) for this frame,
// which the drawing backend renders after the canvas, in list order. The list starts
// empty every frame. Coordinates are screen pixels with the origin at the top left and
// y down, the backend's own orientation.
//
// Taps: the pointer events of a frame are hit-tested against the buttons drawn the frame
// before (what the player saw); a press and a release on the same button, without
// dragging in between, make that button's call return true in this frame's pass. Areas
// and buttons also keep presses from the colliders beneath, as canvas elements do.
//
// Keys: while an area drawn last frame covers the whole screen the GUI is a dialog and
// takes every key press before any frame tick: Tab and the arrows move a focus through
// last frame's buttons, Enter taps the focused one, and the back key is kept for the
// component that draws the GUI (takeBack).
//
// Layout is a one-pass stack: areas and scroll views stack their content from the top,
// horizontal groups get a fixed row height and lay their content from the left, and a
// stretching button takes what is left of its row.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/TextMesh.h"
#include "engine/WorldService.h"
#include "engine/base/ImageHeader.h"
#include "engine/base/Math.h"
#include "engine/base/Resources.h"

namespace eng {
class World;
}

namespace eng::gui {

// A picture the GUI draws: a packaged image (the backend reads its file) or image
// bytes fetched at run time (the backend decodes them, no larger than drawn).
struct Texture {
    // Bytes from outside decode to at most this many pixels (4 MB), checked against the
    // image's header before anything is decoded.
    static constexpr uint64_t kMaxPixels = 1024 * 1024;

    std::shared_ptr<const ImageInfo> packaged;
    std::shared_ptr<const std::string> bytes;  // any format of readImageHeader
    int width = 0, height = 0;

    explicit operator bool() const { return packaged || bytes; }
    // Null, with the reason in *why, when the bytes are not an image the backend
    // decodes or their header claims more than kMaxPixels.
    static std::optional<Texture> fromBytes(std::string bytes, std::string* why = nullptr);
    // Why bytes from outside must not be decoded ("" when they may), the header read
    // into *header. GIFs are refused: SDL_image 2.6's decoder writes out of bounds on
    // damaged LZW data, which no check of the header can see.
    static std::string refusal(std::string_view bytes, ImageHeader* header);
    // Empty when the resource is missing (the loader logs it).
    static Texture fromResource(const std::string& path);
};

struct Style {
    Texture background;  // stretched over the whole rectangle; none: nothing drawn
    Color textColor{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    int fontSize = 0;  // 0: the GUI's default
    bool stretchWidth = true;
};

enum class CommandKind { Label, Button, Image, PushClip, PopClip };

struct Command {
    CommandKind kind = CommandKind::Label;
    Rect rect;  // top-left origin, y down; for PushClip the visible part
    std::string text;
    Style style;
    Texture texture;       // Image only
    bool pressed = false;  // a Button that is held down
    bool focused = false;  // a Button the keyboard focus is on
};

class Gui : public WorldService, public ScreenLayer {
  public:
    // Its place among the screen layers: above the canvas (Canvas::kLayerOrder).
    static constexpr int kLayerOrder = 1;

    explicit Gui(World& world);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;
    ~Gui() override;

    // The world's GUI (its service), set up on first use: it then sees every frame's
    // pointer events.
    static Gui& of(World& world);
    // The GUI of the running world, or null when nothing used one yet.
    static Gui* current();

    // This frame's commands, in drawing order.
    const std::vector<Command>& commands() const { return now_; }
    int defaultFontSize = 16;
    Color labelColor{0.12f, 0.14f, 0.2f, 1};

    // Automatic layout: a plain text at the next place of the current group.
    void label(const std::string& text);
    // A group covering r (relative to the innermost area or scroll view).
    void beginArea(Rect r);
    void endArea();
    // A clipped view over the rest of the current group; its content is shifted by the
    // returned position, which is the given one kept inside the content of last frame.
    Vec2 beginScrollView(Vec2 scrollPosition);
    void endScrollView();
    // A row of that height in the current group.
    void beginHorizontal(float height);
    void endHorizontal();
    // True when the player tapped this button.
    bool button(const std::string& text, const Style& style);
    // A texture at r, relative to the innermost area or scroll view (scrolled with it).
    void drawTexture(Rect r, const Texture& texture);

    // The pointer as the first touch: 1 while it is held down (or was during this frame).
    int touchCount() const { return touching_ || touchedThisFrame_ ? 1 : 0; }
    // Its movement since the last frame, in screen pixels with y up.
    Vec2 touchDelta() const { return touchCount() ? pointer_ - lastPointer_ : Vec2{}; }

    // Whether an area or button drawn last frame covers the screen point (y up).
    bool covers(Vec2 screenYUp) const override;
    // The frame's pointer events, in order; sent by the engine's input.
    void pointer(PointerEventType type, Vec2 screenYUp) override;
    // The frame's key press, sent by the engine's input; true when the GUI took it.
    bool keys() override;
    // Whether last frame's areas make the GUI a dialog over the whole screen.
    bool modal() const;
    // True once when the back key was pressed while the GUI was a dialog.
    bool takeBack();

  private:
    struct Group {
        Rect rect;    // where its content may go, screen coordinates
        Vec2 origin;  // content origin (shifted by a scroll view)
        Vec2 cursor;  // next free place, relative to origin
        bool horizontal = false;
        bool scroll = false;
        int scrollIndex = -1;
    };
    struct Hit {
        int id;
        Rect rect;
        Rect clip;
    };

    void beginFrame() override;
    Group& top() { return stack_.back(); }
    // The innermost area or scroll view: what absolute rectangles are relative to.
    Group& content();
    Rect place(float width, float height, bool stretch);
    Rect clip() const;
    Vec2 toGui(Vec2 screenYUp) const;

    World& world_;
    std::vector<Command> now_;
    std::vector<Group> stack_;
    std::vector<Rect> clips_;
    std::vector<Hit> lastButtons_, buttons_;
    std::vector<Rect> lastAreas_, areas_;
    std::vector<float> lastContent_, content_;  // content heights of the scroll views
    int nextButton_ = 0;
    int hot_ = -1;      // the button held down, from last frame's ids
    int clicked_ = -1;  // the button tapped this frame
    int focus_ = -1;    // the button the keyboard focus is on, by id
    bool back_ = false;
    Vec2 pressAt_;
    bool dragged_ = false;
    bool touching_ = false, touchedThisFrame_ = false;
    Vec2 pointer_, lastPointer_;
};

}  // namespace eng::gui
