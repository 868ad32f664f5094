#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace eng::sdl {

namespace {
Uint8 channel(float v) {
    return Uint8(clamp01(v) * 255.0f + 0.5f);
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Fractions of a block's size that an anchor puts at the origin: 0 left / bottom.
float anchorX(TextAnchor a) {
    int col = int(a) % 3;
    return col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f;
}
float anchorY(TextAnchor a) {
    int row = int(a) / 3;
    return row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f;
}
float alignX(TextAlignment a) {
    return a == TextAlignment::Left ? 0.0f : a == TextAlignment::Center ? 0.5f : 1.0f;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), images_(renderer), texts_(renderer, fonts) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool uniformAsFill(SDL_Color texel, const Uint8 mod[4], SDL_BlendMode blend, Uint8 fill[4]) {
    bool modulated = mod[0] != 255 || mod[1] != 255 || mod[2] != 255 || mod[3] != 255;
    if (!modulated && blend != SDL_BLENDMODE_NONE) return false;
    if (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) return false;
    // The modulation as SDL's blitters apply it, truncating.
    const Uint8 t[4] = {texel.r, texel.g, texel.b, texel.a};
    for (int i = 0; i < 4; ++i)
        fill[i] = Uint8(unsigned(t[i]) * mod[i] / 255);
    return true;
}

void Painter::emit(Command c) {
    // The software renderer stretches an image into a buffer of its whole drawn size
    // when it reaches past the target (the overlays' screen-wide dimming: 4 MB a draw);
    // an image of one colour is drawn as the fill that gives its pixels instead.
    if (software_ && c.texture && straight(c) && c.dst.w >= 1 && c.dst.h >= 1)
        if (const SDL_Color* texel = images_.uniform(c.texture)) {
            Uint8 fill[4];
            if (uniformAsFill(*texel, c.rgba, c.blend, fill)) {
                c.texture = nullptr;
                c.hasSrc = false;
                std::copy(fill, fill + 4, c.rgba);
            }
        }
    if (snapped(c))
        c.dst = {std::trunc(c.dst.x), std::trunc(c.dst.y), std::trunc(c.dst.w),
                 std::trunc(c.dst.h)};
    commands_.push_back(c);
}

bool Painter::draw(World& world, bool always) {
    screenWidth_ = world.screenWidth;
    screenHeight_ = world.screenHeight;
    commands_.clear();
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    background_[0] = channel(bg.r);
    background_[1] = channel(bg.g);
    background_[2] = channel(bg.b);
    if (cam)
        for (Renderer* r : world.renderersInDrawOrder()) {
            if (auto* s = componentAs<SpriteRenderer>(r))
                drawSprite(*s, *cam);
            else if (auto* t = componentAs<TextMesh>(r))
                drawTextMesh(*t, *cam);
        }
    GameObject* focus = Canvas::focused();
    for (Canvas* canvas : Canvas::inDrawOrder())
        for (auto* rt : world.findAllUnder<RectTransform>(canvas->gameObject())) {
            GameObject* o = rt->gameObject();
            if (o == focus) drawFocus(rt->screenRect());
            auto* image = o->getComponent<UIImage>();
            auto* text = o->getComponent<UIText>();
            if (!(image && image->enabled()) && !(text && text->enabled())) continue;
            Rect rect = rt->screenRect();
            if (image && image->enabled()) drawImage(*image, rect);
            if (text && text->enabled()) drawText(*text, rect);
        }
    uint64_t sig = signature();
    bool overlaysKnown = overlays.empty() || bool(overlayState);
    if (overlayState) sig ^= overlayState() * 0x9E3779B97F4A7C15ull;
    if (!always && overlaysKnown && sig == lastSignature_) return false;
    lastSignature_ = sig;
    // Counted in drawn frames: a still screen keeps every line it shows.
    texts_.nextFrame();
    // Overlays are drawn whole: a frame with any (or right after one) is drawn in full.
    bool blank = overlays.empty() || (overlaysBlank && overlaysBlank());
    bool partial = retained_ && valid_ && blank && lastBlank_ && lastWidth_ == screenWidth_ &&
                   lastHeight_ == screenHeight_ &&
                   std::equal(background_, background_ + 3, lastBackground_);
    lastBlank_ = blank;
    if (!(partial && repaint())) {
        execute();
        for (auto& overlay : overlays)
            overlay(renderer_);
        repaintedAll_ = true;
        repainted_.clear();
        leastPrefix_ = 0;
        layerCount_ = kNoLayer;  // built again from the next frame's commands
    }
    if (retained_) {
        last_ = commands_;
        valid_ = true;
        lastWidth_ = screenWidth_;
        lastHeight_ = screenHeight_;
        std::copy(background_, background_ + 3, lastBackground_);
    }
    return true;
}

Painter::~Painter() {
    if (layer_) SDL_DestroyTexture(layer_);
}

void Painter::retain(Uint32 targetFormat) {
    retained_ = true;
    targetFormat_ = targetFormat;
    valid_ = false;
}

namespace {
bool same(const auto& a, const auto& b) {
    return a.texture == b.texture && a.hasSrc == b.hasSrc &&
           (!a.hasSrc || (a.src.x == b.src.x && a.src.y == b.src.y && a.src.w == b.src.w &&
                          a.src.h == b.src.h)) &&
           a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
           a.angle == b.angle && a.flip == b.flip && std::equal(a.rgba, a.rgba + 4, b.rgba) &&
           a.blend == b.blend;
}

bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const SDL_Rect& a, const SDL_Rect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// Frames whose unchanged prefix must stay at least as long before the layer takes more.
constexpr int kSettleFrames = 8;
// Past this share of the screen a full redraw is cheaper than rectangles.
constexpr double kMostOfTheScreen = 0.6;
}  // namespace

// SDL's software renderer draws a straight copy or fill at the whole pixels of its
// rectangle, each of x, y, w and h cut to an int. Retained, the command holds those
// pixels: one that moved by less than a pixel is the same picture and costs no repaint,
// and its bounds are exact.
bool Painter::snapped(const Command& c) const {
    return retained_ && straight(c);
}

SDL_Rect Painter::bounds(const Command& c) const {
    SDL_Rect r;
    if (snapped(c)) {
        r = {int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
    } else if (std::fabs(c.angle) < 1e-3) {
        // Pixels it can touch, a pixel wider on each side than its rectangle.
        r = {int(std::floor(c.dst.x)) - 1, int(std::floor(c.dst.y)) - 1,
             int(std::ceil(c.dst.w)) + 3, int(std::ceil(c.dst.h)) + 3};
    } else {
        float reach = 0.5f * std::hypot(c.dst.w, c.dst.h);
        float cx = c.dst.x + c.dst.w * 0.5f, cy = c.dst.y + c.dst.h * 0.5f;
        r = {int(std::floor(cx - reach)) - 2, int(std::floor(cy - reach)) - 2,
             int(std::ceil(2 * reach)) + 5, int(std::ceil(2 * reach)) + 5};
    }
    SDL_Rect screen{0, 0, screenWidth_, screenHeight_}, out{0, 0, 0, 0};
    SDL_IntersectRect(&r, &screen, &out);
    return out;
}

std::vector<SDL_Rect> Painter::changedRects() const {
    std::vector<SDL_Rect> rects;
    auto mark = [&](const Command& c) {
        SDL_Rect r = bounds(c);
        if (r.w > 0 && r.h > 0) rects.push_back(r);
    };
    // The two lists matched in order (a removed or added run is found a few steps
    // ahead); whatever is left unmatched is where the pictures differ.
    constexpr size_t kLookAhead = 16;
    size_t i = 0, j = 0;
    while (i < last_.size() && j < commands_.size()) {
        if (same(last_[i], commands_[j])) {
            ++i, ++j;
            continue;
        }
        size_t added = 0, removed = 0;
        for (size_t k = 1; k <= kLookAhead && !added && j + k < commands_.size(); ++k)
            if (same(last_[i], commands_[j + k])) added = k;
        for (size_t k = 1; k <= kLookAhead && !removed && i + k < last_.size(); ++k)
            if (same(last_[i + k], commands_[j])) removed = k;
        if (added && (!removed || added <= removed)) {
            for (size_t k = 0; k < added; ++k)
                mark(commands_[j + k]);
            j += added;
        } else if (removed) {
            for (size_t k = 0; k < removed; ++k)
                mark(last_[i + k]);
            i += removed;
        } else {
            mark(last_[i++]);
            mark(commands_[j++]);
        }
    }
    for (; i < last_.size(); ++i)
        mark(last_[i]);
    for (; j < commands_.size(); ++j)
        mark(commands_[j]);
    // A command drawn scaled or turned is repainted whole, never cut by a rectangle
    // (the scaler's sampling could differ at the cut); a plain copy or fill may be.
    auto whole = [&](const Command& c) {
        if (!c.texture) return false;
        if (std::fabs(c.angle) >= 1e-3 || c.flip != SDL_FLIP_NONE) return true;
        int w = c.src.w, h = c.src.h;
        if (!c.hasSrc) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        return w != int(c.dst.w) || h != int(c.dst.h) || float(w) != c.dst.w || float(h) != c.dst.h;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t k = layerCount_; k < commands_.size(); ++k) {
            if (!whole(commands_[k])) continue;
            SDL_Rect b = bounds(commands_[k]);
            for (auto& r : rects)
                if (meets(r, b) && !contains(r, b)) {
                    r = joined(r, b);
                    grew = true;
                }
        }
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size();)
                if (meets(rects[a], rects[b])) {
                    rects[a] = joined(rects[a], rects[b]);
                    rects.erase(rects.begin() + long(b));
                    grew = true;
                } else {
                    ++b;
                }
    }
    return rects;
}

void Painter::buildLayer(size_t count) {
    int w = 0, h = 0;
    if (layer_) SDL_QueryTexture(layer_, nullptr, nullptr, &w, &h);
    if (layer_ && (w != screenWidth_ || h != screenHeight_)) {
        SDL_DestroyTexture(layer_);
        layer_ = nullptr;
    }
    if (!layer_) {
        layer_ = SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, screenWidth_,
                                   screenHeight_);
        if (!layer_) return;
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_, layer_);
    SDL_SetRenderDrawColor(renderer_, background_[0], background_[1], background_[2], 255);
    SDL_RenderClear(renderer_);
    for (size_t k = 0; k < count; ++k)
        run(commands_[k]);
    SDL_SetRenderTarget(renderer_, nullptr);
    layerCount_ = count;
    leastPrefix_ = count;
    sinceLayer_ = 0;
}

