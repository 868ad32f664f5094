// Keyboard play: arrows and Enter on the board, Tab and Enter on the buttons in view.
#include <set>

#include "board/KeyboardPlay.h"
#include "framework/ButtonFocus.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class KeyboardTest : public GameScreenTest {
  protected:
    void press(Key k) {
        world.input.queueKey(k);
        frames(1);
    }
    KeyboardPlay* play() { return world.findFirst<KeyboardPlay>(); }
    std::string focused() {
        auto* f = world.findFirst<ButtonFocus>();
        return f && f->focused ? f->focused->name : "";
    }
};

TEST_F(KeyboardTest, ArrowsMoveTheHighlightAndEnterTapsTheCell) {
    firstRun();
    startGame();
    layBoard({"1.2.......", ".1.2......", "..........", "..........", "..........", "..........",
              ".........."});
    EXPECT_FALSE(world.find("cell_highlight"));  // hidden until the first arrow
    press(Key::Up);                              // shows it where it stands
    for (int k = 0; k < 6; ++k)
        press(Key::Left);
    for (int k = 0; k < 6; ++k)
        press(Key::Up);  // stops at the edge
    EXPECT_EQ(play()->row, 0);
    EXPECT_EQ(play()->col, 0);
    GameObject* h = world.find("cell_highlight");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->position(), cell(0, 0)->position());
    press(Key::Enter);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0));
    press(Key::Down);
    press(Key::Right);
    press(Key::Enter);  // (1, 1) holds the other 1: the pair goes
    EXPECT_FALSE(gl(0, 0)->active_on);
    EXPECT_FALSE(gl(1, 1)->active_on);
}

TEST_F(KeyboardTest, TheBoardIgnoresKeysUnderAnOverlay) {
    firstRun();
    startGame();
    press(Key::Up);
    tap("B_pause");
    frames(1);
    EXPECT_FALSE(world.find("cell_highlight"));
    press(Key::Enter);
    EXPECT_FALSE(Game::CLICK_1);
}

TEST_F(KeyboardTest, TabCyclesTheButtonsATapCouldReach) {
    firstRun();
    startGame();
    std::set<std::string> seen;
    for (int k = 0; k < 12; ++k) {
        press(Key::Tab);
        seen.insert(focused());
    }
    EXPECT_TRUE(seen.count("B_pause"));
    EXPECT_FALSE(seen.count("god1"));  // invisible buttons are not offered
    // Not affordable, yet pressable: pressed, it says its price.
    EXPECT_TRUE(seen.count("s_bonus1"));
    while (focused() != "B_pause")
        press(Key::Tab);
    EXPECT_TRUE(world.find("focus_marker"));
    press(Key::Enter);
    EXPECT_TRUE(shown("pauselayer"));
    frames(1);
    seen.clear();
    for (int k = 0; k < 8; ++k) {
        press(Key::Tab);
        seen.insert(focused());
    }
    // Only the pause overlay's buttons are in reach now.
    EXPECT_EQ(seen, (std::set<std::string>{"B_sound_P", "B_music_P", "B_access", "B_menu_P",
                                           "B_back_P", "B_restart_P"}));
}

}  // namespace

namespace {

TEST_F(KeyboardTest, PressesWithinOneFrameEachCountInOrder) {
    firstRun();
    startGame();
    layBoard({"..........", "..........", "..........", "....1..1..", "..........", "..........",
              ".........."});
    press(Key::Up);  // shows it where it stands: row 3, column 4, the first 1
    ASSERT_EQ(play()->row, 3);
    ASSERT_EQ(play()->col, 4);
    // Enter, three quick Rights and Enter again, all between two frames.
    for (Key k : {Key::Enter, Key::Right, Key::Right, Key::Right, Key::Enter})
        world.input.queueKey(k);
    frames(6);
    EXPECT_EQ(play()->col, 7);
    EXPECT_FALSE(gl(3, 4)->active_on);  // the pair went: both Enters acted, in order
    EXPECT_FALSE(gl(3, 7)->active_on);
}

}  // namespace

namespace {

// Where the board takes no arrows (a panel over it), the arrows walk the panel's buttons
// as Tab does, forwards with Down and Right, backwards with Up and Left and Shift+Tab.
TEST_F(KeyboardTest, ArrowsAndShiftTabMoveTheFocusOverAPanel) {
    firstRun();
    startGame();
    tap("B_pause");
    frames(1);
    press(Key::Tab);
    const std::string first = focused();
    press(Key::Tab);
    const std::string second = focused();
    ASSERT_NE(first, second);
    struct Step {
        Key key;
        std::string expected;
    };
    for (const Step& s : {Step{Key::BackTab, first}, Step{Key::Down, second}, Step{Key::Up, first},
                          Step{Key::Right, second}, Step{Key::Left, first}}) {
        press(s.key);
        EXPECT_EQ(focused(), s.expected) << int(s.key);
    }
    press(Key::BackTab);  // from the first, round to the last of the panel
    EXPECT_NE(focused(), first);
    EXPECT_TRUE(world.find("focus_marker"));
    EXPECT_FALSE(world.find("cell_highlight"));  // the board took none of them
}

}  // namespace
