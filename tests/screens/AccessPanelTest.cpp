// The accessibility panel: reached from the settings and from a game's pause by its
// plate, by taps and by keys, each row stored and read back at the next launch, Escape
// back to where it was opened from.
#include <string>
#include <vector>

#include "board/Game.h"
#include "data/PlayerChoices.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "framework/ButtonFocus.h"
#include "framework/SettingsState.h"
#include "screens/AccessPanel.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class AccessPanelTest : public GameScreenTest {
  protected:
    AccessPanelTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        AccessPanel::reopen = false;
    }
    void openPanel() {
        openMenu(1);
        tap("B_setting");
        frames(15);
        tap("B_access");
        frames(15);
    }
    bool ticked(const std::string& mark) {
        GameObject* m = world.find(mark);
        return m && m->activeInHierarchy();
    }
    ButtonFocus* focus() { return world.findAll<ButtonFocus>().at(0); }
    // Tab until the named button has the focus; false when a whole round misses it.
    bool tabTo(const std::string& name) {
        for (int k = 0; k < 30; ++k) {
            world.input.queueKey(Key::Tab);
            frames(1);
            if (focus()->focused && focus()->focused->name == name) return true;
        }
        return false;
    }
};

TEST_F(AccessPanelTest, ThePlateOpensItInTheSettingsPlaceAndEscapeGoesBack) {
    openPanel();
    EXPECT_TRUE(shown("accessLayer"));
    EXPECT_FALSE(shown("settingsLayer"));
    EXPECT_EQ(text("L_access_title"), "Accessibility");
    EXPECT_EQ(text("B_pace_value"), "100 %");
    escape();
    frames(15);
    EXPECT_FALSE(shown("accessLayer"));
    EXPECT_TRUE(shown("settingsLayer"));  // not the menu quitting
    EXPECT_FALSE(world.platform.quitRequested());
    tap("B_access");
    tap("B_back_A");
    EXPECT_TRUE(shown("settingsLayer"));
}

TEST_F(AccessPanelTest, EachRowIsStoredAndInForceAndReadAtTheNextStart) {
    openPanel();
    tap("B_motion");
    EXPECT_TRUE(ticked("motion_mark"));
    EXPECT_EQ(store().getInt(Keys::reduceMotion), 1);
    EXPECT_TRUE(choices::access.reduceMotion);
    tap("B_hold_label");  // the label ticks it too
    EXPECT_TRUE(ticked("hold_mark"));
    EXPECT_TRUE(choices::access.holdToggle);
    for (const char* want : {"150 %", "200 %", "100 %", "150 %"}) {
        tap("B_pace");
        EXPECT_EQ(text("B_pace_value"), want);
    }
    EXPECT_EQ(store().getInt(Keys::clockPace), 150);
    tap("B_motion");
    EXPECT_FALSE(ticked("motion_mark"));
    EXPECT_FALSE(choices::access.reduceMotion);
    tap("B_motion");
    // A new launch: nothing in force but what the store says.
    store().save();
    choices::access = {};
    world.loadSceneNow("Menu");
    frames(2);
    EXPECT_TRUE(choices::access.reduceMotion);
    EXPECT_TRUE(choices::access.holdToggle);
    EXPECT_FALSE(choices::access.highContrast);
    EXPECT_EQ(choices::access.clockPace, 150);
}

TEST_F(AccessPanelTest, TheSystemsReducedMotionRulesUntilThePlayerChooses) {
    choices::systemReducesMotion(world, true);
    EXPECT_TRUE(choices::access.reduceMotion);
    EXPECT_FALSE(store().hasKey(Keys::reduceMotion));  // not the player's choice
    openPanel();
    EXPECT_TRUE(ticked("motion_mark"));
    tap("B_motion");  // the player's own: off, and kept over the system's
    EXPECT_FALSE(choices::access.reduceMotion);
    world.loadSceneNow("Menu");
    frames(2);
    EXPECT_FALSE(choices::access.reduceMotion);
    choices::systemReducesMotion(world, true);
    EXPECT_FALSE(choices::access.reduceMotion);
}

TEST_F(AccessPanelTest, BadStoredValuesReadAsTheDefaults) {
    store().setInt(Keys::clockPace, 175);
    store().setInt(Keys::reduceMotion, 7);
    openMenu(1);
    EXPECT_EQ(choices::access.clockPace, 100);
    EXPECT_FALSE(choices::access.reduceMotion);
    choices::chooseClockPace(world, 300);  // not offered: ignored
    EXPECT_EQ(store().getInt(Keys::clockPace), 175);
    EXPECT_EQ(choices::access.clockPace, 100);
}

TEST_F(AccessPanelTest, HighContrastBuildsTheScreenAgainWithThePanelOpen) {
    openPanel();
    tap("B_contrast");
    frames(20);
    EXPECT_EQ(store().getInt(Keys::highContrast), 1);
    EXPECT_TRUE(choices::access.highContrast);
    EXPECT_TRUE(shown("accessLayer"));
    EXPECT_TRUE(ticked("contrast_mark"));
    ASSERT_TRUE(focus()->focused);
    EXPECT_EQ(focus()->focused->name, "B_contrast");
}

