// Packaged PNGs go to their textures a row at a time, at full or half size, read from the
// file or decoded ahead on the worker thread: the textures must hold exactly the pixels
// of the whole decode (SDL_image, then halved), opacity included, and a file the row
// reader does not take, or one damaged anywhere, must fare as it does with the whole
// decode.
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/ImageDecode.h"
#include "engine/sdl/ImagePrefetch.h"
#include "engine/sdl/PngRows.h"
#include "tests/engine_sdl/SdlTestSupport.h"

using namespace eng;
using namespace eng::sdl;
using namespace sdltest;

namespace {

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// ARGB8888 words of a surface, row by row.
std::vector<Uint32> argb(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> out(size_t(c->w) * size_t(c->h));
    for (int y = 0; y < c->h; ++y)
        std::memcpy(out.data() + size_t(y) * size_t(c->w),
                    static_cast<Uint8*>(c->pixels) + y * c->pitch, size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return out;
}

// A texture's pixels, copied unblended to a target of its size and read back.
std::vector<Uint32> argb(SDL_Renderer* r, SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, target);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> out(size_t(w) * size_t(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    return out;
}

bool opaque(const std::vector<Uint32>& pixels) {
    for (Uint32 p : pixels)
        if (p >> 24 != 255) return false;
    return true;
}

// A PNG of the given SDL pixel format (RGBA32, RGB24 or INDEX8) with varied colours
// and, where the format has it, alpha from clear through half to full.
std::string png(const TempDir& dir, const std::string& name, int w, int h, Uint32 format,
                int alphaFloor = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format);
    if (format == SDL_PIXELFORMAT_INDEX8) {
        SDL_Color colours[4] = {kRed, kBlue, kYellow, kGreen};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 4);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            Uint8 a = Uint8(std::max(alphaFloor, (x * 97 + y * 31) % 256));
            Uint32 v = format == SDL_PIXELFORMAT_INDEX8
                           ? Uint32((x + y) % 4)
                           : SDL_MapRGBA(s->format, Uint8(x * 53 + y), Uint8(y * 29 + 7),
                                         Uint8((x ^ y) * 11), a);
            std::memcpy(p, &v, s->format->BytesPerPixel);
        }
    std::string file = dir.file(name + ".png");
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return file;
}

int colourType(const std::string& file) {
    return static_cast<unsigned char>(readAll(file)[25]);
}

class ImageRowsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(target.ok()) << target.error(); }
    // The whole decode of a file, at half size when half: what the cache held before
    // rows were streamed. Null when SDL_image cannot decode it.
    SDL_Surface* whole(const std::string& file, bool half) {
        std::string bytes = readAll(file);
        auto header = readImageHeader(bytes);
        SDL_Surface* s = header ? decodeImage(bytes, header->format) : nullptr;
        if (s && half) {
            SDL_Surface* h = halveImage(s);
            SDL_FreeSurface(s);
            s = h;
        }
        return s;
    }

    Offscreen target{64, 64};
    TempDir dir;
};

TEST_F(ImageRowsTest, TexturesFromRowsHoldTheWholeDecodesPixels) {
    ASSERT_TRUE(pngRowsAvailable());
    struct Case {
        const char* name;
        int w, h;
        Uint32 format;
        int alphaFloor;
        int colourType;  // of the file written, so each kind of PNG really is here
    } cases[] = {
        {"rgba", 37, 23, SDL_PIXELFORMAT_RGBA32, 0, 6},
        {"rgba_opaque", 20, 18, SDL_PIXELFORMAT_RGBA32, 255, 6},
        {"rgba_nearly", 6, 6, SDL_PIXELFORMAT_RGBA32, 253, 6},  // opaque only at half size
        {"rgb", 33, 17, SDL_PIXELFORMAT_RGB24, 0, 2},
        {"one", 1, 1, SDL_PIXELFORMAT_RGBA32, 0, 6},
        {"column", 1, 9, SDL_PIXELFORMAT_RGBA32, 0, 6},
        {"row", 9, 1, SDL_PIXELFORMAT_RGB24, 0, 2},
        {"tall", 3, 41, SDL_PIXELFORMAT_RGBA32, 0, 6},     // bands of rows end mid-image
        {"palette", 11, 7, SDL_PIXELFORMAT_INDEX8, 0, 3},  // decoded whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = png(dir, c.name, c.w, c.h, c.format, c.alphaFloor);
        ASSERT_EQ(colourType(file), c.colourType);
        for (bool ahead : {false, true})
            for (bool half : {true, false}) {  // the full size from what the half left
                SCOPED_TRACE(std::string(half ? "half" : "full") +
                             (ahead ? ", decoded ahead" : ""));
                ImageCache cache(target.renderer());
                if (ahead && half) ImagePrefetch::start({file}, ImageCache::kMaxPixels);
                // Decoded ahead, unless it is a file the row reader does not take.
                if (ahead) {
                    EXPECT_EQ(ImagePrefetch::find(file) != nullptr, c.colourType != 3);
                }
                SDL_Surface* want = whole(file, half);
                ASSERT_NE(want, nullptr);
                SDL_Texture* got = half ? cache.half(file) : cache.get(file);
                ASSERT_NE(got, nullptr);
                int w = 0, h = 0;
                SDL_QueryTexture(got, nullptr, nullptr, &w, &h);
                EXPECT_EQ(w, want->w);
                EXPECT_EQ(h, want->h);
                std::vector<Uint32> pixels = argb(want);
                EXPECT_TRUE(argb(target.renderer(), got) == pixels);
                EXPECT_EQ(cache.opaque(got), opaque(pixels));
                SDL_FreeSurface(want);
            }
    }
}

