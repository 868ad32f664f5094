// Shared by the data and resource tests: where the shipped assets are, and a throw-away
// assets folder for resources made up by a test.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Resources.h"

namespace testing_support {

// The build names the source tree's assets for every test group.
inline std::filesystem::path shippedAssets() {
    return PAIRLINK_ASSETS_DIR;
}

// A fresh, empty assets folder that the resource loader reads from while it lives.
class TempAssets {
  public:
    TempAssets() {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("pairlink-data-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_dir);
        eng::Resources::setRoot(_dir);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
        eng::Resources::setRoot(shippedAssets());
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& file, const std::string& text) const {
        auto path = _dir / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    std::filesystem::path _dir;
};

}  // namespace testing_support
