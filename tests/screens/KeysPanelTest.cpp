// The player's keys: chosen in the keys panel (a key another action had swaps the two,
// Escape while it waits changes nothing), stored and in force at the next launch, read
// before the backend's own; and a level played on changed keys.
#include "board/KeyboardPlay.h"
#include "data/PlayerChoices.h"
#include "engine/KeyMap.h"
#include "screens/AccessPanel.h"
#include "screens/KeysPanel.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

TEST(KeyMap, SwapsTakenKeysAndReadsOnlyWhatIsItsOwn) {
    KeyMap m;
    Input in;
    EXPECT_FALSE(m.remapped());
    EXPECT_FALSE(m.pressed(in, "Left", false, false));  // the backend's, as always
    m.bind(Key::Left, "A");
    EXPECT_TRUE(m.remapped());
    EXPECT_EQ(m.keyOf(Key::Left), "A");
    m.bind(Key::Right, "A");  // taken by Left: Left gets Right's old key
    EXPECT_EQ(m.keyOf(Key::Right), "A");
    EXPECT_EQ(m.keyOf(Key::Left), "Right");
    m.bind(Key::Up, "");  // ignored
    EXPECT_EQ(m.keyOf(Key::Up), "Up");

    struct Case {
        const char* key;
        bool shift, repeat, taken;
        std::optional<Key> queued;
    } cases[] = {
        {"A", false, false, true, Key::Right},      {"Right", false, false, true, Key::Left},
        {"Right", false, true, true, Key::Left},     // an arrow's action repeats
        {"Left", false, false, true, std::nullopt},  // given away: nothing
        {"F5", false, false, false, std::nullopt},   // not a key of the game's
        {"Tab", true, false, true, Key::BackTab},
    };
    for (const Case& c : cases) {
        Input fresh;
        EXPECT_EQ(m.pressed(fresh, c.key, c.shift, c.repeat), c.taken) << c.key;
        fresh.beginFrame();
        EXPECT_EQ(fresh.pendingKey(), c.queued) << c.key;
    }
    m.bind(Key::Enter, "E");
    Input held;
    EXPECT_TRUE(m.pressed(held, "E", false, true));  // Enter does not repeat while held
    held.beginFrame();
    EXPECT_EQ(held.pendingKey(), std::nullopt);

    m.awaitKey();
    EXPECT_TRUE(m.pressed(in, "Q", false, false));
    EXPECT_EQ(m.takeCaptured(), "Q");
    EXPECT_EQ(m.takeCaptured(), std::nullopt);
    m.awaitKey();
    EXPECT_TRUE(m.pressed(in, "Escape", false, false));
    EXPECT_FALSE(m.awaiting());
    EXPECT_EQ(m.takeCaptured(), std::nullopt);
    m.reset();
    EXPECT_FALSE(m.remapped());
}

class KeysPanelTest : public GameScreenTest {
  protected:
    KeysPanelTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        AccessPanel::reopen = false;
    }
    void key(const std::string& name) {
        if (!world.keys.pressed(world.input, name, false, false)) {
            // What the desktop reads itself while no key is changed.
            if (name == "Escape") world.input.queueEscape();
            if (name == "Return") world.input.queueKey(Key::Enter);
        }
        frames(1);
    }
    void openKeys() {
        openMenu(1);
        tap("B_setting");
        frames(15);
        tap("B_access");
        frames(15);
        tap("B_keys");
        frames(15);
    }
};

TEST_F(KeysPanelTest, AChosenKeyIsShownStoredAndKeptAcrossALaunch) {
    openKeys();
    ASSERT_TRUE(shown("keysLayer"));
    EXPECT_EQ(text("B_key_left_value"), "Left");
    EXPECT_EQ(text("B_key_undo_value"), "Z");
    tap("B_key_left");
    EXPECT_EQ(text("B_key_left_value"), "Press a key");
    key("A");
    EXPECT_EQ(text("B_key_left_value"), "A");
    EXPECT_EQ(store().getString(Keys::key("left")), "A");
    // A key another action has: the two swap.
    tap("B_key_right");
    key("A");
    EXPECT_EQ(text("B_key_right_value"), "A");
    EXPECT_EQ(text("B_key_left_value"), "Right");
    // Escape while it waits leaves the key as it was, and the panel open.
    tap("B_key_up");
    key("Escape");
    EXPECT_EQ(text("B_key_up_value"), "Up");
    EXPECT_TRUE(shown("keysLayer"));
    // The next launch reads them back.
    store().save();
    world.keys.reset();
    world.loadSceneNow("Menu");
    frames(2);
    EXPECT_EQ(world.keys.keyOf(Key::Right), "A");
    EXPECT_EQ(world.keys.keyOf(Key::Left), "Right");
    EXPECT_EQ(world.keys.keyOf(Key::Up), "Up");
}

TEST_F(KeysPanelTest, DefaultKeysPutEveryKeyBackAndEscapeReturnsToTheAccessPanel) {
    openKeys();
    tap("B_key_enter");
    key("E");
    EXPECT_TRUE(world.keys.remapped());
    tap("B_keys_default");
    EXPECT_FALSE(world.keys.remapped());
    EXPECT_EQ(text("B_key_enter_value"), "Return");
    EXPECT_EQ(store().getString(Keys::key("enter")), "Return");
    key("Escape");
    frames(15);
    EXPECT_FALSE(shown("keysLayer"));
    EXPECT_TRUE(shown("accessLayer"));
}

TEST_F(KeysPanelTest, ALevelIsPlayedOnChangedKeys) {
    for (auto [action, name] :
         {std::pair{Key::Left, "A"}, std::pair{Key::Right, "D"}, std::pair{Key::Up, "W"},
          std::pair{Key::Down, "S"}, std::pair{Key::Enter, "E"}})
        choices::chooseKey(world, action, name);
    savedGame({"1.........", ".1........", "..........", "..........", "..........", "..........",
               "........22"});
    startGame();
    frames(2);
    key("W");  // shows the highlight
    for (int k = 0; k < 10; ++k)
        key("A");
    for (int k = 0; k < 7; ++k)
        key("W");
    key("Up");  // the old key does nothing now
    key("E");
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0));
    key("S");
    key("D");
    key("Return");  // given away too
    EXPECT_TRUE(gl(0, 0)->active_on);
    key("E");
    EXPECT_FALSE(gl(0, 0)->active_on);
    EXPECT_FALSE(gl(1, 1)->active_on);
}

}  // namespace
