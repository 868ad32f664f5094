// What the fuzz targets that run the game share: a folder of their own under the
// system's temp dir (the only place they write), a fresh run's class-wide state for every
// input, services that never reach the network, and the end of a run on any finding.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "board/Game.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/MApplication.h"
#include "scenes/Scenes.h"
#include "services/ServiceConfig.h"

namespace fuzz {

// pairlink-fuzz-PID, made at the first call. In memory when the system has /dev/shm and
// TMPDIR names no other place: the store syncs every commit. libFuzzer ends its process
// without running exit handlers, so the folders of processes that are gone are removed
// here instead.
inline const std::filesystem::path& tempDir() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = getenv("TMPDIR") || !fs::is_directory("/dev/shm", ec)
                            ? fs::temp_directory_path()
                            : fs::path("/dev/shm");
        const std::string prefix = "pairlink-fuzz-";
        for (const auto& e : fs::directory_iterator(base, ec)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            std::string pid = name.substr(prefix.size());
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
            if (!fs::exists("/proc/" + pid, ec)) fs::remove_all(e.path(), ec);
        }
        fs::path made = base / (prefix + std::to_string(getpid()));
        fs::remove_all(made, ec);
        if (!fs::create_directories(made, ec)) {
            std::fprintf(stderr, "fuzz: cannot make %s\n", made.c_str());
            abort();
        }
        return made;
    }();
    return dir;
}

// An empty folder inside tempDir().
inline std::filesystem::path freshDir(const std::string& name) {
    std::filesystem::path d = tempDir() / name;
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
    std::filesystem::create_directories(d);
    return d;
}

// As at the start of a run: nothing application-wide made yet, the class-wide game
// state at its first values, no services that would send requests.
inline void freshRun() {
    static bool once = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Resources::setRoot(PAIRLINK_ASSETS_DIR);
        registerScenes();
        return true;
    }();
    (void)once;
    MApplication::reset();
    Localize::reset();
    LocalizationText::reset();
    eng::Log::clear();
    ServiceConfig::use(ServiceConfig{});  // no ads provider, no cross-promotion endpoint
    Game::LEVEL = 1;
    Game::SCORE = 0;
    Game::mode_god = false;
    Game::play_on = false;
    MSound::_volume = 1;
    MMusic::_volume = 1;
}

// Stops the run as a sanitizer would: libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz: %s\n", why.c_str());
    for (const std::string& l : eng::Log::all())
        std::fprintf(stderr, "  log: %s\n", l.c_str());
    abort();
}

// A line the engine's guard wrote for an exception it caught (a callback that failed).
inline bool guardLine(const std::string& line) {
    auto at = line.rfind(" (in ");
    return (at != std::string::npos && !line.empty() && line.back() == ')') ||
           line.rfind("unknown error (in", 0) == 0;
}

// Looks at the log lines after the first `seen` (and moves the mark), so that a reader of
// the log in between (the driver's `log`) hides nothing.
inline void failOnGuardLines(size_t& seen) {
    const auto& all = eng::Log::all();
    if (seen > all.size()) seen = 0;
    for (; seen < all.size(); ++seen)
        if (guardLine(all[seen])) fail("the engine caught an error: " + all[seen]);
}

}  // namespace fuzz
