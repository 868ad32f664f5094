#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/base/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/sdl/ImageDecode.h"

namespace eng::sdl {

ImageCache::~ImageCache() {
    for (auto* m : {&textures_, &halves_})
        for (auto& [file, t] : *m)
            if (t) SDL_DestroyTexture(t);
}

namespace {
// A 2 x 2 box filter weighted by alpha, so transparent pixels do not darken edges.
SDL_Surface* halve(SDL_Surface* src) {
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!in) return nullptr;
    int w = std::max(1, in->w / 2), h = std::max(1, in->h / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_LockSurface(in);
        SDL_LockSurface(out);
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            for (int x = 0; x < w; ++x) {
                unsigned sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        int sx = std::min(in->w - 1, 2 * x + dx),
                            sy = std::min(in->h - 1, 2 * y + dy);
                        auto* p = static_cast<Uint8*>(in->pixels) + sy * in->pitch + sx * 4;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += unsigned(p[c]) * p[3];
                        sum[3] += p[3];
                    }
                Uint8* q = row + x * 4;
                for (int c = 0; c < 3; ++c)
                    q[c] = sum[3] ? Uint8(sum[c] / sum[3]) : 0;
                q[3] = Uint8((sum[3] + 2) / 4);
            }
        }
        SDL_UnlockSurface(out);
        SDL_UnlockSurface(in);
    }
    SDL_FreeSurface(in);
    return out;
}
}  // namespace

// Textures in the screen's usual format, so the software renderer copies them on its
// fast path instead of converting every pixel of every draw.
SDL_Texture* ImageCache::textureOf(SDL_Surface* s) {
    SDL_RendererInfo info{};
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0]))
        format = info.texture_formats[0];
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, argb ? argb : s);
    if (argb) SDL_FreeSurface(argb);
    return t;
}

void ImageCache::noteOpacity(SDL_Texture* t, SDL_Surface* s) {
    if (!t || !s) return;
    SDL_Surface* in = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!in) return;
    bool all = true;
    SDL_LockSurface(in);
    for (int y = 0; y < in->h && all; ++y) {
        auto* row = static_cast<Uint8*>(in->pixels) + y * in->pitch;
        for (int x = 0; x < in->w && all; ++x)
            all = row[x * 4 + 3] == 255;
    }
    SDL_UnlockSurface(in);
    SDL_FreeSurface(in);
    if (all) opaque_.insert(t);
}

SDL_Surface* ImageCache::load(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "the file cannot be read";
        return nullptr;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ImageHeader header;
    why = imageRefusal(bytes, kMaxPixels, &header);
    if (!why.empty()) return nullptr;
    SDL_Surface* s = decodeImage(bytes, header.format);
    if (!s) why = IMG_GetError();
    return s;
}

SDL_Texture* ImageCache::half(const std::string& file) {
    if (auto it = halves_.find(file); it != halves_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    std::string why;
    if (SDL_Surface* s = load(file, why)) {
        if (SDL_Surface* h = halve(s)) {
            texture = textureOf(h);
            noteOpacity(texture, h);
            SDL_FreeSurface(h);
        }
        SDL_FreeSurface(s);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else if (auto full = textures_.find(file); full == textures_.end() || full->second) {
        // Reported once per file: a full-size failure has already said why.
        Log::line("Image " + file + " cannot be drawn: " + (why.empty() ? SDL_GetError() : why));
    }
    halves_[file] = texture;
    return texture;
}

SDL_Texture* ImageCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    std::string why;
    if (SDL_Surface* s = load(file, why)) {
        texture = textureOf(s);
        noteOpacity(texture, s);
        SDL_FreeSurface(s);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::line("Image " + file + " cannot be drawn: " + (why.empty() ? SDL_GetError() : why));
    }
    textures_[file] = texture;  // a failure is remembered, so it is reported once
    return texture;
}

}  // namespace eng::sdl
