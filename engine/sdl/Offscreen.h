// An offscreen drawing target: a surface in memory with SDL's software renderer, so
// the same world always gives the same pixels (no window, no display, no GPU). Serves
// screenshots and pixel tests. The surface keeps its pixels, so a frame repaints only
// what changed (Painter::retain).
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Painter.h"

namespace eng::sdl {

class Offscreen {
  public:
    // ok() is false (and error() says why) when SDL cannot make the surface.
    Offscreen(int width, int height, FontLibrary& fonts = FontLibrary::shared());
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return painter_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Painter& painter() { return *painter_; }
    // The drawn pixels (null when !ok()).
    const SDL_Surface* surface() const { return surface_; }

    // Draws the running world; its screen size should be this target's.
    void draw(World& world);
    bool savePNG(const std::string& file, std::string& error) const;
    // A drawn pixel at a screen point, origin lower left and y up like the engine's.
    SDL_Color pixel(int x, int y) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::string error_;
};

// The running world's current frame as a PNG at its screen size, with the overlays.
bool screenshot(World& world, const std::string& file, std::string& error,
                const std::vector<Overlay>& overlays = {});

}  // namespace eng::sdl
