// Textures of packaged PNG images for one renderer, loaded on first use and kept per
// file. Pixels keep straight (not premultiplied) alpha, as PNGs store them, and are
// drawn with ordinary alpha blending and linear filtering. An image whose header claims
// more than kMaxPixels is refused before it is decoded.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace eng {
struct ImageInfo;
}

namespace eng::sdl {

struct DecodedImage;

class ImageCache {
  public:
    // 16 MB decoded; the largest image shipped is under 1.5 million pixels.
    static constexpr uint64_t kMaxPixels = 4 * 1024 * 1024;

    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture of a file; null (logged once per file) when it cannot be read.
    SDL_Texture* get(const std::string& file);
    // The same image at half size, for drawing at half size or less: sharper than
    // scaling the full one down, and far cheaper for the software renderer.
    SDL_Texture* half(const std::string& file);
    // The same two for a loaded image, found by the image's record instead of hashing
    // its file name: every sprite drawn asks, every frame.
    SDL_Texture* get(const std::shared_ptr<const ImageInfo>& image) {
        return byRecord(image, false);
    }
    SDL_Texture* half(const std::shared_ptr<const ImageInfo>& image) {
        return byRecord(image, true);
    }
    size_t size() const { return textures_.size(); }
    // Whether every pixel of the texture is opaque (it can be copied without blending).
    bool opaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }
    // The one colour of a texture whose pixels are all the same (straight alpha), or null.
    const SDL_Color* uniform(SDL_Texture* t) const {
        auto it = uniform_.find(t);
        return it == uniform_.end() ? nullptr : &it->second;
    }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, SDL_Texture*> halves_;
    // What each image record was answered; an entry whose record has gone is answered
    // again (another record may have its address).
    struct Known {
        struct Answer {
            SDL_Texture* texture = nullptr;
            bool asked = false;
        };
        std::weak_ptr<const ImageInfo> image;
        Answer full, half;
    };
    std::unordered_map<const ImageInfo*, Known> known_;
    SDL_Texture* byRecord(const std::shared_ptr<const ImageInfo>& image, bool half);
    std::unordered_set<SDL_Texture*> opaque_;
    std::unordered_map<SDL_Texture*, SDL_Color> uniform_;
    // Notes whether the surface's pixels are all opaque, or all one colour.
    void noteLook(SDL_Texture* t, SDL_Surface* s);
    struct Look;  // what a texture's pixels show, gathered row by row
    void note(SDL_Texture* t, const Look& look);
    // The file's texture (at half size when half), or null with the reason in why
    // (empty when SDL's error says it).
    SDL_Texture* make(const std::string& file, bool half, std::string& why);
    // The texture made from a PNG's rows without decoding it whole; null when PngRows
    // does not take the file or it is damaged.
    SDL_Texture* streamed(std::string_view bytes, bool half);
    // The texture of a w x h image whose RGBA rows `next` gives top down (false: damaged).
    SDL_Texture* fromRows(int w, int h, bool half, const std::function<bool(uint8_t*)>& next);
    // The texture of an image decoded ahead; null when it cannot be made.
    SDL_Texture* fromDecoded(const DecodedImage& d, bool half);
    Uint32 textureFormat() const;
    SDL_Texture* textureOf(SDL_Surface* s);
};

}  // namespace eng::sdl
