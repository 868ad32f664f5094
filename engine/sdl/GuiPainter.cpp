#include "engine/sdl/GuiPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/sdl/ImageDecode.h"

namespace eng::sdl {

namespace {
// For hand-made commands without a size; the GUI itself always sets one.
constexpr int kDefaultFontSize = 16;
constexpr float kCornerRadius = 6;
constexpr float kFocusGlow = 5;
constexpr SDL_Color kFocusColor{255, 236, 140, 230};

// Adding a half rounds to the nearest step: 0.5 gives 128 and 1 gives 255, while values outside
// 0..1 are clamped first.
Uint8 channel(float v) {
    return Uint8(clamp01(v) * 255.0f + 0.5f);
}

// Whole pixels, edges rounded, so neighbouring rectangles neither overlap nor gap.
SDL_Rect pixels(const Rect& r) {
    // Edges are rounded, not widths: x = 10.4 with width 10.2 ends at 20.6, so it covers 10 to 21,
    // and a neighbour starting at 20.6 begins at 21.
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not meet give zero width or height, never a negative one; draw skips commands
// under such a clip.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Fractions of the free space left of / above the text: 0, 0.5 or 1.
float anchorX(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row. Value 5 gives 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down: the right end of the middle row.
    return float(int(a) % 3) * 0.5f;
}
float anchorY(TextAnchor a) {
    return float(int(a) / 3) * 0.5f;
}
}  // namespace

// Entries of images that failed to decode have no texture. The renderer must still exist here, as
// destroying it frees its textures too.
GuiPainter::~GuiPainter() {
    for (auto& [bytes, d] : decoded_)
        if (d.texture) SDL_DestroyTexture(d.texture);
}

namespace {
// Bumped by every draw that left an image for a later frame, so that the GUI's state
// differs and the next frame is drawn.
uint64_t g_deferredDraws = 0;
}  // namespace

void GuiPainter::draw(const std::vector<gui::Command>& commands) {
    dropExpired();
    decodesLeft_ = decodesPerFrame;
    deferred_ = false;
    drawCommands(commands);
    if (deferred_) ++g_deferredDraws;
}

void GuiPainter::drawCommands(const std::vector<gui::Command>& commands) {
    SDL_Renderer* r = painter_.renderer();
    bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_Rect outer{};
    SDL_RenderGetClipRect(r, &outer);
    std::vector<SDL_Rect> clips;
    if (clipped) clips.push_back(outer);
    const size_t base = clips.size();
    auto applyClip = [&] { SDL_RenderSetClipRect(r, clips.empty() ? nullptr : &clips.back()); };

    for (const gui::Command& c : commands) {
        if (c.kind == gui::CommandKind::PushClip) {
            SDL_Rect rect = pixels(c.rect);
            clips.push_back(clips.empty() ? rect : intersect(rect, clips.back()));
            applyClip();
            continue;
        }
        if (c.kind == gui::CommandKind::PopClip) {
            if (clips.size() > base) clips.pop_back();
            applyClip();
            continue;
        }
        // An empty clip rectangle is not reliably "nothing" on every renderer.
        if (!clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0)) continue;
        switch (c.kind) {
            case gui::CommandKind::Label:
                drawText(c.text, c.rect, c.style);
                break;
            case gui::CommandKind::Button: {
                if (c.focused)  // a glow around the button the keyboard is on
                    fillRounded({c.rect.x - kFocusGlow, c.rect.y - kFocusGlow,
                                 c.rect.width + 2 * kFocusGlow, c.rect.height + 2 * kFocusGlow},
                                kFocusColor);
                Uint8 shade = c.pressed ? kPressedShade : 255;
                if (SDL_Texture* t = texture(c.style.background, c.rect)) {
                    copy(t, c.rect, shade);
                } else {
                    auto dim = [&](Uint8 v) { return Uint8(unsigned(v) * shade / 255); };
                    fillRounded(c.rect, {dim(kButtonFill.r), dim(kButtonFill.g), dim(kButtonFill.b),
                                         kButtonFill.a});
                }
                drawText(c.text, c.rect, c.style);
                break;
            }
            case gui::CommandKind::Image:
                if (SDL_Texture* t = texture(c.texture, c.rect)) copy(t, c.rect, 255);
                break;
            default:
                break;
        }
    }
    SDL_RenderSetClipRect(r, clipped ? &outer : nullptr);
}

// Counts pixels at the decoded size, not the size in the source image; the product is taken in 64
// bits so it cannot overflow an int.
uint64_t GuiPainter::decodedPixels() const {
    uint64_t n = 0;
    for (const auto& [bytes, d] : decoded_)
        n += uint64_t(d.width) * uint64_t(d.height);
    return n;
}

// A packaged image wins over bytes. With neither the result is null, and a button then falls back
// to its plain fill.
SDL_Texture* GuiPainter::texture(const gui::Texture& t, const Rect& r) {
    if (t.packaged) return painter_.images().get(t.packaged->file);
    SDL_Rect px = pixels(r);
    if (t.bytes) return decode(t.bytes, px.w, px.h);
    return nullptr;
}

SDL_Texture* GuiPainter::decode(const std::shared_ptr<const std::string>& bytes, int width,
                                int height) {
    // Entries are all alive (see dropExpired), so the address is this buffer's.
    auto it = decoded_.find(bytes.get());
    if (it != decoded_.end()) {
        const Decoded& d = it->second;
        if (!d.texture || d.whole || (width <= d.width && height <= d.height)) return d.texture;
    }
    // A panel of fifty icons would decode them all in its first frame; one drawn larger
    // than before shows its smaller texture meanwhile.
    if (decodesPerFrame > 0) {
        if (decodesLeft_ == 0) {
            deferred_ = true;
            return it != decoded_.end() ? it->second.texture : nullptr;
        }
        --decodesLeft_;
    }
    if (it != decoded_.end())
        SDL_DestroyTexture(it->second.texture);  // drawn larger than before: decode it again
    // Checked again here: whoever made the texture, a header's claim is never decoded.
    ImageHeader header;
    std::string why = gui::Texture::refusal(*bytes, &header);
    Decoded d{bytes};
    if (why.empty()) {
        SDL_Surface* s = decodeImage(*bytes, header.format);
        if (!s) why = IMG_GetError();
        d.whole = s && s->w <= width && s->h <= height;
        if (s && !(s = shrinkTo(s, width, height))) why = SDL_GetError();
        if (s) {
            d.texture = SDL_CreateTextureFromSurface(painter_.renderer(), s);
            d.width = s->w;
            d.height = s->h;
            SDL_FreeSurface(s);
            if (!d.texture) why = SDL_GetError();
        }
    }
    if (d.texture) {
        SDL_SetTextureScaleMode(d.texture, SDL_ScaleModeLinear);
    } else {
        Log::line("A GUI image cannot be decoded: " + why);
    }
    // A failure is remembered too, so it is neither retried nor logged every frame.
    decoded_[bytes.get()] = d;
    return d.texture;
}

// Frees the textures of buffers the GUI let go of, and so keeps a new buffer at a freed
// one's address from being drawn with the old texture.
void GuiPainter::dropExpired() {
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        if (it->second.bytes.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = decoded_.erase(it);
        } else {
            ++it;
        }
    }
}

