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

void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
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

void Painter::draw(World& world) {
    screenWidth_ = world.screenWidth;
    screenHeight_ = world.screenHeight;
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);
    if (cam)
        for (Renderer* r : world.renderersInDrawOrder()) {
            if (auto* s = dynamic_cast<SpriteRenderer*>(r))
                drawSprite(*s, *cam);
            else if (auto* t = dynamic_cast<TextMesh*>(r))
                drawTextMesh(*t, *cam);
        }
    for (Canvas* canvas : Canvas::inDrawOrder())
        for (auto* rt : canvas->gameObject()->getComponentsInChildren<RectTransform>()) {
            GameObject* o = rt->gameObject();
            auto* image = o->getComponent<UIImage>();
            auto* text = o->getComponent<UIText>();
            if (!(image && image->enabled()) && !(text && text->enabled())) continue;
            Rect rect = rt->screenRect();
            if (image && image->enabled()) drawImage(*image, rect);
            if (text && text->enabled()) drawText(*text, rect);
        }
    for (auto& overlay : overlays)
        overlay(renderer_);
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
                       const Affine& m, const Camera& cam, Color color) {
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
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    tint(texture, color);
    SDL_RendererFlip flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::fabs(degrees) < 1e-3f && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, src, &dst);
    else  // counter-clockwise in the world is clockwise on SDL's y-down screen
        SDL_RenderCopyExF(renderer_, texture, src, &dst, -double(degrees), nullptr, flip);
}

void Painter::drawSprite(const SpriteRenderer& s, const Camera& cam) {
    if (!s.sprite) return;
    SDL_Texture* texture = nullptr;
    SDL_Rect src;
    if (!spriteSource(*s.sprite, texture, src)) return;
    Vec2 size = s.sprite->sizeInUnits();
    Rect local{-s.sprite->pivot.x * size.x, -s.sprite->pivot.y * size.y, size.x, size.y};
    drawQuad(texture, &src, local, s.gameObject()->worldMatrix(), cam,
             times(s.color, s.materialColor));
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
    if (image.sprite) {
        if (!spriteSource(*image.sprite, texture, src)) return;
        tint(texture, image.color);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    const Color& c = image.color;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderFillRectF(renderer_, &dst);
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
        SDL_FRect dst{std::round(x), std::round(y), float(line.width), float(line.height)};
        tint(line.texture, text.color);
        SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
    }
}

}  // namespace eng::sdl