bool Painter::repaint() {
    size_t prefix = 0;
    while (prefix < last_.size() && prefix < commands_.size() &&
           same(last_[prefix], commands_[prefix]))
        ++prefix;
    if (layerCount_ == kNoLayer || layerCount_ > prefix) {
        buildLayer(prefix);
    } else {
        leastPrefix_ = std::min(leastPrefix_, prefix);
        if (++sinceLayer_ >= kSettleFrames && leastPrefix_ > layerCount_) buildLayer(leastPrefix_);
    }
    if (!layer_) return false;
    std::vector<SDL_Rect> rects = changedRects();
    double area = 0;
    for (const auto& r : rects)
        area += double(r.w) * r.h;
    if (area > kMostOfTheScreen * screenWidth_ * screenHeight_) return false;
    for (const auto& r : rects) {
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_RenderCopy(renderer_, layer_, &r, &r);
        for (size_t k = layerCount_; k < commands_.size(); ++k) {
            SDL_Rect b = bounds(commands_[k]);
            if (meets(b, r)) run(commands_[k]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    repaintedAll_ = false;
    repainted_ = std::move(rects);
    return true;
}

uint64_t Painter::signature() const {
    // A hash of what the commands would put on screen, positions to the pixel: each value
    // scrambled whole (splitmix64's finaliser), then folded in order.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int64_t v) {
        uint64_t x = uint64_t(v) + 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
        h = (((h << 7) | (h >> 57)) ^ x) * 0x9E3779B97F4A7C15ull;
    };
    auto q = [](float v) { return int64_t(std::lround(double(v))); };
    mix(screenWidth_);
    mix(screenHeight_);
    for (Uint8 c : background_)
        mix(c);
    for (const auto& c : commands_) {
        mix(int64_t(reinterpret_cast<intptr_t>(c.texture)));
        if (c.hasSrc) {
            mix(c.src.x);
            mix(c.src.y);
            mix(c.src.w);
            mix(c.src.h);
        }
        mix(q(c.dst.x));
        mix(q(c.dst.y));
        mix(q(c.dst.w));
        mix(q(c.dst.h));
        mix(int64_t(std::lround(c.angle * 10)));
        mix(int64_t(c.flip));
        mix((int64_t(c.rgba[0]) << 24) | (c.rgba[1] << 16) | (c.rgba[2] << 8) | c.rgba[3]);
        mix(int64_t(c.blend));
    }
    return h;
}

void Painter::execute() {
    SDL_SetRenderDrawColor(renderer_, background_[0], background_[1], background_[2], 255);
    SDL_RenderClear(renderer_);
    for (const auto& c : commands_)
        run(c);
}

namespace {
// Past this many screens and pixels a straight copy is cut to its part on the screen
// first: the software renderer stretches the whole image into a buffer of its drawn
// size before it clips (a background at 64 x 16384 pixels was 43,000 x 16,384 of them:
// 2.5 GB). Not sooner: the cut samples the image at slightly other points, and a tall
// phone's background (five screens) keeps its pixels.
constexpr double kCutPastScreens = 4;
constexpr double kCutPastPixels = 16 << 20;

// One axis of a cut: the whole source pixels whose stretched span meets [0, screen).
bool cutAxis(int& s0, int& sn, float& d0, float& dn, int screen) {
    const double scale = double(dn) / sn;
    const double lo = std::max(0.0, -double(d0)), hi = std::min(double(dn), screen - double(d0));
    if (hi <= lo) return false;
    const int first = std::clamp(int(std::floor(lo / scale)), 0, sn - 1);
    const int last = std::clamp(int(std::ceil(hi / scale)), first + 1, sn);
    s0 += first;
    sn = last - first;
    d0 = float(d0 + first * scale);
    dn = float(sn * scale);
    return true;
}
}  // namespace

// The part of a straight copy on a screen of w x h: false when none is.
bool cutToScreen(SDL_Rect& src, SDL_FRect& dst, int w, int h) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
    return cutAxis(src.x, src.w, dst.x, dst.w, w) && cutAxis(src.y, src.h, dst.y, dst.h, h);
}

void Painter::run(const Command& c) {
    if (!c.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, c.blend);
        SDL_SetRenderDrawColor(renderer_, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
        SDL_RenderFillRectF(renderer_, &c.dst);
        return;
    }
    SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]);
    SDL_SetTextureAlphaMod(c.texture, c.rgba[3]);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    const SDL_Rect* src = c.hasSrc ? &c.src : nullptr;
    const double area = double(c.dst.w) * c.dst.h;
    if (straight(c) && area > kCutPastPixels &&
        area > kCutPastScreens * double(screenWidth_) * double(screenHeight_)) {
        SDL_Rect from = c.hasSrc ? c.src : SDL_Rect{0, 0, 0, 0};
        if (!c.hasSrc) SDL_QueryTexture(c.texture, nullptr, nullptr, &from.w, &from.h);
        SDL_FRect to = c.dst;
        if (cutToScreen(from, to, screenWidth_, screenHeight_))
            SDL_RenderCopyF(renderer_, c.texture, &from, &to);
    } else if (straight(c))
        SDL_RenderCopyF(renderer_, c.texture, src, &c.dst);
    else
        SDL_RenderCopyExF(renderer_, c.texture, src, &c.dst, c.angle, nullptr, c.flip);
}

