// Helpers of the backend tests: a temporary folder, images and sounds written into it,
// and a world with a camera drawn offscreen at 100 pixels per world unit.
#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/sdl/HeadlessBackend.h"
#include "engine/sdl/Offscreen.h"
#include "tests/support/TempDir.h"

namespace sdltest {

using testing_support::TempDir;

// A PNG whose pixel at (x, y), y counted from the top row, is colour(x, y).
inline std::shared_ptr<const eng::ImageInfo> writePNG(
    const TempDir& dir, const std::string& name, int w, int h,
    const std::function<SDL_Color(int, int)>& colour) {
    // RGBA32 fixes the byte order in memory as r, g, b, a on any machine, which is what the four
    // byte writes below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = colour(x, y);
            // Rows lie pitch bytes apart, which may be more than w * 4, so the row offset must use
            // the pitch: pixel (2, 1) starts at pitch + 8.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    auto info = std::make_shared<eng::ImageInfo>();
    info->path = name;
    info->file = dir.file(name + ".png");
    info->width = w;
    info->height = h;
    EXPECT_EQ(IMG_SavePNG(s, info->file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return info;
}

// A mono 16-bit WAV of a quiet tone.
inline std::shared_ptr<const eng::AudioClipInfo> writeWAV(const TempDir& dir,
                                                          const std::string& name, float seconds) {
    // The sample count is cut to a whole number: 0.5 seconds give 22050 samples and 44100 bytes.
    const uint32_t rate = 44100, samples = uint32_t(seconds * float(rate)), bytes = samples * 2;
    auto info = std::make_shared<eng::AudioClipInfo>();
    info->path = name;
    info->file = dir.file(name + ".wav");
    info->length = seconds;
    FILE* f = std::fopen(info->file.c_str(), "wb");
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The size field counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk and 8
    // of the data chunk's header make 36, then the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format chunk's body is 16 bytes: PCM, one channel, the rate, bytes per second, 2 bytes
    // per sample frame, 16 bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    // A square wave that changes sign every 50 samples, so one period is 100 samples, or 441 Hz at
    // this rate.
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t(int16_t((i / 50) % 2 ? 2000 : -2000)));
    std::fclose(f);
    return info;
}

// Alpha is not compared, and a channel off by exactly the tolerance still passes.
inline ::testing::AssertionResult near(SDL_Color got, SDL_Color want, int tolerance = 3) {
    auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "), want ("
               << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// kBackground must stay equal to the camera colour set in Stage, since tests find drawn pixels by
// their difference from it.
constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255}, kBackground{0, 0, 64, 255};

// 400 x 200 pixels, 100 pixels per world unit, the world's origin at the centre; text
// measures with the font, as the headless backend has it.
struct Stage {
    static constexpr int kWidth = 400, kHeight = 200;
    // Declared before the world, so it is destroyed after it: the world holds a pointer to it.
    eng::sdl::HeadlessBackend backend;
    eng::World world;
    eng::Camera* camera;
    eng::sdl::Offscreen target;

    explicit Stage(eng::sdl::FontLibrary& fonts = eng::sdl::FontLibrary::shared())
        : target(kWidth, kHeight, fonts) {
        // The world's screen size must equal the target's, or worldToScreen would give points that
        // are not the target's pixels.
        world.screenWidth = kWidth;
        world.screenHeight = kHeight;
        world.setBackend(&backend);
        camera = world.createObject("camera")->addComponent<eng::Camera>();
        // Half the view's height in world units: 200 pixels over 2 units give the 100 pixels per
        // unit.
        camera->orthographicSize = 1;
        camera->backgroundColor = {0, 0, 64 / 255.0f, 1};
    }
    eng::SpriteRenderer* sprite(const std::string& name, std::shared_ptr<const eng::Sprite> s,
                                eng::Vec2 at, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = world.createObject(name, parent);
        o->localPosition = {at.x, at.y, 0};
        auto* r = o->addComponent<eng::SpriteRenderer>();
        r->sprite = std::move(s);
        return r;
    }
    // A world point's pixel.
    SDL_Color at(eng::Vec2 p) {
        // Reads what the last draw() left. The fraction is cut off, so the world's origin reads
        // pixel (200, 100).
        eng::Vec3 s = camera->worldToScreen({p.x, p.y, 0});
        return target.pixel(int(s.x), int(s.y));
    }
    void draw() { target.draw(world); }
};

}  // namespace sdltest
