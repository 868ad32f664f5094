// The backends behind engine/Backend.h: chosen by name, each puts itself under the
// world it starts (screen size, the draw step, text in the font, sound), the headless
// one on a fixed clock drawing a screenshot of what the world shows, and the desktop
// one holding frames and sounds while its window is hidden and opening its sound device
// after the first frame.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/AudioSource.h"
#include "engine/Backend.h"
#include "engine/TextMesh.h"
#include "engine/sdl/Backends.h"
#include "engine/sdl/DesktopBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/HeadlessBackend.h"
#include "engine/sdl/MixerAudio.h"
#include "tests/engine_sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdltest;

namespace {

// A red square half a unit wide in the middle of a dark blue screen.
void buildScene(World& w, const TempDir& dir) {
    auto* cam = w.createObject("camera")->addComponent<Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = {0, 0, 64 / 255.0f, 1};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = writePNG(dir, "red", 50, 50, [](int, int) { return kRed; });
    sprite->rect = {0, 0, 50, 50};
    w.createObject("square")->addComponent<SpriteRenderer>()->sprite = sprite;
}

TEST(BackendTest, BackendsAreChosenByName) {
    sdl::registerBackends();
    for (const char* name : {"desktop", "headless"}) {
        auto b = Backend::make(name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->name(), name);
    }
    EXPECT_EQ(Backend::make("browser"), nullptr);
    auto names = Backend::names();
    EXPECT_NE(std::find(names.begin(), names.end(), "desktop"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "headless"), names.end());
}

TEST(BackendTest, EveryBackendTakesOverTheWorldItStarts) {
    sdl::registerBackends();
    TempDir dir;
    for (const char* name : {"headless", "desktop"}) {
        SCOPED_TRACE(name);
        auto backend = Backend::make(name);
        World world;
        world.screenWidth = 320;
        world.screenHeight = 200;
        std::string error;
        ASSERT_TRUE(backend->start(world, {"Pairlink", 320, 200, false}, error)) << error;
        EXPECT_EQ(world.backend(), backend.get());
        EXPECT_EQ(world.screenWidth, 320);
        EXPECT_EQ(world.screenHeight, 200);
        float before = world.time.realtime;
        EXPECT_TRUE(backend->step(world));
        EXPECT_GT(world.time.realtime, before);
        EXPECT_EQ(TextMesh::measure("Pairlink", 30).x,
                  sdl::FontLibrary::shared().measure("Pairlink", 30).x);
        std::string file = dir.file(std::string(name) + ".png");
        ASSERT_TRUE(backend->screenshot(world, file, error)) << error;
        SDL_Surface* shot = IMG_Load(file.c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 320);
        EXPECT_EQ(shot->h, 200);
        SDL_FreeSurface(shot);
    }
}

TEST(BackendTest, HeadlessRunsAFixedClockDrawsScreenshotsAndHasNoSoundDevice) {
    TempDir dir;
    sdl::HeadlessBackend backend;
    World world;
    world.screenWidth = 400;
    world.screenHeight = 200;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 1280, 720, true}, error));
    EXPECT_EQ(world.screenWidth, 400);  // nothing opened: the world keeps its size
    buildScene(world, dir);
    auto* music = world.createObject("music")->addComponent<AudioSource>();
    music->clip = writeWAV(dir, "tone", 5);
    music->play();
    for (int i = 0; i < 30; ++i)
        backend.step(world);
    EXPECT_NEAR(world.time.realtime, 30 * sdl::HeadlessBackend::kStep, 1e-6);
    EXPECT_EQ(world.audio(), nullptr);
    EXPECT_NEAR(music->position(), 0.5f, 1e-3f);  // its state runs all the same

    std::string file = dir.file("shot.png");
    ASSERT_TRUE(backend.screenshot(world, file, error)) << error;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    auto at = [&](int x, int y) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        return c;
    };
    EXPECT_TRUE(near(at(10, 10), kBackground));
    EXPECT_TRUE(near(at(200, 100), kRed));
    SDL_FreeSurface(shot);
    EXPECT_FALSE(backend.screenshot(world, dir.file("no/such/folder/x.png"), error));

    EXPECT_TRUE(world.platform.openURL("https://example.org/a"));
    EXPECT_FALSE(world.platform.openURL("file:///etc/passwd"));
    EXPECT_EQ(backend.openedURLs(), std::vector<std::string>{"https://example.org/a"});
}

