#include "app/Setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/Driver.h"
#include "app/ScreenReader.h"
#include "app/Soak.h"
#include "data/Keys.h"
#include "data/Localize.h"
#include "engine/Backend.h"
#include "engine/base/Locale.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/null/Backends.h"
#include "engine/sdl/Backends.h"
#ifdef PAIRLINK_HAS_WEB
#include "app/PageHooks.h"
#include "engine/web/Backends.h"
#endif
#include "scenes/Scenes.h"
#include "services/ServiceConfig.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif
#ifndef PAIRLINK_DATA_FROM_BIN
#define PAIRLINK_DATA_FROM_BIN "../share/pairlink"
#endif

std::filesystem::path installedDataDir(const std::filesystem::path& binary) {
    std::error_code ec;
    std::filesystem::path dir = binary.parent_path() / PAIRLINK_DATA_FROM_BIN;
    if (!std::filesystem::is_directory(dir, ec)) return {};
    return std::filesystem::weakly_canonical(dir, ec);
}

void setUpWorld(eng::World& world, const Options& o) {
    // An installed game carries its data; a game in its build folder reads the sources'.
    std::error_code ec;
    std::filesystem::path installed =
        installedDataDir(std::filesystem::read_symlink("/proc/self/exe", ec));
    std::string assets = !o.assetsDir.empty() ? o.assetsDir
                         : !installed.empty() ? installed.string()
                                              : std::string(PAIRLINK_ASSETS_DIR);
    eng::Resources::setRoot(assets);
    if (!o.servicesConfig.empty())
        ServiceConfig::setPath(o.servicesConfig);
    else if (!installed.empty())
        ServiceConfig::setPath(installed / "services.json");
    eng::Log::line("assets " + assets + ", services config " + ServiceConfig::path().string());
    world.platform.language =
        o.lang ? eng::languageNamed(*o.lang) : eng::deviceLanguageFromLocale();
    if (o.lang && world.platform.language == "Unknown")
        std::fprintf(stderr,
                     "pairlink: --lang %s: not a language name or code; the game's own"
                     " choice is used\n",
                     o.lang->c_str());
    Localize::languageGiven = o.lang && world.platform.language != "Unknown";
    if (!o.dataDir.empty()) world.dataDir = o.dataDir;
    world.screenWidth = o.width;
    world.screenHeight = o.height;
    // Every launch deals its own boards; the logged seed replays one with --seed.
    uint64_t seed = o.seed ? *o.seed : world.random.seedFromEntropy();
    if (o.seed) world.random.seed(seed);
    world.looks.seed(seed ^ 0x9E3779B97F4A7C15ull);
    eng::Log::line("seed " + std::to_string(seed));
    registerScenes();
}

