// The null backend, in a program linked against the engine and it alone: chosen by
// name, it runs the world on a fixed clock, keeps the screen size, measures text the
// same way everywhere, takes every sound and plays none, remembers addresses, refuses
// screenshots, and no SDL library is ever loaded.
#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Backend.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/null/Backends.h"
#include "engine/null/NullBackend.h"
#include "tests/support/TempDir.h"

using namespace eng;

namespace {

std::vector<std::string> loadedLibraries() {
    std::vector<std::string> out;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &out);
    return out;
}

class NullBackendTest : public ::testing::Test {
  protected:
    NullBackendTest() {
        world.screenWidth = 400;
        world.screenHeight = 300;
    }
    void start() {
        std::string error;
        ASSERT_TRUE(backend.start(world, {"Pairlink", 1280, 720, true}, error)) << error;
    }
    null::NullBackend backend;  // outlives the world, which detaches from it
    World world;
};

TEST(NullBackendRegistry, IsChosenByName) {
    null::registerBackends();
    auto b = Backend::make("null");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "null");
    EXPECT_NE(dynamic_cast<null::NullBackend*>(b.get()), nullptr);
}

TEST_F(NullBackendTest, RunsAFixedClockOnTheWorldsOwnScreen) {
    start();
    EXPECT_EQ(world.backend(), &backend);
    EXPECT_EQ(world.screenWidth, 400);  // nothing opened: the world keeps its size
    EXPECT_EQ(world.screenHeight, 300);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(backend.step(world));
    EXPECT_EQ(world.time.frameCount, 30);
    EXPECT_NEAR(world.time.realtime, 30 * null::NullBackend::kStep, 1e-6);
    EXPECT_EQ(backend.draws(), 30);  // every draw step reached it, and drew nothing
}

TEST_F(NullBackendTest, MeasuresTextWithTheSameEstimateEverywhere) {
    start();
    struct Case {
        const char* text;
        int fontSize;
    };
    for (const Case& c : {Case{"Pairlink", 30}, Case{"", 12}, Case{"two\nlines", 40},
                          Case{"\xe6\x96\xb0\xe6\xb8\xb8\xe6\x88\x8f", 24}}) {
        SCOPED_TRACE(c.text);
        Vec2 em = TextMesh::measure(c.text, c.fontSize);
        Vec2 want = TextMesh::estimate(c.text, c.fontSize);
        EXPECT_EQ(em.x, want.x);
        EXPECT_EQ(em.y, want.y);
    }
    // Plausible sizes: longer text is wider, more lines are taller, wide glyphs wider.
    EXPECT_GT(TextMesh::measure("Pairlink!", 30).x, TextMesh::measure("Pairlink", 30).x);
    EXPECT_GT(TextMesh::measure("a\nb", 30).y, TextMesh::measure("a", 30).y);
    EXPECT_GT(TextMesh::measure("\xe6\x96\xb0", 30).x, TextMesh::measure("n", 30).x);
    EXPECT_GT(TextMesh::measure("n", 30).x, 0);
}

TEST_F(NullBackendTest, TakesEverySoundAndPlaysNone) {
    start();
    ASSERT_EQ(world.audio(), &backend.silentAudio());
    auto* music = world.createObject("music")->addComponent<AudioSource>();
    music->clip = std::make_shared<AudioClipInfo>(AudioClipInfo{"tone", "", 5});
    music->play();
    for (int i = 0; i < 30; ++i)
        backend.step(world);
    EXPECT_NEAR(music->position(), 0.5f, 1e-3f);  // its state runs all the same
    music->pause();
    music->unPause();
    music->stop();
    EXPECT_EQ(backend.silentAudio().plays(), 1);
    EXPECT_EQ(backend.silentAudio().pauses(), 1);
    EXPECT_EQ(backend.silentAudio().resumes(), 1);
    EXPECT_EQ(backend.silentAudio().stops(), 1);
}

TEST_F(NullBackendTest, RemembersAddressesAndRefusesScreenshots) {
    start();
    EXPECT_TRUE(world.platform.openURL("https://example.org/a"));
    EXPECT_FALSE(world.platform.openURL("file:///etc/passwd"));
    EXPECT_EQ(backend.openedURLs(), std::vector<std::string>{"https://example.org/a"});

    testing_support::TempDir dir;
    std::string file = dir.file("shot.png");
    std::string error;
    EXPECT_FALSE(backend.screenshot(world, file, error));
    EXPECT_NE(error.find("no pixels"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(NullBackendTest, NoSdlLibraryIsLoaded) {
    start();
    backend.step(world);
    for (const std::string& lib : loadedLibraries())
        EXPECT_EQ(std::filesystem::path(lib).filename().string().find("SDL"), std::string::npos)
            << lib;
}

}  // namespace
