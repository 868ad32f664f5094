/*
 * Draws a world into a surface in memory and reads the result back, as a PNG or pixel by pixel.
 * The constructor builds surface, renderer and painter in that order, each needing the one before,
 * and the painter's presence is what ok() reports. The screenshot function makes a target for a
 * single frame, draws, and saves it.
 */
#include "engine/sdl/Offscreen.h"

#include "engine/sdl/GuiPainter.h"

#include <SDL_image.h>

#include "engine/World.h"

namespace eng::sdl {

Offscreen::Offscreen(int width, int height, FontLibrary& fonts) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        error_ = "bad size " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also catches a failed surface, since the renderer is then still null.
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, fonts);
    painter_->retain(surface_->format->format);  // the surface keeps its pixels
}

Offscreen::~Offscreen() {
    // Teardown runs in reverse order: the painter uses the renderer, and the renderer draws into
    // the surface.
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(World& world) {
    if (!ok()) return;
    painter_->draw(world);
    SDL_RenderFlush(renderer_);  // the software renderer batches until asked
}

bool Offscreen::savePNG(const std::string& file, std::string& error) const {
    if (!ok()) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

SDL_Color Offscreen::pixel(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return c;
    // Surface rows run from the top, so in a target 100 high y = 0 reads row 99.
    int row = height_ - 1 - y;
    auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    Uint32 v;
    // Copied out whole because the format packs a pixel into one 32-bit value, which SDL_GetRGBA
    // takes apart.
    SDL_memcpy(&v, p, 4);
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool screenshot(World& world, const std::string& file, std::string& error,
                const std::vector<Overlay>& overlays) {
    Offscreen target(world.screenWidth, world.screenHeight);
    if (!target.ok()) {
        error = target.error();
        return false;
    }
    target.painter().overlays = overlays;
    // Must follow the assignment above, which would otherwise replace the list and drop the GUI's
    // overlay.
    installGui(target.painter());
    target.draw(world);
    return target.savePNG(file, error);
}

}  // namespace eng::sdl
