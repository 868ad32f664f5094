/*
 * Turns image files into SDL textures at full or half size and keeps each result, a null for a
 * failure included, under its file name until the cache is destroyed. A request made by image
 * record passes through byRecord to the per-file maps, and a miss there goes on to make. That
 * tries pixels decoded ahead, then a PNG taken row by row, then a whole decode into a surface. On
 * the way a Look gathers whether the pixels are all opaque or all one colour, and note files the
 * answer under the texture pointer.
 */
#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/base/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/sdl/ImageDecode.h"
#include "engine/sdl/ImagePrefetch.h"
#include "engine/sdl/PngRows.h"

namespace eng::sdl {

// The two file maps own the textures; known_, opaque_ and uniform_ only repeat their pointers.
// Failed files are stored as null, hence the check.
ImageCache::~ImageCache() {
    for (auto* m : {&textures_, &halves_})
        for (auto& [file, t] : *m)
            if (t) SDL_DestroyTexture(t);
}

// Textures in the screen's usual format, so the software renderer copies them on its
// fast path instead of converting every pixel of every draw.
Uint32 ImageCache::textureFormat() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0]))
        return info.texture_formats[0];
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* ImageCache::textureOf(SDL_Surface* s) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, textureFormat(), 0);
    // If the conversion fails, the surface is used as it came: the texture may then draw more
    // slowly, but the image is not lost.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, converted ? converted : s);
    if (converted) SDL_FreeSurface(converted);
    return t;
}

struct ImageCache::Look {
    bool opaque = true, uniform = true, any = false;
    uint8_t first[4] = {0, 0, 0, 0};
    void add(const uint8_t* rgba, int n) {
        if (!any && n > 0) {
            std::memcpy(first, rgba, 4);
            any = true;
        }
        // Stops as soon as both answers are no. With a red opaque pixel followed by a transparent
        // one, both flags fall at the second pixel and every later row costs nothing.
        for (int x = 0; x < n && (opaque || uniform); ++x, rgba += 4) {
            opaque = opaque && rgba[3] == 255;
            uniform = uniform && std::memcmp(rgba, first, 4) == 0;
        }
    }
};

void ImageCache::note(SDL_Texture* t, const Look& look) {
    if (look.opaque) opaque_.insert(t);
    // uniform starts out true, so without any an image with no pixels would be noted as one
    // colour, with first still all zero.
    if (look.uniform && look.any)
        uniform_[t] = SDL_Color{look.first[0], look.first[1], look.first[2], look.first[3]};
}

void ImageCache::noteLook(SDL_Texture* t, SDL_Surface* s) {
    if (!t || !s) return;
    // Look compares bytes in R, G, B, A order, which RGBA32 gives on any byte order. If this
    // conversion fails the texture goes unnoted, which only means it is not reported as opaque or
    // uniform.
    SDL_Surface* in = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!in) return;
    Look look;
    SDL_LockSurface(in);
    for (int y = 0; y < in->h; ++y)
        look.add(static_cast<const uint8_t*>(in->pixels) + y * in->pitch, in->w);
    SDL_UnlockSurface(in);
    SDL_FreeSurface(in);
    note(t, look);
}

SDL_Texture* ImageCache::streamed(std::string_view bytes, bool half) {
    PngRows png;
    if (!png.open(bytes)) return nullptr;
    SDL_Texture* t =
        fromRows(png.width(), png.height(), half, [&](uint8_t* row) { return png.next(row); });
    if (t && !png.finish()) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

SDL_Texture* ImageCache::fromRows(int w, int h, bool half,
                                  const std::function<bool(uint8_t*)>& next) {
    // Halves round down but never reach zero: 5 x 1 becomes 2 x 1. For a height of 5 only four
    // source rows are asked for, and the fifth is left out.
    const int tw = half ? std::max(1, w / 2) : w, th = half ? std::max(1, h / 2) : h;
    const Uint32 format = textureFormat();
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!t) return nullptr;
    // A band of rows at a time: sent to the texture in as few updates as the band allows.
    constexpr int kBand = 16;
    const size_t pitch = size_t(tw) * 4;
    // rows holds two full-width source rows (2 x 4 bytes per pixel) and is needed only when
    // halving; band collects finished RGBA rows and out the same rows in the texture's format.
    std::vector<uint8_t> rows(half ? size_t(w) * 8 : 0), band(pitch * kBand), out(pitch * kBand);
    bool ok = true;
    Look look;
    for (int y0 = 0; ok && y0 < th; y0 += kBand) {
        // The last band may be short: 40 rows go up as 16, 16 and 8.
        int n = std::min(kBand, th - y0);
        for (int k = 0; ok && k < n; ++k) {
            uint8_t* row = band.data() + size_t(k) * pitch;
            if (!half) {
                ok = next(row);
            } else {
                uint8_t *top = rows.data(), *bottom = top + size_t(w) * 4;
                // next hands out rows strictly in order, so top must be read before bottom. An
                // image one row high has no second row, and its only one is averaged with itself.
                ok = next(top) && (h == 1 ? (bottom = top, true) : next(bottom));
                if (ok) halveRows(top, bottom, w, row);
            }
            // Looks at the row as it will be stored, so a half-size texture is judged by its own
            // pixels and not by the full image's.
            if (ok) look.add(row, tw);
        }
        SDL_Rect r{0, y0, tw, n};
        ok = ok &&
             SDL_ConvertPixels(tw, n, SDL_PIXELFORMAT_RGBA32, band.data(), int(pitch), format,
                               out.data(), int(pitch)) == 0 &&
             SDL_UpdateTexture(t, &r, out.data(), int(pitch)) == 0;
    }
    if (!ok) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    note(t, look);
    return t;
}

