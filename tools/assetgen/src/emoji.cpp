/*
 * Renders emoji from a colour font through SDL_ttf and converts them to float images with
 * premultiplied alpha. renderEmoji opens the font on first use and keeps it in a file-wide pointer
 * for later calls. Its result still has the glyph's empty margins, which fitEmoji trims before
 * scaling. closeEmojiFont releases the font when rendering is done.
 */
#include "emoji.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ag {

namespace {

const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kStrike = 109;  // the font's one bitmap size; others fail or get resampled
TTF_Font* font = nullptr;

TTF_Font* emojiFont() {
    if (font) return font;
    // TTF_Init is skipped when the library is already running.
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    font = TTF_OpenFont(kEmojiFont, kStrike);
    if (!font)
        throw std::runtime_error(std::string("cannot open ") + kEmojiFont +
                                 " (install fonts-noto-color-emoji): " + TTF_GetError());
    return font;
}

}  // namespace

Image renderEmoji(const std::string& utf8) {
    SDL_Surface* raw =
        TTF_RenderUTF8_Blended(emojiFont(), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) throw std::runtime_error("cannot render emoji " + utf8 + ": " + TTF_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) throw std::runtime_error(std::string("convert: ") + SDL_GetError());
    Image img(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            float a = row[x * 4 + 3] / 255.0f;
            img.at(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                            row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

Image fitEmoji(const Image& emoji, int size) {
    // The bounds start inverted, so the first visible pixel sets all four. x1 still at -1
    // afterwards means no pixel passed the alpha threshold.
    int x0 = emoji.w, y0 = emoji.h, x1 = -1, y1 = -1;
    for (int y = 0; y < emoji.h; ++y)
        for (int x = 0; x < emoji.w; ++x)
            if (emoji.at(x, y).a > 0.02f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) throw std::runtime_error("emoji rendered empty (missing glyph?)");
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // One factor for both sides keeps the proportions: a 120 x 100 area fitted to 94 gives 94 x
    // 78.
    float k = float(size) / std::max(w, h);
    int ow = std::max(1, int(std::lround(w * k))), oh = std::max(1, int(std::lround(h * k)));
    return resize(crop(emoji, x0, y0, w, h), ow, oh);
}

void closeEmojiFont() {
    if (font) TTF_CloseFont(font);
    // Clearing the pointer lets a later renderEmoji open the font again instead of using a closed
    // one.
    font = nullptr;
}

}  // namespace ag
