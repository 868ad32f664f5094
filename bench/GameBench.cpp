// The game screen: a fresh deal (the board rebuilt and dealt) and one frame of the
// "Game" scene, logic only (no drawing).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "board/GL.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/base/Resources.h"
#include "framework/MApplication.h"
#include "model/ClearableDeal.h"
#include "model/Journey.h"
#include "model/Solver.h"
#include "scenes/Scenes.h"
#include "tests/support/Taps.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif

namespace {

struct GameWorld {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pairlink-bench-" + std::to_string(getpid()));
    eng::World w;
    // `mode` and `size`: the way to play as the menu's chooser stores it ("" for Classic).
    explicit GameWorld(eng::Backend* backend = nullptr, const char* mode = "",
                       const char* size = "", int level = 0) {
        w.setBackend(backend);
        eng::Resources::setRoot(PAIRLINK_ASSETS_DIR);
        w.dataDir = dir;
        registerScenes();
        w.store().setString(Keys::one, "yes");
        w.store().setInt(Keys::newgames, 1);
        if (*mode) {
            w.store().setString(Keys::mode, mode);
            w.store().setString(std::string(mode) + ".size", size);
        }
        if (level > 0) Game::requestLevel(level);
        w.loadSceneNow("Game");
        for (int i = 0; i < 30; ++i)
            w.frame(1.0f / 60);
    }
    ~GameWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The timed deal, by its own name for callgrind's --toggle-collect.
[[gnu::noinline]] void timedDeal(Game& game, eng::World& w) {
    game.START(2);
    w.frame(1.0f / 60);  // frees the old board
}

void BM_FreshDeal(benchmark::State& state) {
    GameWorld g;
    Game* game = Game::instance.get();
    for (auto _ : state)
        timedDeal(*game, g.w);
}
BENCHMARK(BM_FreshDeal)->Unit(benchmark::kMicrosecond);

// The deal's two halves: the board made over and dealt, and the store's commit of it.
void BM_FreshDealBoard(benchmark::State& state) {
    GameWorld g;
    Game* game = Game::instance.get();
    for (auto _ : state) {
        game->START(2);
        state.PauseTiming();
        g.w.frame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FreshDealBoard)->Unit(benchmark::kMicrosecond);

void BM_FreshDealCommit(benchmark::State& state) {
    GameWorld g;
    Game* game = Game::instance.get();
    for (auto _ : state) {
        state.PauseTiming();
        game->START(2);
        state.ResumeTiming();
        state.counters["rows"] = double(g.w.store().pendingRows());
        g.w.store().commit();
        // The frame lets the old board go; without it stopped routines pile up.
        state.PauseTiming();
        g.w.frame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FreshDealCommit)->Unit(benchmark::kMicrosecond);

// The timed frame of the logic benchmarks, by its own name for callgrind's
// --toggle-collect.
[[gnu::noinline]] void timedFrame(eng::World& w) {
    w.frame(1.0f / 60);
}

void BM_GameFrame(benchmark::State& state) {
    GameWorld g;
    for (auto _ : state)
        timedFrame(g.w);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// The same frame on the largest board, a Journey level with its movement.
void BM_GameFrameJourney18x10(benchmark::State& state) {
    GameWorld g(nullptr, "journey", "18x10");
    state.counters["cells"] = double(Game::instance->m_ob.rows() * Game::instance->m_ob.cols());
    for (auto _ : state)
        timedFrame(g.w);
}
BENCHMARK(BM_GameFrameJourney18x10)->Unit(benchmark::kMicrosecond);

// A press and a release on the cell at row i, column j, queued for the next frame.
void tapCell(GameWorld& g, int i, int j) {
    testing_support::queueTapAt(g.w, Game::instance->m_ob(i, j)->position());
}

// One frame with a tap on a tile: it is selected, the next tap takes the selection back.
void BM_TapSelect(benchmark::State& state) {
    GameWorld g;
    for (auto _ : state) {
        tapCell(g, 3, 4);
        timedFrame(g.w);
    }
}
BENCHMARK(BM_TapSelect)->Unit(benchmark::kMicrosecond);

// A fresh board, then the two taps of the pair the move check names, the second one's
// frame not yet run; false when the board has no joinable pair.
bool dealAndTapAPair(GameWorld& g, Game& game) {
    game.START(2);
    for (int f = 0; f < 20; ++f)  // the move check names a joinable pair
        g.w.frame(1.0f / 60);
    GL* a = game.PRO1 ? game.PRO1->getComponent<GL>() : nullptr;
    GL* b = game.PRO2 ? game.PRO2->getComponent<GL>() : nullptr;
    if (!game.turn_on || !a || !b) return false;
    tapCell(g, a->Y, a->X);
    g.w.frame(1.0f / 60);
    tapCell(g, b->Y, b->X);
    return true;
}

// The frame whose tap completes a joinable pair: the pair goes and its path is drawn.
// The board is dealt again between rounds, untimed.
void BM_TapPairRemoval(benchmark::State& state) {
    GameWorld g;
    Game* game = Game::instance.get();
    for (auto _ : state) {
        state.PauseTiming();
        if (!dealAndTapAPair(g, *game)) {
            state.SkipWithError("no joinable pair on the board");
            break;
        }
        state.ResumeTiming();
        timedFrame(g.w);
    }
}
BENCHMARK(BM_TapPairRemoval)->Unit(benchmark::kMicrosecond);

// The same on a Journey 18 x 10 board whose tiles close up on the middle row after each
// removal (level 15, rows-in): the removal's frame, and the frames of the slide after it
// (counter slide_frame_us: their mean, path shown and glide, taps blocked).
void BM_TapPairRemovalJourney18x10(benchmark::State& state) {
    GameWorld g(nullptr, "journey", "18x10", 15);
    Game* game = Game::instance.get();
    double slideTotal = 0;
    long slideFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!dealAndTapAPair(g, *game)) {
            state.SkipWithError("no joinable pair on the board");
            break;
        }
        state.ResumeTiming();
        timedFrame(g.w);
        state.PauseTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < 18; ++f)
            g.w.frame(1.0f / 60);
        slideTotal +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        slideFrames += 18;
        state.ResumeTiming();
    }
    if (slideFrames) state.counters["slide_frame_us"] = slideTotal / double(slideFrames);
}
BENCHMARK(BM_TapPairRemovalJourney18x10)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <algorithm>

#include "engine/Camera.h"
#include "engine/sdl/HeadlessBackend.h"
#include "engine/sdl/Offscreen.h"

namespace {

// One frame of the "Game" scene drawn offscreen at 1280 x 720 (software renderer): the
// time bar moves, so the frame repaints its changed rectangles.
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

// The same frame drawn whole every time, as before partial repaints.
void BM_GameFrameDrawnFull(benchmark::State& state) {
    eng::sdl::HeadlessBackend headless;
    GameWorld g(&headless);
    eng::sdl::Offscreen target(1280, 720);
    target.draw(g.w);
    for (auto _ : state) {
        g.w.frame(1.0f / 60);
        target.painter().invalidate();
        target.draw(g.w);
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
}
BENCHMARK(BM_GameFrameDrawnFull)->Unit(benchmark::kMillisecond);

// A frame with nothing changed: recorded and compared, nothing painted.
void BM_GameFrameUnchanged(benchmark::State& state) {
    eng::sdl::HeadlessBackend headless;
    GameWorld g(&headless);
    eng::sdl::Offscreen target(1280, 720);
    target.draw(g.w);
    for (auto _ : state) {
        target.draw(g.w);
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
}
BENCHMARK(BM_GameFrameUnchanged)->Unit(benchmark::kMicrosecond);

// The question a frame that drew nothing asks before the loop rests: when the level
// (routines, tweens, sounds, ticks) next has something to do.
void BM_GameRestQuery(benchmark::State& state) {
    eng::sdl::HeadlessBackend headless;
    GameWorld g(&headless);
    for (int i = 0; i < 300; ++i)  // the level's opening moves end
        g.w.frame(1.0f / 60);
    double due = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(due = g.w.secondsUntilDue());
    state.counters["due_ms"] = due * 1000;
}
BENCHMARK(BM_GameRestQuery)->Unit(benchmark::kMicrosecond);

// Frames in play: a pair of tiles tapped every half second (the pair fades, the combo
// bar runs) while the time bar moves.
void BM_GameFrameInPlay(benchmark::State& state) {
    eng::sdl::HeadlessBackend headless;
    GameWorld g(&headless);
    eng::sdl::Offscreen target(1280, 720);
    Game* game = Game::instance.get();
    auto tap = [&](int i, int j) {
        testing_support::queueTapAt(g.w, game->m_ob(i, j)->position());
    };
    target.draw(g.w);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) {
            // The next pair found on the board, the board dealt again when none is left.
            state.PauseTiming();
            bool found = false;
            for (int i = 0; i < 7 && !found; ++i)
                for (int j = 0; j < 10 && !found; ++j)
                    for (int k = 0; k < 10 && !found; ++k) {
                        if (k == j || !game->m_pole(i + 1, j + 1)) continue;
                        if (game->m_pole(i + 1, k + 1) != game->m_pole(i + 1, j + 1)) continue;
                        bool clear = true;
                        for (int m = std::min(j, k) + 1; m < std::max(j, k); ++m)
                            clear = clear && !game->m_pole(i + 1, m + 1);
                        if (!clear) continue;
                        tap(i, j);
                        g.w.frame(1.0f / 60);
                        tap(i, k);
                        found = true;
                    }
            if (!found) game->START(2);
            state.ResumeTiming();
        }
        ++frame;
        g.w.frame(1.0f / 60);
        target.draw(g.w);
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
}
BENCHMARK(BM_GameFrameInPlay)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The clearable-board watch's first frame on a Journey 18 x 10 board of level 30 with a
// third of its pairs taken: the solver made and run for one frame's slice. The watch
// runs one slice a frame, so this is what it adds to a frame.
void BM_WatchSliceJourney18x10(benchmark::State& state) {
    const model::Shape shape{18, 10};
    const model::JourneyLevel level = model::journeyLevel(30);
    const model::Rules& rules = model::movementRules(level.movement);
    eng::Random rnd;
    rnd.seed(3018);
    model::ClearableDeal d = model::dealClearable(shape.rows, shape.cols, level.kinds, rnd, &rules);
    model::Play p;
    p.rules = &rules;
    p.board = model::Board(shape);
    for (int n = 0; n < shape.places(); ++n)
        p.board.set(n, d.deal.icons[size_t(n)], d.deal.icons[size_t(n)] != 0);
    model::SolveResult r =
        model::solve(p.board.cells(), shape.rows, shape.cols, model::kSolveBudget, &rules);
    for (size_t k = 0; k < r.order.size() / 3; ++k)
        p.remove(r.order[k].a, r.order[k].b, false);
    double worst = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        model::Solver s(p.board.cells(), shape.rows, shape.cols, model::kSolveBudget, &rules);
        benchmark::DoNotOptimize(s.run(Game::kWatchSlice));
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count());
    }
    state.counters["worst_ms"] = worst;
}
}  // namespace
BENCHMARK(BM_WatchSliceJourney18x10)->Unit(benchmark::kMicrosecond);