namespace {

eng::WindowOptions windowOptions(const Options& o) {
    return {"Pairlink", o.width, o.height, o.fullscreen};
}

// The window was closed: the game is saved (the last frame committed the store). What
// is left, letting go of the world's objects, the sound device and the window, can hang
// on some desktops (the sound server) for a second or two after the player closed the
// game; the process does not wait for it longer than this.
constexpr std::chrono::milliseconds kTeardownLimit{250};

// A window: the first scene, then frames at the backend's pace until the game quits.
int runShown(eng::Backend& backend, const Options& o) {
    eng::World world;
    setUpWorld(world, o);
    if (!eng::World::hasScene(o.scene)) {
        std::cerr << "pairlink: no scene named '" << o.scene << "'\n";
        return 2;
    }
    std::string error;
    if (!backend.start(world, shownWindow(o, world), error)) {
        std::cerr << "pairlink: " << error << "\n";
        return 1;
    }
    world.loadSceneNow(o.scene);
    int status = backend.run(world);
    keepWindowState(world);
    endWithin(kTeardownLimit, status);
    return status;
}

// No window: the script's commands, the soak bot, or the first scene for a while.
int runScripted(eng::Backend& backend, const Options& o) {
    if (o.killTest)
        return runKillTest("/proc/self/exe", o.killTest, o.seed.value_or(1), o.dataDir,
                           backendName(o), std::cout);
    eng::World world;
    setUpWorld(world, o);
    std::string error;
    if (!backend.start(world, windowOptions(o), error)) {
        std::cerr << "pairlink: " << error << "\n";
        return 1;
    }
    if (!o.soak.empty()) {
        SoakOptions soak;
        if (!parseSoakLength(o.soak, soak)) {
            std::cerr << "pairlink: bad --soak '" << o.soak << "' (N commands or Ns seconds)\n";
            return 2;
        }
        soak.seed = o.seed.value_or(1);
        soak.journal = o.soakJournal;
        return runSoak(world, backend, soak, std::cout);
    }
    Driver driver(world, backend, std::cout);
    if (o.script.empty()) {
        // No script: start the first scene, run a second of play, quit.
        driver.run("scene " + o.scene);
        driver.run("wait 1");
        return driver.exitStatus();
    }
    if (o.script == "-") {
        driver.runAll(std::cin);
    } else {
        // A folder opens like a file and reads as empty: the run would pass doing nothing.
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(o.script, ec);
        std::ifstream in;
        if (!folder) in.open(o.script);
        if (folder || !in) {
            std::cerr << "pairlink: cannot read script '" << o.script << "'"
                      << (folder ? ": it is a folder" : "") << "\n";
            return 2;
        }
        driver.runAll(in);
    }
    return driver.exitStatus();
}

#ifdef PAIRLINK_HAS_WEB
// A page: the world and its backend live as long as the page, and the browser runs the
// frames after main has returned.
int runInPage(std::unique_ptr<eng::Backend> backend, const Options& o) {
    auto* world = new eng::World;  // never destroyed: a page ends without an exit
    setUpWorld(*world, o);
    ScreenReader::listen(*world);  // the page says and mirrors it, from the first frame
    std::string error;
    if (!backend->start(*world, windowOptions(o), error)) {
        std::cerr << "pairlink: " << error << "\n";
        return 1;
    }
    installPageHooks(*world, *backend);
    world->loadSceneNow(o.scene);
    return backend.release()->run(*world);
}
#endif

}  // namespace

eng::WindowOptions shownWindow(const Options& o, eng::World& world) {
    eng::WindowOptions window = windowOptions(o);
    if (world.store().getInt(Keys::fullscreen) == 1) window.fullscreen = true;
    // What the first screen draws, largest first (the menu's or the board's), then the
    // tiles (the menu shows a few at random): decoded while the window opens.
    window.firstImages = {"ui/background",  "ui/btn_play", "ui/btn_settings", "ui/btn_help",
                          "ui/button_wide", "ui/btn_best", "ui/star",         "ui/coin"};
    for (int i = 1; i <= 20; ++i)
        window.firstImages.push_back((i < 10 ? "icons/icon_0" : "icons/icon_") + std::to_string(i));
    return window;
}

void keepWindowState(eng::World& world) {
    if (world.platform.canFullscreen)
        world.store().setInt(Keys::fullscreen, world.platform.fullscreen ? 1 : 0);
    world.store().commit();
}

void endWithin(std::chrono::milliseconds limit, int status) {
    std::thread([limit, status] {
        std::this_thread::sleep_for(limit);
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

std::string backendName(const Options& o) {
    if (!o.backend.empty()) return o.backend;
#ifdef PAIRLINK_HAS_WEB
    if (!o.headless) return "web";
#endif
    return o.headless ? "headless" : "desktop";
}

int runGame(const Options& o) {
    eng::null::registerBackends();
    eng::sdl::registerBackends();
#ifdef PAIRLINK_HAS_WEB
    eng::web::registerBackends();
#endif
    // Made before the world and gone after it: sounds and drawing reach it to the end.
    std::unique_ptr<eng::Backend> backend = eng::Backend::make(backendName(o));
    if (!backend) {
        std::cerr << "pairlink: no backend named '" << backendName(o) << "'\n";
        return 1;
    }
#ifdef PAIRLINK_HAS_WEB
    if (!o.headless) return runInPage(std::move(backend), o);
#endif
    return o.headless ? runScripted(*backend, o) : runShown(*backend, o);
}
