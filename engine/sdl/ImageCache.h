// Textures of packaged PNG images for one renderer, loaded on first use and kept per
// file. Pixels keep straight (not premultiplied) alpha, as PNGs store them, and are
// drawn with ordinary alpha blending and linear filtering.
#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace eng::sdl {

class ImageCache {
  public:
    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture of a file; null (logged once per file) when it cannot be read.
    SDL_Texture* get(const std::string& file);
    size_t size() const { return textures_.size(); }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace eng::sdl
