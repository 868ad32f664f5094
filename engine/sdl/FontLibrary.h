// The game's one font (WenQuanYi Micro Hei, found through fontconfig; it covers every
// language the game speaks) opened once and set to each pixel size asked for, and text
// measured with it. Without the font nothing is opened: text measures with
// TextMesh::estimate and is not drawn. Single-threaded, like the rest of the engine.
#pragma once
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace eng::sdl {

class FontLibrary {
  public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";
    // Sizes above this are drawn by stretching, so a huge text cannot exhaust memory.
    static constexpr int kMaxPixelSize = 512;

    // An empty or unreadable file leaves the library without a font (logged).
    explicit FontLibrary(const std::string& file, int faceIndex = 0);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process-wide library of the game's font, opened on first use and kept to the
    // end of the run (the backends measure text with it at any time).
    static FontLibrary& shared();
    // Starts looking the shared library's font up on another thread (fontconfig reads its
    // whole configuration first); shared() then takes that answer. Once, before shared().
    static void findAhead();
    struct Face {
        std::string file;
        int index = 0;
    };
    // The file of a font family through fontconfig; an empty file when the best match
    // is another family (fontconfig always offers some font).
    static Face find(const std::string& family);
    // The text's lines, split at '\n' (a trailing '\r' dropped).
    static std::vector<std::string_view> splitLines(std::string_view text);

    bool available() const { return size_ > 0; }
    const std::string& file() const { return file_; }
    // The font at a pixel size (clamped to 1..kMaxPixelSize); null without the font.
    // The one face serves every size: it stays at this size until the next call.
    TTF_Font* font(int pixelSize);
    // Distance between baselines of two lines, in pixels.
    int lineSkip(int pixelSize);
    // Size in ems: the widest line / fontSize, and lines x line skip / fontSize.
    Vec2 measure(const std::string& text, int fontSize);

  private:
    void unmap();
    std::string file_;
    int faceIndex_ = 0;
    // The font file mapped, not copied: shared by every opened size, and only the
    // pages the glyphs need are ever read in.
    const char* data_ = nullptr;
    size_t size_ = 0;
    // One face, not one per size: each opened face of this font holds a quarter of a
    // megabyte, and a panel that scales in asks for dozens of sizes.
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<int, int> lineSkips_;  // asked every frame: no resize for them
    std::unordered_map<std::string, Vec2> measured_;
    bool ttfStarted_ = false;
};

}  // namespace eng::sdl
