// A gamepad plays through the desktop backend: an SDL virtual game controller (no
// device needed) is plugged into a game screen in a dummy window, and its buttons and
// stick move the highlight, tap cells, step the focus, pause and close the panel.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <set>

#include "board/KeyboardPlay.h"
#include "engine/base/Log.h"
#include "engine/sdl/DesktopBackend.h"
#include "framework/ButtonFocus.h"
#include "tests/game/GameFixture.h"

using namespace eng;

namespace {

// Outlives the world of the fixture below (a backend outlives the world it runs).
struct DesktopHolder {
    std::unique_ptr<sdl::DesktopBackend> desktop = std::make_unique<sdl::DesktopBackend>();
};

class GamepadTest : public DesktopHolder, public testing_support::GameScreenTest {
  protected:
    void SetUp() override {
        // The dummy window never has the keyboard focus, and without it SDL holds back
        // pad buttons (as it should for a game in the background).
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        std::string error;
        ASSERT_TRUE(desktop->start(world, {"Pairlink", 1280, 720, false}, error)) << error;
        desktop->step(world);  // gamepads start once the first frame is shown
        ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    }
    void TearDown() override { unplug(); }

    // Frames as the desktop runs them: its events first, then the frame.
    void pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            desktop->pollEvents(world);
            world.frame(1.0f / 60);
        }
    }
    void plug() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index_, 0) << SDL_GetError();
        joy_ = SDL_JoystickOpen(index_);
        ASSERT_NE(joy_, nullptr) << SDL_GetError();
        pump(2);
    }
    void unplug() {
        if (!joy_) return;
        SDL_JoystickClose(joy_);
        joy_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        pump(2);
    }
    void hold(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0);
    }
    // Down in one frame, up in the next, and a frame for the key to act.
    void press(SDL_GameControllerButton b) {
        hold(b, true);
        pump(1);
        hold(b, false);
        pump(2);
    }
    void stick(int x, int y, int frames = 1) {
        SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
        SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
        pump(frames);
    }
    KeyboardPlay* play() { return world.findFirst<KeyboardPlay>(); }
    std::string focused() {
        auto* f = world.findFirst<ButtonFocus>();
        return f && f->focused ? f->focused->name : "";
    }

    int index_ = -1;
    SDL_Joystick* joy_ = nullptr;
};

TEST_F(GamepadTest, APadPlaysALevelPausesWithStartAndClosesThePanelWithB) {
    firstRun();
    startGame();
    layBoard({"2......1..", "2.......1.", "..........", "..........", "..........", "..........",
              ".........."});
    plug();
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // shows the highlight where it stands
    ASSERT_TRUE(world.find("cell_highlight"));
    EXPECT_EQ(play()->row, 3);
    EXPECT_EQ(play()->col, 4);
    // The stick: each push out of the dead zone is one step, however long it is held;
    // a nudge inside the dead zone is none.
    // A held stick jitters; a sag towards the middle that stays out of it is no new push.
    for (int k = 0; k < 3; ++k) {
        for (int x : {32767, 28000, 31000, 15000, 32000})
            stick(x, 2000, 4);
        stick(0, 0, 2);
    }
    stick(9000, 3000, 5);
    stick(0, 0, 2);
    EXPECT_EQ(play()->col, 7);
    EXPECT_EQ(play()->row, 3);
    for (int k = 0; k < 3; ++k)
        press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(play()->row, 0);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 7));
    // Two d-pad presses within one frame both count, in order.
    hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pump(1);
    hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pump(3);
    EXPECT_EQ(play()->row, 1);
    EXPECT_EQ(play()->col, 8);
    press(SDL_CONTROLLER_BUTTON_A);  // (1, 8) holds the other 1: the pair goes
    EXPECT_FALSE(gl(0, 7)->active_on);
    EXPECT_FALSE(gl(1, 8)->active_on);

    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the focus ring walks the panel
    EXPECT_NE(focused(), "");
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 1);
}

TEST_F(GamepadTest, TheShouldersStepThroughTheButtonsBothWays) {
    firstRun();
    startGame();
    plug();
    std::set<std::string> seen;
    for (int k = 0; k < 8; ++k) {
        press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        seen.insert(focused());
    }
    EXPECT_TRUE(seen.count("B_pause"));
    const std::string here = focused();
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(focused(), here);
}

TEST_F(GamepadTest, APadPluggedInOrOutWhilePlayingIsTakenOrDropped) {
    firstRun();
    startGame();
    layBoard({"11........", "..........", "..........", "..........", "..........", "..........",
              ".........."});
    plug();
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // shows the highlight
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(play()->col, 3);
    unplug();
    plug();  // another pad, mid-game
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(play()->col, 4);
    auto count = [](const std::string& what) {
        return std::count(Log::all().begin(), Log::all().end(), what);
    };
    EXPECT_EQ(count("Gamepad disconnected"), 1);
    EXPECT_EQ(
        std::count_if(Log::all().begin(), Log::all().end(),
                      [](const std::string& l) { return l.rfind("Gamepad connected", 0) == 0; }),
        2);
}

}  // namespace
