// The game screen: a fresh deal (the board rebuilt and dealt) and one frame of the
// "Game" scene, logic only (no drawing).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "board/Game.h"
#include "data/Keys.h"
#include "engine/Backend.h"
#include "engine/World.h"
#include "engine/base/Resources.h"
#include "framework/MApplication.h"
#include "scenes/Scenes.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif

namespace {

struct GameWorld {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pairlink-bench-" + std::to_string(getpid()));
    eng::World w;
    explicit GameWorld(eng::Backend* backend = nullptr) {
        w.setBackend(backend);
        eng::Resources::setRoot(PAIRLINK_ASSETS_DIR);
        w.dataDir = dir;
        registerScenes();
        w.store().setString(Keys::one, "yes");
        w.store().setInt(Keys::newgames, 1);
        w.loadSceneNow("Game");
        for (int i = 0; i < 30; ++i)
            w.frame(1.0f / 60);
    }
    ~GameWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_FreshDeal(benchmark::State& state) {
    GameWorld g;
    Game* game = Game::instance.get();
    for (auto _ : state) {
        game->START(2);
        g.w.frame(1.0f / 60);  // frees the old board
    }
}
BENCHMARK(BM_FreshDeal)->Unit(benchmark::kMicrosecond);

void BM_GameFrame(benchmark::State& state) {
    GameWorld g;
    for (auto _ : state)
        g.w.frame(1.0f / 60);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "engine/sdl/HeadlessBackend.h"
#include "engine/sdl/Offscreen.h"

namespace {

// One frame of the "Game" scene drawn offscreen at 1280 x 720 (software renderer).
void BM_GameFrameDrawn(benchmark::State& state) {
    eng::sdl::HeadlessBackend headless;  // text measures with the font
    GameWorld g(&headless);
    eng::sdl::Offscreen target(1280, 720);
    target.draw(g.w);
    for (auto _ : state) {
        g.w.frame(1.0f / 60);
        target.draw(g.w);
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
}
BENCHMARK(BM_GameFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
