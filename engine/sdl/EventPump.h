// Turns SDL events into the world's input: the left mouse button and the first finger
// down are the pointer, Escape, Backspace and the back key the back key, the arrows,
// Tab (Shift+Tab back) and Enter (or Space) keyboard play. Gamepads play through the
// same keys: the d-pad and the left stick are the arrows, A is Enter, B and Start the
// back key, the shoulders Shift+Tab and Tab; a pad plugged in or out is taken or dropped
// at once. Window coordinates are scaled to the renderer's output, which differs from
// them on high-DPI screens. F11 and Alt+Enter switch full screen on and off, and so does
// a request of the game through the platform (which is told how the window is after each
// poll); leaving it gives the window back its size and place.
#pragma once
#include <SDL.h>

#include <map>

#include "engine/Input.h"

namespace eng {
class World;
}

namespace eng::sdl {

class EventPump {
  public:
    EventPump(World& world, SDL_Window* window, SDL_Renderer* renderer)
        : world_(world), window_(window), renderer_(renderer) {}
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    bool closing = false;  // the window was closed; one more frame saves the game
    bool redraw = true;    // the window's contents must be drawn whatever changed

    // The world's screen size from the renderer's output.
    void syncScreenSize();
    void poll();
    // Blocks until an event comes (and takes it in) or `ms` milliseconds pass; whether
    // one came.
    bool waitFor(int ms);

  private:
    void handle(const SDL_Event& e);
    void key(const SDL_KeyboardEvent& k);
    Vec2 windowPoint(int x, int y) const;
    void finger(const SDL_TouchFingerEvent& f);
    void pointer(PointerEventType type, Vec2 p);
    void toggleFullscreen();
    bool isFullscreen() const;
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void padButton(const SDL_ControllerButtonEvent& b);
    void padAxis(const SDL_ControllerAxisEvent& a);

    // An open gamepad and where its left stick points.
    struct Pad {
        SDL_GameController* controller = nullptr;
        int x = 0, y = 0;  // the stick's last axis values
        int dir = -1;      // the arrow (a Key) it holds now, -1 in the dead zone
    };

    World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    // The window's size and place before full screen; none when it started in it.
    bool windowedKnown_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace eng::sdl