// Cut short anywhere, a file is drawn exactly when the whole decode would draw it.
TEST_F(ImageRowsTest, ADamagedFileFaresAsWithTheWholeDecode) {
    std::string good = readAll(png(dir, "good", 40, 30, SDL_PIXELFORMAT_RGBA32));
    std::string flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);  // inside the data
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no IEND", good.substr(0, good.size() - 12)},
        {"IEND cut", good.substr(0, good.size() - 3)},
        {"data cut", good.substr(0, good.size() / 2)},
        {"data flipped", flipped},
        {"header only", good.substr(0, 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.file(std::string(c.name) + ".png");
        writeAll(file, c.bytes);
        for (bool ahead : {false, true})
            for (bool half : {false, true}) {
                SCOPED_TRACE(std::string(half ? "half" : "full") +
                             (ahead ? ", decoded ahead" : ""));
                SDL_Surface* want = whole(file, half);
                ImageCache cache(target.renderer());
                if (ahead) ImagePrefetch::start({file}, ImageCache::kMaxPixels);
                Log::clear();
                SDL_Texture* got = half ? cache.half(file) : cache.get(file);
                EXPECT_EQ(got != nullptr, want != nullptr);
                if (got && want) {
                    EXPECT_TRUE(argb(target.renderer(), got) == argb(want));
                }
                EXPECT_EQ(Log::all().size(), got ? 0u : 1u);  // a failure is said once
                if (want) SDL_FreeSurface(want);
            }
    }
}

// What is decoded ahead goes once, to the first who asks for that file, in the words the
// whole decode gives; a file not asked for, or larger than the limit, is left to the
// caller.
TEST_F(ImageRowsTest, AnImageDecodedAheadIsTakenOnce) {
    std::string small = png(dir, "small", 5, 4, SDL_PIXELFORMAT_RGBA32);
    std::string large = png(dir, "large", 40, 30, SDL_PIXELFORMAT_RGBA32);
    std::string other = png(dir, "other", 3, 3, SDL_PIXELFORMAT_RGBA32);
    ImagePrefetch::start({small, large, dir.file("missing.png")}, 100);
    EXPECT_FALSE(ImagePrefetch::take(other));
    EXPECT_FALSE(ImagePrefetch::take(large));  // 1200 pixels: refused
    EXPECT_FALSE(ImagePrefetch::take(dir.file("missing.png")));
    const DecodedImage* seen = ImagePrefetch::find(small);  // looked at, left in place
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(ImagePrefetch::find(small), seen);
    std::optional<DecodedImage> got = ImagePrefetch::take(small);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 5);
    EXPECT_EQ(got->height, 4);
    SDL_Surface* decoded = whole(small, false);
    ASSERT_NE(decoded, nullptr);
    std::vector<Uint32> want = argb(decoded);
    SDL_FreeSurface(decoded);
    EXPECT_TRUE(got->argb == want);
    EXPECT_FALSE(got->opaque);
    EXPECT_FALSE(got->uniform);
    EXPECT_FALSE(ImagePrefetch::take(small));  // taken already
    EXPECT_EQ(ImagePrefetch::find(small), nullptr);
    ImagePrefetch::start({small}, 100);
    ImagePrefetch::start({other}, 100);  // a new list drops the old
    EXPECT_FALSE(ImagePrefetch::take(small));
    ImagePrefetch::finish();  // what nobody took is dropped
    EXPECT_FALSE(ImagePrefetch::take(other));
}

}  // namespace