TEST_F(AccessPanelTest, TheKeyboardReachesEveryRowAndTheWayBack) {
    openMenu(1);
    tap("B_setting");
    frames(15);
    ASSERT_TRUE(tabTo("B_access"));
    world.input.queueKey(Key::Enter);
    frames(15);
    ASSERT_TRUE(shown("accessLayer"));
    for (const char* name : {"B_contrast", "B_motion", "B_hold", "B_pace", "B_back_A"})
        EXPECT_TRUE(tabTo(name)) << name;
    ASSERT_TRUE(tabTo("B_motion"));
    world.input.queueKey(Key::Enter);
    frames(1);
    EXPECT_TRUE(choices::access.reduceMotion);
    escape();
    frames(2);
    EXPECT_TRUE(shown("settingsLayer"));
    EXPECT_EQ(focus()->focused->name, "B_access");
}

// From a game's pause: the same rows and keys, the board hidden and the clock stopped
// all the while, back (by its button, Escape or after high contrast builds the screen
// again) to the pause.
TEST_F(AccessPanelTest, ThePauseOpensItWithTheClockStopped) {
    savedGame(testing_support::kLastPair, 1, 500, 200);
    startGame();
    frames(2);
    tap("B_pause");
    frames(15);
    tap("B_access");
    frames(15);
    ASSERT_TRUE(shown("accessLayer"));
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_TRUE(world.find("access_cover"));  // no planning on a stopped clock
    const float left = Game::instance->timer1;
    waitSeconds(3);
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(Game::instance->timer1, left);
    tap("B_motion");
    EXPECT_EQ(store().getInt(Keys::reduceMotion), 1);
    EXPECT_TRUE(choices::access.reduceMotion);
    escape();
    frames(15);
    EXPECT_FALSE(shown("accessLayer"));
    EXPECT_TRUE(shown("pauselayer"));  // not the game going on
    EXPECT_EQ(world.time.timeScale, 0);
    tap("B_access");
    tap("B_back_A");
    EXPECT_TRUE(shown("pauselayer"));

    tap("B_access");
    frames(15);
    tap("B_contrast");
    frames(20);
    EXPECT_TRUE(choices::access.highContrast);
    ASSERT_TRUE(shown("accessLayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(Game::SCORE, 500);          // the same game, continued
    EXPECT_FALSE(SettingsState::reopen);  // the menu's settings do not pop up later
    waitSeconds(2);
    EXPECT_NEAR(Game::instance->timer1, left, 0.01f);
    escape();
    frames(15);
    EXPECT_TRUE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    tap("B_back_P");
    waitSeconds(1);
    EXPECT_LT(Game::instance->timer1, left);  // resumed
}

TEST_F(AccessPanelTest, TheKeyboardReachesItFromThePause) {
    savedGame(testing_support::kLastPair, 1, 500, 200);
    startGame();
    frames(2);
    escape();
    frames(15);
    ASSERT_TRUE(shown("pauselayer"));
    // In reading order, the ring drawn over the panel's face.
    std::vector<std::string> order;
    for (int k = 0; k < 6; ++k) {
        world.input.queueKey(Key::Tab);
        frames(1);
        order.push_back(focus()->focused ? focus()->focused->name : "");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B_sound_P", "B_music_P", "B_access", "B_menu_P",
                                               "B_back_P", "B_restart_P"}));
    const auto& drawn = world.renderersInDrawOrder();
    auto at = [&](const std::string& name) {
        for (size_t k = 0; k < drawn.size(); ++k)
            if (drawn[k]->gameObject()->name == name) return k;
        return drawn.size();
    };
    ASSERT_LT(at("pauselayer_panel"), drawn.size());
    EXPECT_GT(at("focus_marker"), at("pauselayer_panel"));
    ASSERT_TRUE(tabTo("B_access"));
    world.input.queueKey(Key::Enter);
    frames(15);
    ASSERT_TRUE(shown("accessLayer"));
    for (const char* name : {"B_contrast", "B_motion", "B_hold", "B_pace", "B_back_A"})
        EXPECT_TRUE(tabTo(name)) << name;
    escape();
    frames(2);
    EXPECT_TRUE(shown("pauselayer"));
    EXPECT_EQ(focus()->focused->name, "B_access");
    // The ring keeps to the wide plate rather than a circle over the rows beside it.
    Bounds plate = world.find("B_access")->getComponent<BoxCollider2D>()->bounds();
    Bounds ring = world.find("focus_marker")->getComponent<SpriteRenderer>()->bounds();
    EXPECT_LT(ring.height(), plate.height() * 2.5f);
    EXPECT_GT(ring.width(), plate.width());
}

}  // namespace