bool Painter::spriteSource(const Sprite& sprite, SDL_Texture*& texture, SDL_Rect& src) {
    if (!sprite.texture) return false;
    texture = images_.get(sprite.texture);
    if (!texture) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Sprite rectangles count rows from the bottom of the image.
    const Rect& r = sprite.rect;
    src = {int(std::lround(r.x)), int(std::lround(float(th) - r.y - r.height)),
           int(std::lround(r.width)), int(std::lround(r.height))};
    return src.w > 0 && src.h > 0;
}

void Painter::drawQuad(SDL_Texture* texture, const SDL_Rect* src, const Rect& local,
                       const Affine& m, const Camera& cam, Color color, SDL_BlendMode blend) {
    float k = cam.worldUnitsPerPixel();
    // The matrix as rotation, then scale; a mirror shows as a negative y scale.
    float sx = std::hypot(m.a, m.b);
    if (k <= 0 || sx == 0) return;
    float sy = (m.a * m.d - m.b * m.c) / sx;
    if (sy == 0) return;
    float degrees = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    Vec2 centre = m.apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    Vec3 screen = cam.worldToScreen({centre.x, centre.y, 0});
    float w = std::fabs(local.width) * sx / k, h = std::fabs(local.height) * std::fabs(sy) / k;
    float cx = screen.x, cy = float(screenHeight_) - screen.y;
    float reach = 0.5f * std::hypot(w, h);
    if (cx + reach < 0 || cy + reach < 0 || cx - reach > float(screenWidth_) ||
        cy - reach > float(screenHeight_))
        return;
    Command c;
    c.texture = texture;
    if (src) {
        c.src = *src;
        c.hasSrc = true;
    }
    c.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    c.flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    c.angle = -double(degrees);  // counter-clockwise in the world is clockwise on SDL's screen
    c.rgba[0] = channel(color.r);
    c.rgba[1] = channel(color.g);
    c.rgba[2] = channel(color.b);
    c.rgba[3] = channel(color.a);
    c.blend = blend;
    emit(c);
}