SDL_Texture* ImageCache::fromDecoded(const DecodedImage& d, bool half) {
    const int w = d.width, h = d.height;
    // The decoded pixels are already ARGB8888, so when the textures use that too they are uploaded
    // in one call, and the look comes from the record instead of a scan.
    if (!half && textureFormat() == SDL_PIXELFORMAT_ARGB8888) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (t && SDL_UpdateTexture(t, nullptr, d.argb.data(), w * 4) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
        if (!t) return nullptr;
        Look look;
        look.opaque = d.opaque;
        look.uniform = d.uniform;
        look.any = w > 0 && h > 0;
        std::memcpy(look.first, d.first, 4);
        note(t, look);
        return t;
    }
    // y moves on with each call, which relies on fromRows asking for every row once, top down. The
    // pixels go back to RGBA because that is what halveRows and Look work on.
    int y = 0;
    return fromRows(w, h, half, [&](uint8_t* row) {
        return SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_ARGB8888,
                                 d.argb.data() + size_t(w) * size_t(y++), w * 4,
                                 SDL_PIXELFORMAT_RGBA32, row, w * 4) == 0;
    });
}

SDL_Texture* ImageCache::make(const std::string& file, bool half, std::string& why) {
    // Decoded ahead while the window opened: at full size straight into the texture (and
    // let go), at half size made from it (kept while the first frame may want the full).
    if (half) {
        if (const DecodedImage* d = ImagePrefetch::find(file))
            if (SDL_Texture* t = fromDecoded(*d, true)) return t;
    } else if (std::optional<DecodedImage> d = ImagePrefetch::take(file)) {
        if (SDL_Texture* t = fromDecoded(*d, false)) return t;
    }
    std::string bytes;
    {
        // In one read of its size: a character at a time took a millisecond and more
        // of the first frame for the background.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        // The file was opened at its end, so the position is its size; -1 stands for a file that
        // did not open. A read that comes up short sets the stream's fail state and is refused
        // below.
        std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
        if (size >= 0) {
            bytes.resize(size_t(size));
            in.seekg(0);
            in.read(bytes.data(), size);
        }
        if (!in || size < 0) {
            why = "the file cannot be read";
            return nullptr;
        }
    }
    ImageHeader header;
    why = imageRefusal(bytes, kMaxPixels, &header);
    if (!why.empty()) return nullptr;
    // Most images are PNGs of plain RGBA: their rows go straight to the texture, at the
    // size it has; the rest are decoded whole.
    if (header.format == ImageFormat::Png)
        if (SDL_Texture* t = streamed(bytes, half)) return t;
    SDL_Surface* s = decodeImage(bytes, header.format);
    if (!s) {
        why = IMG_GetError();
        return nullptr;
    }
    // Swapping with an empty string really releases the file's bytes, where clear would keep the
    // capacity, before the half-size copy needs memory.
    std::string().swap(bytes);
    if (half) {
        SDL_Surface* small = halveImage(s);
        SDL_FreeSurface(s);
        // why stays empty here, which makes the caller log SDL's error instead.
        if (!(s = small)) return nullptr;
    }
    SDL_Texture* t = textureOf(s);
    noteLook(t, s);
    SDL_FreeSurface(s);
    return t;
}

SDL_Texture* ImageCache::half(const std::string& file) {
    if (auto it = halves_.find(file); it != halves_.end()) return it->second;
    std::string why;
    SDL_Texture* texture = make(file, true, why);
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

SDL_Texture* ImageCache::byRecord(const std::shared_ptr<const ImageInfo>& image, bool half) {
    Known& k = known_[image.get()];
    // A new entry's weak pointer counts as expired, so a first request and a reused address both
    // start afresh here, with neither size answered.
    if (k.image.expired()) k = Known{image, {}, {}};
    Known::Answer& a = half ? k.half : k.full;
    // asked tells a remembered null from a question not yet put, so a failed image does not go
    // back to the file maps each frame.
    if (!a.asked) {
        a.texture = half ? this->half(image->file) : get(image->file);
        a.asked = true;
    }
    return a.texture;
}

SDL_Texture* ImageCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    std::string why;
    SDL_Texture* texture = make(file, false, why);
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
