// Images from files and from outside are decoded only when their header's pixel count is
// within the cap, by the decoder of the format the header names, and decoded bytes are
// kept no larger than they are drawn.
#include <SDL_image.h>

#include <cstring>

#include "engine/base/ImageHeader.h"
#include "engine/base/Log.h"
#include "engine/gui/Gui.h"
#include "engine/sdl/GuiPainter.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/ImageDecode.h"
#include "tests/engine_sdl/SdlTestSupport.h"
#include "tests/support/ProgressiveJpeg.h"

using namespace eng;
using namespace eng::sdl;
using namespace sdltest;

namespace {

// Quarters: red, blue on top; yellow, green below.
SDL_Surface* quarters(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = y < h / 2 ? (x < w / 2 ? kRed : kBlue) : (x < w / 2 ? kYellow : kGreen);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return s;
}

std::string encoded(SDL_Surface* s, const char* format) {
    std::string out(size_t(s->w) * size_t(s->h) * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    int rc = std::string(format) == "PNG"    ? IMG_SavePNG_RW(s, rw, 0)
             : std::string(format) == "JPEG" ? IMG_SaveJPG_RW(s, rw, 0, 95)
                                             : SDL_SaveBMP_RW(s, rw, 0);
    EXPECT_EQ(rc, 0) << SDL_GetError();
    out.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

SDL_Color pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(ImageLimits, HeaderSizeIsTheDecodedSizeForEveryEncoder) {
    SDL_Surface* src = quarters(37, 23);
    for (auto [name, format] : {std::pair{"PNG", ImageFormat::Png},
                                {"JPEG", ImageFormat::Jpeg},
                                {"BMP", ImageFormat::Bmp}}) {
        SCOPED_TRACE(name);
        std::string bytes = encoded(src, name);
        auto h = readImageHeader(bytes);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->format, format);
        SDL_Surface* s = decodeImage(bytes, h->format);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, h->width);
        EXPECT_EQ(s->h, h->height);
        SDL_FreeSurface(s);
        EXPECT_EQ(decodeImage(bytes, ImageFormat::Gif), nullptr);  // only that decoder runs
    }
    SDL_FreeSurface(src);
}

// The scan bomb's shape is a real JPEG: within the cap it decodes at its size.
TEST(ImageLimits, AProgressiveJpegWithinTheScanCapDecodes) {
    const std::string bytes = testing_support::progressiveJpeg(48, 40, kMaxJpegScans);
    std::string why;
    ASSERT_TRUE(gui::Texture::fromBytes(bytes, &why)) << why;
    SDL_Surface* s = decodeImage(bytes, ImageFormat::Jpeg);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 48);
    EXPECT_EQ(s->h, 40);
    SDL_FreeSurface(s);
    EXPECT_FALSE(
        gui::Texture::fromBytes(testing_support::progressiveJpeg(48, 40, kMaxJpegScans + 1), &why));
}

// A small GIF whose first image the decoder cannot start (a code size of 64 bits): it
// draws the next one, 40 x 1, where the screen and the first image claim 2 x 2.
TEST(ImageLimits, AGifsImagesAllCountAgainstTheCap) {
    const std::string image1 = std::string("\x2C\0\0\0\0\x02\0\x02\0\0\x40\x01\x44\0", 14);
    const std::string image2 = std::string("\x2C\0\0\0\0\x28\0\x01\0\0\x02\x02\x44\x01\0", 15);
    const std::string file = std::string("GIF89a\x02\0\x02\0\0\0\0", 13) + image1 + image2 + ";";
    SDL_Surface* s = decodeImage(file, ImageFormat::Gif);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 40);
    SDL_FreeSurface(s);
    EXPECT_FALSE(readImageHeader(file));
    std::string why;
    EXPECT_FALSE(gui::Texture::fromBytes(file, &why));
    EXPECT_EQ(why, "not a PNG, JPEG, WebP, GIF, BMP, TIFF or QOI image with a readable size");
}

TEST(ImageLimits, ShrinkingKeepsTheQuartersWithinTheSize) {
    SDL_Surface* s = shrinkTo(quarters(400, 200), 50, 60);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 50);
    EXPECT_EQ(s->h, 60);
    EXPECT_TRUE(near(pixelOf(s, 5, 5), kRed));
    EXPECT_TRUE(near(pixelOf(s, 44, 5), kBlue));
    EXPECT_TRUE(near(pixelOf(s, 5, 54), kYellow));
    EXPECT_TRUE(near(pixelOf(s, 44, 54), kGreen));
    SDL_Surface* same = shrinkTo(s, 100, 100);
    EXPECT_EQ(same, s);  // never enlarged
    SDL_FreeSurface(same);
}

TEST(ImageLimits, PackagedImageOverTheCapIsRefusedAndNamed) {
    TempDir dir;
    int side = 2100;  // 4.41 million pixels
    auto big = writePNG(dir, "big", side, side, [](int, int) { return kRed; });
    auto fits = writePNG(dir, "fits", 16, 16, [](int, int) { return kRed; });
    Offscreen target(64, 64);
    ASSERT_TRUE(target.ok()) << target.error();
    sdl::ImageCache cache(target.renderer());
    Log::clear();
    EXPECT_EQ(cache.get(big->file), nullptr);
    EXPECT_EQ(cache.half(big->file), nullptr);
    EXPECT_NE(cache.get(fits->file), nullptr);
    EXPECT_EQ(Log::all(),
              std::vector<std::string>{"Image " + big->file +
                                       " cannot be drawn: PNG of 2100 x 2100 pixels, more than the "
                                       "4194304 allowed"});
}

