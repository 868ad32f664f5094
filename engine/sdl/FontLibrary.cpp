/*
 * Looks a font family up, maps the file it finds into memory and measures text with a single
 * SDL_ttf face opened over that mapping. The constructor maps the file and opens the face once as
 * a test; a non-zero size_ then tells the other methods that there is a font. Measuring goes
 * through font(), which resizes the shared face, so a pointer it returned earlier changes size
 * too. Line skips and text sizes are cached to avoid such resizes. findAhead() and shared() hand
 * the look-up over through a static future.
 */
#include "engine/sdl/FontLibrary.h"

#include <fcntl.h>
#ifndef PAIRLINK_FONT_FILE
#include <fontconfig/fontconfig.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <future>

#include "engine/TextMesh.h"
#include "engine/base/Log.h"

namespace eng::sdl {

namespace {
// Measured texts are few in play; the bound only stops runaway growth.
constexpr size_t kMaxMeasured = 8192;

#ifndef PAIRLINK_FONT_FILE
// Compares without regard to ASCII case; names of different length are unequal. The cast is needed
// because tolower is undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
#endif
}  // namespace

FontLibrary::Face FontLibrary::find(const std::string& family) {
    Face face;
#ifdef PAIRLINK_FONT_FILE
    // A build that ships its font (the browser's) has no fontconfig to ask.
    (void)family;
    face.file = PAIRLINK_FONT_FILE;
#else
    // A configuration of our own, freed after the look-up: the library-wide one is
    // never freed, and the font is looked up once.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPattern* match = nullptr;
    if (pattern) {
        // Both substitutions must come before the match, which expects a completed pattern.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        match = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
    }
    if (!match) {
        FcConfigDestroy(config);
        return face;
    }
    bool named = false;
    FcChar8* s = nullptr;
    // A font can list several family names, for instance one per language, so each is compared
    // until the index runs out.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &s) == FcResultMatch; ++i)
        named = named || sameName(reinterpret_cast<const char*>(s), family);
    if (named && FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch) {
        // The string belongs to match, so it is copied before the pattern is destroyed.
        face.file = reinterpret_cast<const char*>(s);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
#endif
    return face;
}

FontLibrary::FontLibrary(const std::string& file, int faceIndex)
    : file_(file), faceIndex_(faceIndex) {
    if (int fd = file.empty() ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        // An empty file cannot be mapped; it leaves size_ at 0, the same state as a missing one.
        // The mapping outlives the descriptor closed below.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = static_cast<const char*>(p);
                size_ = size_t(st.st_size);
            }
        }
        ::close(fd);
    }
    if (!size_) {
        Log::line(std::string("Font '") + kFamily + "' not found" +
                  (file.empty() ? "" : " at " + file) +
                  " (install fonts-wqy-microhei); text will not be drawn");
        return;
    }
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_ || !font(16)) {
        Log::line(std::string("Font ") + file + " cannot be opened: " + TTF_GetError() +
                  "; text will not be drawn");
        // This sets size_ to 0, so later calls take the path without a font.
        unmap();
    }
}

FontLibrary::~FontLibrary() {
    // The face reads from the mapping and belongs to SDL_ttf, so it goes first, then the library,
    // then the memory.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
    unmap();
}

void FontLibrary::unmap() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

namespace {
std::future<FontLibrary::Face>& foundAhead() {
    static std::future<FontLibrary::Face> f;
    return f;
}
bool sharedMade = false;
}  // namespace

void FontLibrary::findAhead() {
#ifndef __EMSCRIPTEN__
    // get() in shared() leaves the future invalid, so sharedMade is what stops a later call from
    // starting a search nobody would collect.
    if (!sharedMade && !foundAhead().valid())
        foundAhead() = std::async(std::launch::async, [] { return find(kFamily); });
#endif
}

FontLibrary& FontLibrary::shared() {
    // Never destroyed: text can be measured from other static destructors.
    static FontLibrary* lib = [] {
        sharedMade = true;
        // Waits here if the search is still running.
        Face face = foundAhead().valid() ? foundAhead().get() : find(kFamily);
        return new FontLibrary(face.file, face.index);
    }();
    return *lib;
}

std::vector<std::string_view> FontLibrary::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        // The views point into the caller's text, which must outlive them. Empty text gives one
        // empty line, and "a\r\nb\n" gives "a", "b" and "".
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

TTF_Font* FontLibrary::font(int pixelSize) {
    if (!size_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (!font_) {
        SDL_RWops* rw = SDL_RWFromConstMem(data_, int(size_));
        // The 1 hands rw to SDL_ttf, which frees it with the face.
        font_ = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_) : nullptr;
        if (font_) fontSize_ = pixelSize;
    } else if (pixelSize != fontSize_) {
        // The same metrics and glyphs as a face opened at this size (SDL_ttf opens at
        // a size by setting it); only the glyphs cached for the old size go.
        if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
        fontSize_ = pixelSize;
    }
    return font_;
}

int FontLibrary::lineSkip(int pixelSize) {
    if (!size_) return 0;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // A cached answer leaves the face at whatever size it had. Clamping first lets 600 and 512
    // share one entry.
    if (auto it = lineSkips_.find(pixelSize); it != lineSkips_.end()) return it->second;
    TTF_Font* f = font(pixelSize);
    if (!f) return 0;
    return lineSkips_[pixelSize] = TTF_FontLineSkip(f);
}

Vec2 FontLibrary::measure(const std::string& text, int fontSize) {
    if (fontSize < 1) return {0, 0};
    if (!size_) return TextMesh::estimate(text, fontSize);
    std::string key = text;
    // The separator keeps "A1" at size 2 apart from "A" at size 12.
    key += '\x1f';
    key += std::to_string(fontSize);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    TTF_Font* f = font(fontSize);
    if (!f) return TextMesh::estimate(text, fontSize);
    auto lines = splitLines(text);
    int widest = 0;
    std::string line;
    for (auto l : lines) {
        // SDL_ttf needs a terminated string, which a view into the text is not.
        line.assign(l);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
    }
    // Sizes above the cap are stretched from the cap, so they measure as at the cap.
    float px = float(std::min(fontSize, kMaxPixelSize));
    // Two lines with a skip of 24 at size 20 are 2 x 24 / 20 = 2.4 ems high; empty lines count.
    Vec2 em{float(widest) / px, float(lines.size()) * float(TTF_FontLineSkip(f)) / px};
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    measured_.emplace(std::move(key), em);
    return em;
}

}  // namespace eng::sdl
