// The application frame: view area, design size, scale factor, banner flag.
#include <fstream>

#include <memory>

#include "data/Keys.h"
#include "engine/Camera.h"
#include "engine/UIText.h"
#include "framework/MBanner.h"
#include "tests/support/BadDisk.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Checks how the application frame derives its design size, scale and camera size from the screen,
// and how it handles the banner flag, pause, the level list and a store that cannot be written.
// Each test starts with one camera at z = -10, sets the screen or the store, and then touches
// MApplication::instance(). That order matters, because the first use already computes the view
// and shows the warning toast; a later change of screen size needs resize().
class ApplicationTest : public WorldTest {
  protected:
    Camera* cam = nullptr;
    void SetUp() override {
        GameObject* c = world.createObject("cam");
        c->localPosition = {0, 0, -10};
        cam = c->addComponent<Camera>();
    }
};

// Expected results for a w x h screen: the design size, the screen pixels per design pixel, and
// half the camera's view height in world units.
struct ScreenCase {
    int w, h;
    float appW, appH, scale, camSize;
};

TEST_F(ApplicationTest, ViewAreaForScreenShapes) {
    // At 100 design pixels per unit, 1080 x 2340 with scale 1.5 shows 2340 / 1.5 = 1560 design
    // pixels, or 15.6 units, so the camera size is 7.8. On the square screen the size stays at
    // half the design height, 1280 / 200 = 6.4.
    const ScreenCase cases[] = {
        {1920, 1080, 1280, 720, 1.5f, 3.6f},
        {1080, 1920, 720, 1280, 1.5f, 6.4f},
        // Taller than 9:16: the design's width fits the screen, the view shows more height.
        {1080, 2340, 720, 1280, 1.5f, 7.8f},
        {1080, 2520, 720, 1280, 1.5f, 8.4f},
        {1000, 1000, 720, 1280, 1000.0f / 720, 6.4f},  // square counts as portrait
        {800, 600, 1280, 720, 600.0f / 720, 3.6f},     // the larger ratio covers the screen
    };
    for (const auto& c : cases) {
        world.screenWidth = c.w;
        world.screenHeight = c.h;
        MApplication& app = MApplication::instance();
        app.resize();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(app.appWidth, c.appW);
        EXPECT_EQ(app.appHeight, c.appH);
        EXPECT_FLOAT_EQ(app.scaleFactor, c.scale);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.camSize);
        EXPECT_EQ(app.viewArea, (Rect{0, 0, float(c.w), float(c.h)}));
        // The world view area is the screen as the camera maps it.
        EXPECT_NEAR(app.worldViewArea.height, 2 * c.camSize, 1e-4);
        // For 1920 x 1080 this is 2 * 3.6 * 1920 / 1080 = 12.8 units, and with the camera at x = 0
        // the left edge lies at -6.4.
        EXPECT_NEAR(app.worldViewArea.width, 2 * c.camSize * c.w / c.h, 1e-4);
        EXPECT_NEAR(app.worldViewArea.x, -c.camSize * c.w / c.h, 1e-4);
    }
}

// No resize() here: a scale of 1080 / 720 = 1.5 must come from instance() alone.
TEST_F(ApplicationTest, FirstUseAlreadyHasAComputedViewArea) {
    world.screenWidth = 1920;
    world.screenHeight = 1080;
    EXPECT_FLOAT_EQ(MApplication::instance().scaleFactor, 1.5f);
    EXPECT_TRUE(MApplication::instance().useStars);
}

TEST_F(ApplicationTest, BannerFlagFromResource) {
    testing_support::TempDir assets;
    Resources::setRoot(assets.path());
    struct Case {
        const char* text;
        bool flag;
        // Tells a real "false" from a fallback: text that is neither true nor false gives false
        // and logs the same message as a missing file. Case and surrounding blanks do not matter.
        bool logged;
    } cases[] = {{"  TRUE \n", true, false},
                 {"false", false, false},
                 {"yes", false, true},
                 {nullptr, false, true}};
    for (const auto& c : cases) {
        // Removed before each case so the null case finds no file left by the one before.
        std::filesystem::remove(assets.path() / "banner.txt");
        if (c.text) std::ofstream(assets.path() / "banner.txt") << c.text;
        Log::clear();
        EXPECT_EQ(MApplication::GetBannerFromFile(), c.flag) << (c.text ? c.text : "(missing)");
        bool logged = !Log::all().empty() && Log::all().back() == "Banner file not found";
        EXPECT_EQ(logged, c.logged) << (c.text ? c.text : "(missing)");
    }
}

TEST_F(ApplicationTest, BannerStripKeeps320By50Proportions) {
    world.screenWidth = 1080;
    world.screenHeight = 1920;
    MBanner::resize();
    EXPECT_FLOAT_EQ(MBanner::width(), 1080);
    // 1080 * 50 / 320 = 168.75.
    EXPECT_FLOAT_EQ(MBanner::height(), 168.75f);
}

TEST_F(ApplicationTest, PauseIsTheTimeScale) {
    MApplication& app = MApplication::instance();
    // A slowed game is not a paused one; only a scale of 0 counts as paused.
    world.time.timeScale = 0.5f;
    EXPECT_FALSE(app.pause());
    app.pause(true);
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(app.pause());
    app.pause(false);
    // Resuming sets the scale to 1 and does not bring back the earlier 0.5.
    EXPECT_EQ(world.time.timeScale, 1);
}

TEST_F(ApplicationTest, LevelListAndCurrentLevel) {
    MApplication& app = MApplication::instance();
    ASSERT_TRUE(app.levelsInfo.levels.has_value());
    EXPECT_FALSE(app.levelsInfo.levels->empty());
    EXPECT_NE(app.currentLevelInfo(), nullptr);
    // Both ends of the range are checked: -1, and the list's size, which is one past the last
    // index. Each gives null, so callers must test the result.
    app.currentLevel = -1;
    EXPECT_EQ(app.currentLevelInfo(), nullptr);
    app.currentLevel = int(app.levelsInfo.levels->size());
    EXPECT_EQ(app.currentLevelInfo(), nullptr);
}

TEST_F(ApplicationTest, AStoreThatCannotBeWrittenShowsTheSavedGameAndTellsThePlayer) {
    // Gives empty text when there is no toast, so a missing one fails the comparison instead of
    // crashing.
    auto toastText = [&] {
        GameObject* t = world.find("text");
        return t && t->getComponent<UIText>() ? t->getComponent<UIText>()->text : "";
    };
    {
        // The inner scope closes this store, and so saves the values, before the disk turns
        // read-only.
        eng::SettingsStore saved(dir.path());
        saved.setInt(Keys::level, 3);
        saved.setInt(Keys::money, 12750);
    }
    auto disk =
        std::make_unique<testing_support::BadDisk>(dir.path(), testing_support::BadDisk::ReadOnly);
    // Called for its effect: the first use shows the toast.
    MApplication::instance();
    EXPECT_EQ(world.store().getInt(Keys::level), 3);
    EXPECT_EQ(world.store().getInt(Keys::money), 12750);
    EXPECT_EQ(toastText(), "Progress cannot be saved");
    // At 60 frames a second, 150 frames are 2.5 seconds.
    frames(150);  // the toast is gone after its 2 seconds
    EXPECT_EQ(world.find("Toast"), nullptr);
}

TEST_F(ApplicationTest, AStoreThatSavesSaysNothing) {
    MApplication::instance();
    // The counterpart of the read-only case: with a writable store no toast may appear at start.
    EXPECT_TRUE(world.store().writable());
    EXPECT_EQ(world.find("Toast"), nullptr);
}

}  // namespace