class GuiImageTest : public ::testing::Test {
  protected:
    void draw(const gui::Texture& t, Rect r) {
        gui::Command c;
        c.kind = gui::CommandKind::Image;
        c.rect = r;
        c.texture = t;
        std::vector<gui::Command> commands{c};
        stage.target.painter().overlays = {[&](SDL_Renderer*) { painter.draw(commands); }};
        stage.draw();
        stage.target.painter().overlays.clear();
    }
    SDL_Color at(int x, int y) { return stage.target.pixel(x, Stage::kHeight - 1 - y); }

    Stage stage;
    sdl::GuiPainter painter{stage.target.painter()};
};

// A window decodes one image a frame: a panel of icons shows them over a few frames, and
// each frame that left one out makes the next one draw.
TEST_F(GuiImageTest, AWindowDecodesOneImageAFrame) {
    SDL_Surface* src = quarters(64, 64);
    std::vector<gui::Command> commands;
    for (int i = 0; i < 3; ++i) {
        gui::Command c;
        c.kind = gui::CommandKind::Image;
        c.rect = {float(i * 70), 0, 64, 64};
        c.texture = *gui::Texture::fromBytes(encoded(src, "PNG"));
        commands.push_back(c);
    }
    SDL_FreeSurface(src);
    gui::Gui::of(stage.world);
    painter.decodesPerFrame = sdl::kWindowDecodesPerFrame;
    stage.target.painter().overlays = {[&](SDL_Renderer*) { painter.draw(commands); }};
    std::vector<uint64_t> decoded, states{sdl::guiState()};
    for (int frame = 0; frame < 4; ++frame) {
        stage.draw();
        decoded.push_back(painter.decodedPixels());
        states.push_back(sdl::guiState());
    }
    stage.target.painter().overlays.clear();
    EXPECT_EQ(decoded, (std::vector<uint64_t>{4096, 2 * 4096, 3 * 4096, 3 * 4096}));
    EXPECT_NE(states[1], states[0]);
    EXPECT_NE(states[2], states[1]);
    EXPECT_EQ(states[3], states[2]) << "nothing was left for later";
    EXPECT_EQ(states[4], states[3]);
    EXPECT_TRUE(near(at(140 + 10, 10), kRed, 8));
}

TEST_F(GuiImageTest, BytesDecodeNoLargerThanDrawnAndAgainWhenDrawnLarger) {
    SDL_Surface* src = quarters(200, 200);
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        auto t = gui::Texture::fromBytes(encoded(src, format));
        ASSERT_TRUE(t);
        draw(*t, {0, 0, 50, 50});
        EXPECT_EQ(painter.decodedPixels(), 50u * 50u);
        draw(*t, {0, 0, 20, 20});  // smaller: the texture it has serves
        EXPECT_EQ(painter.decodedPixels(), 50u * 50u);
        draw(*t, {0, 0, 100, 100});
        EXPECT_EQ(painter.decodedPixels(), 100u * 100u);
        EXPECT_TRUE(near(at(10, 10), kRed, 8));
        EXPECT_TRUE(near(at(90, 10), kBlue, 8));
        EXPECT_TRUE(near(at(10, 90), kYellow, 8));
        EXPECT_TRUE(near(at(90, 90), kGreen, 8));
        draw(*t, {0, 0, 300, 200});  // its own size or more: whole, and never again
        EXPECT_EQ(painter.decodedPixels(), 200u * 200u);
        draw(*t, {0, 0, 400, 200});
        EXPECT_EQ(painter.decodedPixels(), 200u * 200u);
    }
    SDL_FreeSurface(src);
}

TEST_F(GuiImageTest, BytesWhoseHeaderClaimsTooMuchAreNeverDecoded) {
    SDL_Surface* src = quarters(8, 8);
    std::string bytes = encoded(src, "PNG");
    SDL_FreeSurface(src);
    bytes.replace(16, 8, std::string("\x00\x00\x3e\x80\x00\x00\x3e\x80", 8));  // 16000 x 16000
    gui::Texture t;  // made by hand, past fromBytes's own check
    t.bytes = std::make_shared<const std::string>(bytes);
    Log::clear();
    draw(t, {0, 0, 100, 100});
    draw(t, {0, 0, 100, 100});
    EXPECT_EQ(painter.decodedPixels(), 0u);
    EXPECT_TRUE(near(at(50, 50), kBackground));
    EXPECT_EQ(Log::all(), std::vector<std::string>{
                              "A GUI image cannot be decoded: PNG of 16000 x 16000 pixels, "
                              "more than the 1048576 allowed"});
}

// SDL_image's GIF decoder writes out of bounds on damaged LZW data that a sound header
// precedes (a file the icon fuzzer found): GIFs from outside are never decoded.
TEST_F(GuiImageTest, GifsFromOutsideAreNeverDecoded) {
    const std::string gif = std::string("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0", 19) +
                            std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 16);
    ASSERT_TRUE(readImageHeader(gif));
    std::string why;
    EXPECT_FALSE(gui::Texture::fromBytes(gif, &why));
    EXPECT_EQ(why, "GIF images from outside are not decoded");
    gui::Texture t;  // made by hand, past fromBytes's own check
    t.bytes = std::make_shared<const std::string>(gif);
    Log::clear();
    draw(t, {0, 0, 100, 100});
    EXPECT_EQ(painter.decodedPixels(), 0u);
    EXPECT_EQ(Log::all(),
              std::vector<std::string>{
                  "A GUI image cannot be decoded: GIF images from outside are not decoded"});
}

}  // namespace
