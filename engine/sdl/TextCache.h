// Rendered lines of text for one renderer, keyed by text and pixel size. Lines are
// rendered white and tinted when drawn, so a colour change (a fade) never renders
// again. A line not drawn for kKeepFrames drawn frames is freed (a counter's old
// values, the sizes a panel passes through as it scales in), and the least recently
// used ones once their pixels pass the budget.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/FontLibrary.h"

namespace eng::sdl {

class TextCache {
  public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line or without the font
        int width = 0, height = 0;       // pixels
    };

    static constexpr uint64_t kKeepFrames = 30;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes = 4u << 20)
        : renderer_(renderer), fonts_(fonts), budget_(budgetBytes) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line (no '\n') at a pixel size; valid until the next call.
    Line get(std::string_view text, int pixelSize);
    // A frame is drawn: lines that no frame of the last kKeepFrames drew are freed.
    void nextFrame();
    size_t size() const { return lines_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        Line line;
        size_t bytes = 0;
        uint64_t frame = 0;  // the last one it was drawn in
    };
    void evict();
    void drop();  // the least recently used line

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::list<Entry> lines_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng::sdl
