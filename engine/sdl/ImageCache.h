// Textures of packaged PNG images for one renderer, loaded on first use and kept per
// file. Pixels keep straight (not premultiplied) alpha, as PNGs store them, and are
// drawn with ordinary alpha blending and linear filtering. An image whose header claims
// more than kMaxPixels is refused before it is decoded.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng::sdl {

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
    size_t size() const { return textures_.size(); }
    // Whether every pixel of the texture is opaque (it can be copied without blending).
    bool opaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, SDL_Texture*> halves_;
    std::unordered_set<SDL_Texture*> opaque_;
    void noteOpacity(SDL_Texture* t, SDL_Surface* s);
    // The file decoded, or null with the reason in why.
    static SDL_Surface* load(const std::string& file, std::string& why);
    SDL_Texture* textureOf(SDL_Surface* s);
};

}  // namespace eng::sdl
