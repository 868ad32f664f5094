/*
 * Renders text to white textures through SDL_ttf and reuses them on later calls. A list ordered by
 * last use owns the entries and a hash index points into it, so both must change together. Lookups
 * stamp the current frame, and lines leave from the back by age or budget.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>

namespace eng::sdl {

TextCache::~TextCache() {
    for (auto& e : lines_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
}

TextCache::Line TextCache::get(std::string_view text, int pixelSize) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    std::string key(text);
    key += '\x1f';
    key += std::to_string(pixelSize);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node, so the iterator held by the index stays valid.
        lines_.splice(lines_.begin(), lines_, it->second);
        it->second->frame = frame_;
        return it->second->line;
    }
    TTF_Font* font = fonts_.font(pixelSize);
    if (!font) return {};
    Entry e;
    std::string s(text);
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        e.line.width = surface->w;
        e.line.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (e.line.texture) {
        SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.line.texture, SDL_ScaleModeLinear);
    }
    // A line that failed to render is remembered too, so it is not retried every frame.
    e.bytes = size_t(e.line.width) * size_t(e.line.height) * 4 + key.size();
    e.key = key;
    e.frame = frame_;
    bytes_ += e.bytes;
    lines_.push_front(std::move(e));
    index_[key] = lines_.begin();
    evict();
    return lines_.front().line;
}

void TextCache::drop() {
    Entry& e = lines_.back();
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    bytes_ -= e.bytes;
    // The key lives in the entry, so it must be used before pop_back destroys it.
    index_.erase(e.key);
    lines_.pop_back();
}

void TextCache::evict() {
    // Stops at one line, so get can return the front even if it alone exceeds the budget.
    while (bytes_ > budget_ && lines_.size() > 1)
        drop();
}

void TextCache::nextFrame() {
    // A line last used in frame 5 goes when the counter reaches 36.
    ++frame_;
    // Most recently used first, so the stale ones are all at the back.
    while (!lines_.empty() && lines_.back().frame + kKeepFrames < frame_)
        drop();
}

}  // namespace eng::sdl
