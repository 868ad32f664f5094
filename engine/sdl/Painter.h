// Draws one frame of the running world (World::current()) into an SDL renderer whose
// output is the world's screen size: the main camera's background, the world's
// renderers in drawing order (sprites and world-space text), the canvas interface, and
// last the overlays (an immediate-mode interface). Textures are cached per renderer,
// so a Painter must not outlive its renderer.
#pragma once
#include <SDL.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/TextCache.h"

namespace eng {
class Camera;
class Canvas;
class SpriteRenderer;
class TextMesh;
class UIImage;
class UIText;
class World;
struct Sprite;
}  // namespace eng

namespace eng::sdl {

// Drawn after everything else, in list order.
using Overlay = std::function<void(SDL_Renderer*)>;

// The colour of the fill that puts the same pixels as SDL's software renderer copying a
// texture all of one colour (texel) with this colour and alpha modulation and blend mode,
// at any size; false where the two could differ (an unmodulated blend takes a blitter
// of its own).
bool uniformAsFill(SDL_Color texel, const Uint8 modulation[4], SDL_BlendMode blend, Uint8 fill[4]);

// Cuts a straight copy (source pixels src stretched over dst) to the whole source
// pixels that land on a screen of w x h, and dst to where they land; false when none do.
bool cutToScreen(SDL_Rect& src, SDL_FRect& dst, int w, int h);

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer, FontLibrary& fonts = FontLibrary::shared());

    // Draws the frame. Unless `always`, a frame whose drawing would be the same as the
    // last one drawn is skipped (false returned), so an idle screen costs little.
    bool draw(World& world, bool always = true);
    SDL_Renderer* renderer() const { return renderer_; }
    // Shared with the overlays, so they draw from the same textures.
    ImageCache& images() { return images_; }
    TextCache& texts() { return texts_; }
    FontLibrary& fonts() { return fonts_; }

    std::vector<Overlay> overlays;
    // What the overlays will show, as a number; while it and the recorded frame stay
    // the same the frame is skipped. Without it, overlays make every frame draw.
    std::function<uint64_t()> overlayState;
    // Whether the overlays will draw nothing this frame (a retained target can then
    // repaint only what changed). Without it, overlays always count as drawing.
    std::function<bool()> overlaysBlank;

    // Set when the target keeps its pixels from one frame to the next (a surface in
    // memory, a window surface): a frame then repaints only the rectangles whose
    // drawing changed, over a cached layer of the leading commands that stay the same
    // (background, board), with the same pixels a full redraw would give. The layer is
    // a texture of targetFormat, the format of the target's pixels.
    void retain(Uint32 targetFormat);
    bool retained() const { return retained_; }
    // The next frame is drawn in full (the target lost its pixels).
    void invalidate() { valid_ = false; }
    // What the last drawn frame changed, in target pixels: everything, or these rectangles.
    bool repaintedAll() const { return repaintedAll_; }
    const std::vector<SDL_Rect>& repainted() const { return repainted_; }

    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

  private:
    // One deferred copy or fill; recorded first, so an unchanged frame can be skipped.
    struct Command {
        SDL_Texture* texture = nullptr;  // none: a filled rectangle
        SDL_Rect src{};
        bool hasSrc = false;
        SDL_FRect dst{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Uint8 rgba[4] = {255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    void emit(Command c);
    uint64_t signature() const;
    void execute();
    void run(const Command& c);
    std::vector<Command> commands_;

    // Partial repaints (a retained target).
    bool repaint();
    void buildLayer(size_t count);
    std::vector<SDL_Rect> changedRects() const;
    SDL_Rect bounds(const Command& c) const;
    bool snapped(const Command& c) const;
    // Neither turned nor mirrored.
    static bool straight(const Command& c) {
        return std::fabs(c.angle) < 1e-3 && c.flip == SDL_FLIP_NONE;
    }
    bool retained_ = false, valid_ = false, lastBlank_ = false;
    Uint32 targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
    std::vector<Command> last_;  // the commands of the frame on the target
    SDL_Texture* layer_ = nullptr;
    static constexpr size_t kNoLayer = size_t(-1);
    size_t layerCount_ = kNoLayer;  // leading commands drawn into the layer
    size_t leastPrefix_ = 0;        // shortest unchanged prefix since the layer was built
    int sinceLayer_ = 0;            // frames drawn since then
    int lastWidth_ = 0, lastHeight_ = 0;
    Uint8 lastBackground_[3] = {0, 0, 0};
    bool repaintedAll_ = true;
    std::vector<SDL_Rect> repainted_;
    uint64_t lastSignature_ = 0;
    Uint8 background_[3] = {0, 0, 0};

    void drawSprite(const SpriteRenderer& s, const Camera& cam);
    void drawTextMesh(const TextMesh& t, const Camera& cam);
    void drawImage(const UIImage& image, const Rect& rect);
    void drawFocus(const Rect& rect);
    void drawText(const UIText& text, const Rect& rect);
    // A texture filling a rectangle of an object's local space.
    void drawQuad(SDL_Texture* texture, const SDL_Rect* src, const Rect& local, const Affine& m,
                  const Camera& cam, Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    bool spriteSource(const Sprite& sprite, SDL_Texture*& texture, SDL_Rect& src);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer
    FontLibrary& fonts_;
    ImageCache images_;
    TextCache texts_;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace eng::sdl
