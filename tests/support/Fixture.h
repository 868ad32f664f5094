// Shared test fixture: a fresh engine world with its settings store in a temporary
// folder, the packaged assets, and the application-wide objects forgotten, as at the
// start of a run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/MApplication.h"
#include "framework/SettingsState.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestBackend.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif

namespace testing_support {

// Forgets everything a run keeps for its whole length.
inline void resetRun() {
    MApplication::reset();
    Localize::reset();
    LocalizationText::reset();
    eng::TextMesh::textScale = 1;
    SettingsState::reopen = false;
    SettingsState::refocus.clear();
    choices::access = {};
    choices::systemReducedMotion = false;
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
    TestBackend backend;  // attached by the tests that watch it; outlives the world
    eng::World world;
};

}  // namespace testing_support
