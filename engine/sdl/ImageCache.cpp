#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace eng::sdl {

ImageCache::~ImageCache() {
    for (auto& [file, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* ImageCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::line("Image " + file + " cannot be drawn: " + SDL_GetError());
    }
    textures_[file] = texture;  // a failure is remembered, so it is reported once
    return texture;
}

}  // namespace eng::sdl
