// The desktop window's mouse: motion with no button held still reaches the game, so a
// resting pointer is over things; a finger's pointer hovers nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/sdl/DesktopBackend.h"

using namespace eng;

namespace {

struct Hovered : ComponentT<Hovered> {
    int enters = 0;
    void onPointerEnter() override { ++enters; }
};

void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(PointerMotionTest, MotionWithoutAButtonReachesTheGame) {
    sdl::DesktopBackend backend;
    World world;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 320, 200, false}, error)) << error;
    world.createObject("cam")->addComponent<Camera>()->orthographicSize = 1;
    GameObject* box = world.createObject("box");
    box->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* seen = box->addComponent<Hovered>();
    ASSERT_TRUE(backend.step(world));

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(backend.window());
    e.motion.state = 0;  // no button held
    e.motion.x = 160;    // the middle of the window: over the box
    e.motion.y = 100;
    push(e);
    ASSERT_TRUE(backend.step(world));
    EXPECT_TRUE(world.input.hoverable);
    EXPECT_FALSE(world.input.pointerPressed());
    EXPECT_NEAR(world.input.pointer().x, 160, 1);
    EXPECT_EQ(seen->enters, 1);

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.x = 0.1f;
    f.tfinger.y = 0.1f;
    push(f);
    ASSERT_TRUE(backend.step(world));
    EXPECT_FALSE(world.input.hoverable);
}

}  // namespace

namespace {

// The game's request reaches the window, and the platform is told how the window is.
TEST(PointerMotionTest, AFullScreenRequestOfTheGameSwitchesTheWindow) {
    eng::sdl::DesktopBackend backend;
    eng::World world;
    std::string error;
    ASSERT_TRUE(backend.start(world, {"Pairlink", 320, 200, false}, error)) << error;
    ASSERT_TRUE(backend.step(world));
    EXPECT_TRUE(world.platform.canFullscreen);
    EXPECT_FALSE(world.platform.fullscreen);
    world.platform.requestFullscreen(true);
    ASSERT_TRUE(backend.step(world));
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(world.platform.fullscreen);
    world.platform.requestFullscreen(false);
    ASSERT_TRUE(backend.step(world));
    EXPECT_FALSE(world.platform.fullscreen);
}

}  // namespace
