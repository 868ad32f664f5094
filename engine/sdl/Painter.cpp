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
    : renderer_(renderer), fonts_(fonts), images_(renderer), texts_(renderer, fonts) {}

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
            if (auto* s = dynamic_cast<SpriteRenderer*>(r))
                drawSprite(*s, *cam);
            else if (auto* t = dynamic_cast<TextMesh*>(r))
                drawTextMesh(*t, *cam);
        }
    GameObject* focus = Canvas::focused();
    for (Canvas* canvas : Canvas::inDrawOrder())
        for (auto* rt : canvas->gameObject()->getComponentsInChildren<RectTransform>()) {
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
    execute();
    for (auto& overlay : overlays)
        overlay(renderer_);
    return true;
}

uint64_t Painter::signature() const {
    // FNV-1a over what the commands would put on screen, positions to the pixel.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= uint64_t(v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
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
    for (const auto& c : commands_) {
        if (!c.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, c.blend);
            SDL_SetRenderDrawColor(renderer_, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
            SDL_RenderFillRectF(renderer_, &c.dst);
            continue;
        }
        SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]);
        SDL_SetTextureAlphaMod(c.texture, c.rgba[3]);
        SDL_SetTextureBlendMode(c.texture, c.blend);
        const SDL_Rect* src = c.hasSrc ? &c.src : nullptr;
        if (std::fabs(c.angle) < 1e-3 && c.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, c.texture, src, &c.dst);
        else
            SDL_RenderCopyExF(renderer_, c.texture, src, &c.dst, c.angle, nullptr, c.flip);
    }
}

bool Painter::spriteSource(const Sprite& sprite, SDL_Texture*& texture, SDL_Rect& src) {
    if (!sprite.texture) return false;
    texture = images_.get(sprite.texture->file);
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
    bool half =
        shown > 0 && shown <= sp.rect.width * 0.5f && sp.rect.width >= 2 && sp.rect.height >= 2;
    SDL_Texture* texture = half ? images_.half(sp.texture->file) : nullptr;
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
