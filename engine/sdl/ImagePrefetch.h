// Images decoded on a worker thread while the window and SDL start, so that the first
// frame finds its largest pictures ready instead of decoding them itself. One set of
// files a process, asked for before the window opens; the first draw of each takes its
// rows. Only PNGs that PngRows reads are decoded ahead; the rest, and every file never
// asked for, are decoded where they are first drawn, as before. Without threads (the
// browser's build) nothing is decoded ahead.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdl {

struct DecodedImage {
    int width = 0, height = 0;
    // ARGB8888 words (the software renderer's texture format), width a row, straight
    // alpha; with what the image cache notes of them.
    std::vector<uint32_t> argb;
    bool opaque = true, uniform = true;
    uint8_t first[4] = {0, 0, 0, 0};  // the first pixel, RGBA
};

class ImagePrefetch {
  public:
    // Starts decoding these files (full names on disk), in order, refusing any larger
    // than maxPixels as the image cache does. Files asked for earlier and not taken are
    // dropped first.
    static void start(std::vector<std::string> files, uint64_t maxPixels);
    // The decoded pixels of a file asked for, waiting for them if the worker is still
    // on it; nullopt when the file was not asked for, was already taken, or could not be
    // decoded (the caller then decodes it itself and reports what is wrong).
    static std::optional<DecodedImage> take(const std::string& file);
    // The same pixels left in place (a half-size copy made first leaves them for the full
    // one); valid until the file is taken or the next start().
    static const DecodedImage* find(const std::string& file);
    // Waits for the worker and drops what was not taken (after the first frame: held
    // longer, pixels no screen has asked for would add to the memory of play).
    static void finish();
};

}  // namespace eng::sdl
