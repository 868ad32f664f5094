// Draws the immediate-mode GUI's commands (engine/gui) into the painter's renderer, in
// list order: labels, buttons, images, and nested clip rectangles. Packaged images and
// text come from the painter's caches, so nothing is loaded twice; image bytes fetched
// at run time are decoded once per buffer (again only when drawn larger than before),
// kept no larger than they are drawn, and their texture freed once the GUI lets go of
// the buffer. A GuiPainter must not outlive its painter.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/sdl/Painter.h"

namespace eng::sdl {

class GuiPainter {
  public:
    // A button without a background texture, and the shade of one held down.
    static constexpr SDL_Color kButtonFill{72, 84, 110, 255};
    static constexpr Uint8 kPressedShade = 204;

    explicit GuiPainter(Painter& painter) : painter_(painter) {}
    ~GuiPainter();
    GuiPainter(const GuiPainter&) = delete;
    GuiPainter& operator=(const GuiPainter&) = delete;

    // Rectangles are the GUI's: screen pixels, top-left origin. The renderer's clip
    // rectangle is as it was afterwards.
    void draw(const std::vector<gui::Command>& commands);
    // Pixels held by the textures of decoded image bytes.
    uint64_t decodedPixels() const;
    // At most this many images are decoded in one draw (0: no limit); the others are
    // left out of it and drawn by later ones, which guiState() makes happen.
    int decodesPerFrame = 0;

  private:
    struct Decoded {
        std::weak_ptr<const std::string> bytes;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // of the texture
        bool whole = false;         // the image at its own size
    };

    // The texture to draw t at r.
    SDL_Texture* texture(const gui::Texture& t, const Rect& r);
    SDL_Texture* decode(const std::shared_ptr<const std::string>& bytes, int width, int height);
    void drawCommands(const std::vector<gui::Command>& commands);
    void dropExpired();
    void copy(SDL_Texture* texture, const Rect& r, Uint8 shade);
    void fillRounded(const Rect& r, SDL_Color c);
    void drawText(const std::string& text, const Rect& r, const gui::Style& style);

    Painter& painter_;
    std::unordered_map<const std::string*, Decoded> decoded_;
    int decodesLeft_ = 0;
    bool deferred_ = false;
};

// An overlay drawing the GUI of the running world (gui::Gui::current()) with the
// painter's caches; keep it in that painter's overlays.
Overlay guiOverlay(Painter& painter, int decodesPerFrame = 0);
// A number that changes whenever what the GUI draws changes (for Painter::overlayState).
uint64_t guiState();
// Puts the GUI on a painter: drawn first among its overlays, and counted in its state.
// A window's painter decodes one image a frame (a frame never waits on a panel's
// icons all at once); a screenshot's decodes all it shows.
void installGui(Painter& painter, int decodesPerFrame = 0);
// What a window's painter decodes in a frame.
constexpr int kWindowDecodesPerFrame = 1;

}  // namespace eng::sdl
