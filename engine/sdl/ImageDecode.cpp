#include "engine/sdl/ImageDecode.h"

#include <SDL_image.h>

#include <algorithm>

namespace eng::sdl {

SDL_Surface* decodeImage(std::string_view bytes, ImageFormat format) {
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
        int nw = std::max(std::min(cur->w, w), (cur->w + 1) / 2);
        int nh = std::max(std::min(cur->h, h), (cur->h + 1) / 2);
        SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (next && SDL_SoftStretchLinear(cur, nullptr, next, nullptr) != 0) {
            SDL_FreeSurface(next);
            next = nullptr;
        }
        SDL_FreeSurface(cur);
        cur = next;
    }
    return cur;
}

}  // namespace eng::sdl