void Painter::drawSprite(const SpriteRenderer& s, const Camera& cam) {
    if (!s.sprite || !s.sprite->texture) return;
    const Sprite& sp = *s.sprite;
    Vec2 size = sp.sizeInUnits();
    Rect local{-sp.pivot.x * size.x, -sp.pivot.y * size.y, size.x, size.y};
    Affine m = s.gameObject()->worldMatrix();
    // Packaged images are drawn at twice their design size; at half size or less on
    // screen the half-size copy serves, and the full one is never loaded.
    float k = cam.worldUnitsPerPixel();
    float shown = k > 0 ? size.x * std::hypot(m.a, m.b) / k : 0;
    // A little slack: a scale of 1.0000001 still draws the half-size copy at its size.
    bool half = shown > 0 && shown <= sp.rect.width * 0.5f * (1 + 1e-4f) && sp.rect.width >= 2 &&
                sp.rect.height >= 2;
    SDL_Texture* texture = half ? images_.half(sp.texture) : nullptr;
    SDL_Rect src;
    if (texture) {
        // Sprite rectangles count rows from the bottom of the image.
        const Rect& r = sp.rect;
        int th = sp.texture->height;
        src = {int(std::lround(r.x)) / 2, int(std::lround(float(th) - r.y - r.height)) / 2,
               int(std::lround(r.width)) / 2, int(std::lround(r.height)) / 2};
    } else if (!spriteSource(sp, texture, src)) {
        return;
    }
    Color c = times(s.color, s.materialColor);
    c.a *= s.fade;
    // An opaque image shown at full alpha needs no blending (the background, mostly).
    bool solid = images_.opaque(texture) && c.a >= 1.0f;
    drawQuad(texture, &src, local, m, cam, c, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Painter::drawTextMesh(const TextMesh& t, const Camera& cam) {
    if (t.text.empty() || !fonts_.available() || t.emSize() <= 0) return;
    Affine m = t.gameObject()->worldMatrix();
    float k = cam.worldUnitsPerPixel();
    if (k <= 0) return;
    // Rendered at the size it shows on screen, so glyphs stay sharp.
    int px = int(std::lround(t.emSize() * std::hypot(m.c, m.d) / k));
    if (px < 1) return;
    px = std::min(px, FontLibrary::kMaxPixelSize);
    float unit = t.emSize() / float(px);  // local units per text pixel
    // The block is laid out exactly as TextMesh::bounds() measures it.
    Vec2 block = t.localSize();
    auto lines = FontLibrary::splitLines(t.text);
    float pitch = block.y / float(lines.size());
    float x0 = -anchorX(t.anchor) * block.x;
    float top = -anchorY(t.anchor) * block.y + block.y;
    Color color = times(t.color, t.materialColor);
    color.a *= t.fade;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextCache::Line line = texts_.get(lines[i], px);
        if (!line.texture) continue;
        float w = float(line.width) * unit, h = float(line.height) * unit;
        float middle = top - (float(i) + 0.5f) * pitch;
        Rect local{x0 + (block.x - w) * alignX(t.alignment), middle - h * 0.5f, w, h};
        drawQuad(line.texture, nullptr, local, m, cam, color);
    }
}

void Painter::drawImage(const UIImage& image, const Rect& r) {
    SDL_FRect dst{r.x, float(screenHeight_) - r.yMax(), r.width, r.height};
    SDL_Texture* texture = nullptr;
    SDL_Rect src;
    Command c;
    c.dst = dst;
    const Color& col = image.color;
    c.rgba[0] = channel(col.r);
    c.rgba[1] = channel(col.g);
    c.rgba[2] = channel(col.b);
    c.rgba[3] = channel(col.a);
    if (image.sprite) {
        if (!spriteSource(*image.sprite, texture, src)) return;
        c.texture = texture;
        c.src = src;
        c.hasSrc = true;
    }
    emit(c);
}

void Painter::drawFocus(const Rect& r) {
    // A soft glow behind the control the keyboard is on, a little larger than it.
    constexpr float kGlow = 6;
    Command c;
    c.dst = {r.x - kGlow, float(screenHeight_) - r.yMax() - kGlow, r.width + 2 * kGlow,
             r.height + 2 * kGlow};
    c.rgba[0] = 255;
    c.rgba[1] = 236;
    c.rgba[2] = 140;
    c.rgba[3] = 200;
    emit(c);
}

void Painter::drawText(const UIText& text, const Rect& r) {
    int px = text.shownFontSize();
    if (text.text.empty() || px < 1 || !fonts_.available()) return;
    px = std::min(px, FontLibrary::kMaxPixelSize);
    auto lines = FontLibrary::splitLines(text.text);
    float pitch = float(fonts_.lineSkip(px));
    float height = pitch * float(lines.size());
    float fx = anchorX(text.alignment), fy = anchorY(text.alignment);
    // Top of the block, y up: the anchor row puts the block at the top, middle or bottom.
    float top = r.y + height + (r.height - height) * fy;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextCache::Line line = texts_.get(lines[i], px);
        if (!line.texture) continue;
        float x = r.x + (r.width - float(line.width)) * fx;
        float y =
            float(screenHeight_) - (top - float(i) * pitch) + (pitch - float(line.height)) * 0.5f;
        // Whole pixels keep unscaled glyphs crisp.
        Command c;
        c.texture = line.texture;
        c.dst = {std::round(x), std::round(y), float(line.width), float(line.height)};
        c.rgba[0] = channel(text.color.r);
        c.rgba[1] = channel(text.color.g);
        c.rgba[2] = channel(text.color.b);
        c.rgba[3] = channel(text.color.a);
        emit(c);
    }
}

}  // namespace eng::sdl
