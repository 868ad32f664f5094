// Driver script lines on any bytes, run against a headless world: every input is a
// script, one command per line, on a fresh world whose store lives in the fuzzer's own
// folder. `screenshot FILE` and `data DIR` are pointed into that folder whatever they
// name, and screenshots are taken only up to a few megapixels; `quit` ends the script as
// it would the driver's. Each script gets a budget of frames on top of the driver's own
// caps: once spent, the world asks to quit, as the game's back key does. Nothing may
// abort, throw out of the driver, or leave an error the engine caught; the level and
// money stay in range.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "board/Game.h"
#include "engine/World.h"
#include "engine/sdl/HeadlessBackend.h"
#include "tools/fuzz/FuzzWorld.h"

namespace {

constexpr int kFrameBudget = 1200;  // 20 s of game time per script
constexpr long long kMaxShotPixels = 4 << 20;

// The headless backend with a frame budget: every frame polls it once.
class BudgetBackend : public eng::sdl::HeadlessBackend {
  public:
    bool pollEvents(eng::World& world) override {
        if (++frames_ > kFrameBudget) world.platform.quit();
        return HeadlessBackend::pollEvents(world);
    }

  private:
    int frames_ = 0;
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// The line to run instead, or "" to skip it.
std::string confined(const std::string& line, const eng::World& world) {
    std::vector<std::string> w = words(line);
    if (w.size() != 2) return line;
    if (w[0] == "data") return "data " + (fuzz::tempDir() / "driver" / "other").string();
    if (w[0] == "screenshot") {
        if (1LL * world.screenWidth * world.screenHeight > kMaxShotPixels) return "";
        return "screenshot " + (fuzz::tempDir() / "driver" / "shot.png").string();
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshRun();
    std::filesystem::path dir = fuzz::freshDir("driver");
    size_t logSeen = 0;
    {
        BudgetBackend backend;  // outlives the world
        eng::World world;
        world.dataDir = dir / "data";
        world.platform.language = "English";
        std::string error;
        if (!backend.start(world, {"Pairlink", 1280, 720, false}, error))
            fuzz::fail("the headless backend did not start: " + error);
        std::ostringstream out;
        Driver driver(world, backend, out);
        std::string script(reinterpret_cast<const char*>(data), size);
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            std::string run = confined(line, world);
            if (run.empty()) continue;
            bool goesOn = driver.run(run);
            fuzz::failOnGuardLines(logSeen);
            if (Game::LEVEL < 1) fuzz::fail("level below 1: " + std::to_string(Game::LEVEL));
            if (Game::SCORE < 0) fuzz::fail("money below 0: " + std::to_string(Game::SCORE));
            out.str("");
            if (!goesOn) break;
        }
    }
    fuzz::freshRun();
    return 0;
}
