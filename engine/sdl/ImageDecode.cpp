/*
 * Decodes image bytes with the one decoder their format names, and scales the results down.
 * shrinkTo fits an image to a drawn size by repeated stretching, while halveImage makes one exact
 * half by running halveRows over pairs of rows. halveRows works on bare RGBA rows, so it also
 * serves callers that never hold a whole image.
 */
#include "engine/sdl/ImageDecode.h"

#include <SDL_image.h>

#include <algorithm>

namespace eng::sdl {

SDL_Surface* decodeImage(std::string_view bytes, ImageFormat format) {
    // Reads straight from the caller's bytes without copying, so they must stay alive until the
    // decoder returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    switch (format) {
        case ImageFormat::Png:
            s = IMG_LoadPNG_RW(rw);
            break;
        case ImageFormat::Jpeg:
            s = IMG_LoadJPG_RW(rw);
            break;
        case ImageFormat::Webp:
            s = IMG_LoadWEBP_RW(rw);
            break;
        case ImageFormat::Gif:
            s = IMG_LoadGIF_RW(rw);
            break;
        case ImageFormat::Bmp:
            s = IMG_LoadBMP_RW(rw);
            break;
        case ImageFormat::Tiff:
            s = IMG_LoadTIF_RW(rw);
            break;
        case ImageFormat::Qoi:
            s = IMG_LoadQOI_RW(rw);
            break;
    }
    // The format-specific loaders leave the stream open, so it is closed here whether or not they
    // succeeded.
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* shrinkTo(SDL_Surface* s, int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    if (!s || (s->w <= w && s->h <= h)) return s;
    // Linear stretching reads 2 x 2 pixels: a step of more than half would skip some.
    SDL_Surface* cur = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    while (cur && (cur->w > w || cur->h > h)) {
        // Each side at most halves, and stops at its target. From 1000 x 300 to 200 x 100 the
        // steps are 500 x 150, 250 x 100 and 200 x 100. The inner min keeps a side that is already
        // small enough from growing.
        int nw = std::max(std::min(cur->w, w), (cur->w + 1) / 2);
        int nh = std::max(std::min(cur->h, h), (cur->h + 1) / 2);
        SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (next && SDL_SoftStretchLinear(cur, nullptr, next, nullptr) != 0) {
            SDL_FreeSurface(next);
            next = nullptr;
        }
        SDL_FreeSurface(cur);
        // On failure this is null, which ends the loop and is returned; the source is already
        // freed.
        cur = next;
    }
    return cur;
}

void halveRows(const uint8_t* top, const uint8_t* bottom, int width, uint8_t* out) {
    int w = std::max(1, width / 2);
    for (int x = 0; x < w; ++x) {
        unsigned sum[4] = {0, 0, 0, 0};
        for (const uint8_t* row : {top, bottom})
            for (int dx = 0; dx < 2; ++dx) {
                // The clamp matters for an image one pixel wide, whose only column is then read
                // twice.
                const uint8_t* p = row + std::min(width - 1, 2 * x + dx) * 4;
                for (int c = 0; c < 3; ++c)
                    sum[c] += unsigned(p[c]) * p[3];
                sum[3] += p[3];
            }
        uint8_t* q = out + x * 4;
        // One opaque red pixel among three clear ones sums to 65025 red and 255 alpha, giving red
        // 255 at alpha 64: fainter, not darker. Four clear pixels would divide by zero, so they
        // give 0.
        for (int c = 0; c < 3; ++c)
            q[c] = sum[3] ? uint8_t(sum[c] / sum[3]) : 0;
        q[3] = uint8_t((sum[3] + 2) / 4);
    }
}

SDL_Surface* halveImage(SDL_Surface* src) {
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!in) return nullptr;
    int w = std::max(1, in->w / 2), h = std::max(1, in->h / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_LockSurface(in);
        SDL_LockSurface(out);
        auto row = [&](int y) {
            // Steps by pitch, as rows may be padded. The clamp repeats the only row of an image
            // one row high.
            return static_cast<const uint8_t*>(in->pixels) + std::min(in->h - 1, y) * in->pitch;
        };
        for (int y = 0; y < h; ++y)
            halveRows(row(2 * y), row(2 * y + 1), in->w,
                      static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        SDL_UnlockSurface(out);
        SDL_UnlockSurface(in);
    }
    SDL_FreeSurface(in);
    return out;
}

}  // namespace eng::sdl