void GuiPainter::copy(SDL_Texture* texture, const Rect& r, Uint8 shade) {
    // The painter's textures are shared: set every mode this copy relies on.
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FRect dst{r.x, r.y, r.width, r.height};
    SDL_RenderCopyF(painter_.renderer(), texture, nullptr, &dst);
}

void GuiPainter::fillRounded(const Rect& rect, SDL_Color c) {
    SDL_Rect px = pixels(rect);
    if (px.w <= 0 || px.h <= 0) return;
    // SDL has no rounded shapes: the corner rows are drawn one by one, each inset to the arc.
    int radius = int(std::min({kCornerRadius, float(px.w) / 2, float(px.h) / 2}));
    std::vector<SDL_Rect> rows;
    // The middle block and the corner rows do not overlap; otherwise a translucent colour such as
    // the focus glow would be blended twice and show stripes.
    rows.push_back({px.x, px.y + radius, px.w, px.h - 2 * radius});
    for (int i = 0; i < radius; ++i) {
        // The arc is measured at the middle of the row. With radius 6 the outermost row has dy =
        // 5.5 and inset 6 - sqrt(36 - 30.25) = 3.6, rounded to 4; the sixth has dy = 0.5 and inset
        // 0.
        float dy = float(radius) - float(i) - 0.5f;
        int inset = int(std::lround(float(radius) - std::sqrt(float(radius * radius) - dy * dy)));
        int w = px.w - 2 * inset;
        rows.push_back({px.x + inset, px.y + i, w, 1});
        rows.push_back({px.x + inset, px.y + px.h - 1 - i, w, 1});
    }
    SDL_Renderer* r = painter_.renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(r, rows.data(), int(rows.size()));
}

