// Shared test fixture: a fresh engine world with its settings store in a temporary
// folder, the packaged assets, and the application-wide objects forgotten, as at the
// start of a run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/MApplication.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif

namespace testing_support {

// A folder under the system temp dir, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("pairlink-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Forgets everything a run keeps for its whole length.
inline void resetRun() {
    MApplication::reset();
    Localize::reset();
    LocalizationText::reset();
    eng::Log::clear();
}

class WorldTest : public ::testing::Test {
  protected:
    WorldTest() {
        resetRun();
        eng::Resources::setRoot(PAIRLINK_ASSETS_DIR);
        world.dataDir = dir.path();
        world.platform.language = "English";
    }
    ~WorldTest() override { resetRun(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(1.0f / 60);
    }

    TempDir dir;
    eng::World world;
};

}  // namespace testing_support