TEST(BackendTest, DesktopHoldsFramesAndSoundsWhileItsWindowIsHidden) {
    TempDir dir;
    sdl::DesktopBackend backend;
    World world;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 320, 200, false}, error)) << error;
    EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Pairlink");
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_RESIZABLE);
    auto* music = world.createObject("music")->addComponent<AudioSource>();
    music->clip = writeWAV(dir, "tone", 5);
    music->loop = true;
    music->play();
    ASSERT_TRUE(backend.step(world));
    ASSERT_TRUE(music->isPlaying());

    SDL_HideWindow(backend.window());
    long long frames = world.time.frameCount;
    EXPECT_FALSE(backend.step(world));
    EXPECT_EQ(world.time.frameCount, frames);
    EXPECT_TRUE(music->isSuspended());
    EXPECT_FALSE(music->isPlaying());

    SDL_ShowWindow(backend.window());
    EXPECT_TRUE(backend.step(world));
    EXPECT_EQ(world.time.frameCount, frames + 1);
    EXPECT_TRUE(music->isPlaying());
}

// The window shows before the sound device opens; what the first frame started (or
// started and paused) is handed to the device then, as it was left.
TEST(BackendTest, DesktopOpensSoundAfterTheFirstFrameWithWhatItStarted) {
    TempDir dir;
    sdl::DesktopBackend backend;
    World world;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 320, 200, false}, error)) << error;
    EXPECT_EQ(world.audio(), nullptr);
    auto* music = world.createObject("music")->addComponent<AudioSource>();
    music->clip = writeWAV(dir, "tone", 5);
    music->loop = true;
    music->play();
    auto* held = world.createObject("held")->addComponent<AudioSource>();
    held->clip = writeWAV(dir, "short", 1);
    held->play();
    held->pause();
    auto* quiet = world.createObject("quiet")->addComponent<AudioSource>();
    quiet->clip = held->clip;
    ASSERT_TRUE(backend.step(world));
    auto* mixer = dynamic_cast<sdl::MixerAudio*>(world.audio());
    ASSERT_NE(mixer, nullptr);
    ASSERT_GE(music->channel, 0);
    EXPECT_EQ(mixer->owner(music->channel), music);
    EXPECT_FALSE(Mix_Paused(music->channel));
    ASSERT_GE(held->channel, 0);
    EXPECT_EQ(mixer->owner(held->channel), held);
    EXPECT_TRUE(Mix_Paused(held->channel));
    EXPECT_EQ(mixer->busyChannels(), 2);  // the one never played stays silent
}

// A routine that waits a while in real time.
class Later : public ComponentT<Later> {
  public:
    bool done = false;
    Routine wait(float s) {
        co_await WaitRealtime(s);
        done = true;
        co_await WaitRealtime(0.05f);  // the rest after it is short
    }
};

TEST(BackendTest, DesktopRestsUntilTheNextScheduledChangeAndCountsTheRestInFull) {
    sdl::DesktopBackend backend;
    World world;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 320, 200, false}, error)) << error;
    auto* later = world.createObject("later")->addComponent<Later>();
    later->startRoutine(later->wait(0.4f));
    // Nothing is drawn: after its first frame the loop rests until the wait's end.
    // Looked at 30 times a second this took a dozen frames; resting, but with each
    // frame's clock capped to the longest frame, five.
    for (int i = 0; i < 20 && !later->done; ++i)
        backend.step(world);
    EXPECT_TRUE(later->done);
    EXPECT_LE(world.time.frameCount, 3);
}

}  // namespace