void GuiPainter::drawText(const std::string& text, const Rect& r, const gui::Style& style) {
    FontLibrary& fonts = painter_.fonts();
    if (text.empty() || !fonts.available()) return;
    int px = std::min(style.fontSize > 0 ? style.fontSize : kDefaultFontSize,
                      FontLibrary::kMaxPixelSize);
    auto lines = FontLibrary::splitLines(text);
    float pitch = float(fonts.lineSkip(px));
    float fx = anchorX(style.alignment), fy = anchorY(style.alignment);
    // The anchor shares out the free height: two lines of pitch 20 in a height of 100, centred,
    // start 30 below the top. Text taller than its rectangle makes this negative, so centred text
    // spills out evenly on both sides.
    float top = r.y + (r.height - pitch * float(lines.size())) * fy;
    const Color& col = style.textColor;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextCache::Line line = painter_.texts().get(lines[i], px);
        // A line without a texture still takes its row, since y is counted from i.
        if (!line.texture) continue;
        float x = r.x + (r.width - float(line.width)) * fx;
        float y = top + float(i) * pitch + (pitch - float(line.height)) * 0.5f;
        // The text cache is asked by text and size alone, so the colour is applied here on every
        // draw.
        SDL_SetTextureColorMod(line.texture, channel(col.r), channel(col.g), channel(col.b));
        SDL_SetTextureAlphaMod(line.texture, channel(col.a));
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        // Whole pixels keep unscaled glyphs crisp.
        SDL_FRect dst{std::round(x), std::round(y), float(line.width), float(line.height)};
        SDL_RenderCopyF(painter_.renderer(), line.texture, nullptr, &dst);
    }
}

Overlay guiOverlay(Painter& painter, int decodesPerFrame) {
    auto drawer = std::make_shared<GuiPainter>(painter);
    drawer->decodesPerFrame = decodesPerFrame;
    return [drawer](SDL_Renderer*) {
        static const std::vector<gui::Command> none;
        gui::Gui* g = gui::Gui::current();
        // Drawn even without a GUI, so textures of dropped buffers are still freed.
        drawer->draw(g ? g->commands() : none);
    };
}

uint64_t guiState() {
    gui::Gui* g = gui::Gui::current();
    if (!g) return 0;
    uint64_t h = 1469598103934665603ull ^ g_deferredDraws;
    auto mix = [&](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto px = [](float v) { return uint64_t(int64_t(std::lround(double(v)))); };
    for (const auto& c : g->commands()) {
        mix(uint64_t(c.kind));
        mix(px(c.rect.x));
        mix(px(c.rect.y));
        mix(px(c.rect.width));
        mix(px(c.rect.height));
        mix(std::hash<std::string>{}(c.text));
        mix(c.pressed);
        mix(c.focused);
        mix(uint64_t(c.style.fontSize));
        mix(px(c.style.textColor.r * 255) << 24 | px(c.style.textColor.g * 255) << 16 |
            px(c.style.textColor.b * 255) << 8 | px(c.style.textColor.a * 255));
        for (const gui::Texture* t : {&c.texture, &c.style.background}) {
            mix(uint64_t(reinterpret_cast<uintptr_t>(t->packaged.get())));
            mix(uint64_t(reinterpret_cast<uintptr_t>(t->bytes.get())));
        }
    }
    return h;
}

void installGui(Painter& painter, int decodesPerFrame) {
    painter.overlays.insert(painter.overlays.begin(), guiOverlay(painter, decodesPerFrame));
    painter.overlayState = &guiState;
    painter.overlaysBlank = [] {
        gui::Gui* g = gui::Gui::current();
        return !g || g->commands().empty();
    };
}

}  // namespace eng::sdl
