#include "engine/sdl/EventPump.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/World.h"
#include "engine/base/Log.h"

namespace eng::sdl {

namespace {
// The stick gives an arrow once it leaves the dead zone and the next only after it came
// back (below the lower mark) or turned: a held stick is one press, not a stream.
constexpr int kStickPress = 20000, kStickRelease = 12000;  // of 32767
}  // namespace

// Closes the pads still plugged in; SDL's controller subsystem must still be running at this
// point.
EventPump::~EventPump() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
}

void EventPump::syncScreenSize() {
    int w = 0, h = 0;
    // On failure, or when the output has no area, the last good size stays, so pointer scaling
    // never works with a zero screen.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    world_.screenWidth = w;
    world_.screenHeight = h;
}

void EventPump::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    // The game's settings switch full screen through the platform.
    Platform& p = world_.platform;
#ifdef __EMSCRIPTEN__
    // A page goes full screen only from inside the browser's own click handler, which
    // this poll is not: the browser page leaves full screen to the browser.
    p.canFullscreen = false;
#else
    p.canFullscreen = true;
#endif
    if (auto want = p.takeFullscreenRequest(); want && *want != isFullscreen()) toggleFullscreen();
    p.fullscreen = isFullscreen();
}

bool EventPump::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool EventPump::waitFor(int ms) {
    SDL_Event e;
    // SDL sleeps on the display's connection, unless a gamepad must be polled: then it
    // would wake every millisecond, so the wait is cut into slices here instead.
    if (SDL_NumJoysticks() > 0) {
        for (Uint32 start = SDL_GetTicks(); !SDL_PollEvent(&e); SDL_Delay(16))
            if (SDL_GetTicks() - start >= Uint32(ms)) return false;
    } else if (!SDL_WaitEventTimeout(&e, ms)) {
        return false;
    }
    handle(e);
    return true;
}

void EventPump::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Closing the window saves the game as the pause button does; the loop
            // runs that frame, then ends.
            world_.input.queueFocusLost();
            closing = true;
            break;
        case SDL_KEYDOWN:
            key(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                pointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up,
                    windowPoint(e.button.x, e.button.y));
            if (e.button.button == SDL_BUTTON_RIGHT && e.button.which != SDL_TOUCH_MOUSEID)
                world_.input.queuePointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up,
                    windowPoint(e.button.x, e.button.y), PointerButton::Secondary);
            break;
        case SDL_MOUSEMOTION:
            // Every motion of the mouse, held or not: a resting pointer shows what it is
            // over (bonus names, the buttons' hover state).
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                world_.input.hoverable = true;
                pointer(PointerEventType::Move, windowPoint(e.motion.x, e.motion.y));
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            padAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            padButton(e.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            world_.input.hoverable = false;
            finger(e.tfinger);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                redraw = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_.input.queueFocusLost();
            break;
        default:
            break;
    }
}

void EventPump::toggleFullscreen() {
    bool full = isFullscreen();
    if (!full) {
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        windowedKnown_ = true;
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::line(std::string("Full screen could not be switched: ") + SDL_GetError());
        return;
    }
    Log::line(full ? "Full screen off" : "Full screen on");
    if (full && windowedKnown_) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    // The next frame lays the scene out for the new size and draws all of it.
    syncScreenSize();
    redraw = true;
}

void EventPump::key(const SDL_KeyboardEvent& k) {
    SDL_Keycode sym = k.keysym.sym;
    bool alt = (k.keysym.mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        if (!k.repeat) toggleFullscreen();
        return;  // Alt+Enter is not Enter
    }
    // The player's own keys (or a panel waiting for one) first.
    if (world_.keys.pressed(world_.input, SDL_GetKeyName(sym), (k.keysym.mod & KMOD_SHIFT) != 0,
                            k.repeat != 0))
        return;
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            if (!k.repeat) world_.input.queueEscape();
            break;
        case SDLK_LEFT:
            world_.input.queueKey(Key::Left);
            break;
        case SDLK_RIGHT:
            world_.input.queueKey(Key::Right);
            break;
        case SDLK_UP:
            world_.input.queueKey(Key::Up);
            break;
        case SDLK_DOWN:
            world_.input.queueKey(Key::Down);
            break;
        case SDLK_TAB:
            world_.input.queueKey((k.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            if (!k.repeat) world_.input.queueKey(Key::Enter);
            break;
        case SDLK_z:
            if ((k.keysym.mod & KMOD_CTRL) && !k.repeat) world_.input.queueKey(Key::Undo);
            break;
        default:
            break;
    }
}

// Maps a window pixel to renderer output with y pointing up, taking the pixel's centre. With an
// 800x600 window and a 1600x1200 output, (0, 0) gives x = 0.5 * 2 = 1 and y = 1200 - 0.5 * 2 =
// 1199.
Vec2 EventPump::windowPoint(int x, int y) const {
    // The starting ones and the max() below keep the divisions from meeting zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float kx = float(world_.screenWidth) / float(std::max(ww, 1));
    float ky = float(world_.screenHeight) / float(std::max(wh, 1));
    return {(float(x) + 0.5f) * kx, float(world_.screenHeight) - (float(y) + 0.5f) * ky};
}

// The engine has one pointer: the first finger down is it until it lifts.
void EventPump::finger(const SDL_TouchFingerEvent& f) {
    // SDL gives touches as fractions of the window with y down. On a 1600x1200 screen (0.25, 0.25)
    // becomes (400, 900).
    Vec2 p{f.x * float(world_.screenWidth), (1.0f - f.y) * float(world_.screenHeight)};
    if (f.type == SDL_FINGERDOWN) {
        // Further fingers are ignored while one is tracked. One still resting when the first lifts
        // does not take over; it has to come down anew.
        if (fingerDown_) return;
        fingerDown_ = true;
        finger_ = f.fingerId;
        pointer(PointerEventType::Down, p);
    } else if (fingerDown_ && f.fingerId == finger_) {
        if (f.type == SDL_FINGERUP) fingerDown_ = false;
        pointer(f.type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move, p);
    }
}

void EventPump::pointer(PointerEventType type, Vec2 p) {
    world_.input.queuePointer(type, p);
}

void EventPump::padAdded(int deviceIndex) {
    if (pads_.count(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // already open
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::line(std::string("Cannot open the gamepad: ") + SDL_GetError());
        return;
    }
    // Pads are keyed by instance id, which stays with a pad while it is connected; a device index
    // shifts as others come and go, and later events carry the instance id.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    pads_[id].controller = c;
    const char* name = SDL_GameControllerName(c);
    Log::line(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void EventPump::padRemoved(SDL_JoystickID id) {
    auto it = pads_.find(id);
    // Pads that were never opened have no entry. Erasing the entry also forgets the stick's
    // direction, so a pad plugged in again starts in the dead zone.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    Log::line("Gamepad disconnected");
}

void EventPump::padButton(const SDL_ControllerButtonEvent& b) {
    if (!pads_.count(b.which)) return;
    Input& in = world_.input;
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            in.queueKey(Key::Left);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            in.queueKey(Key::Right);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            in.queueKey(Key::Up);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            in.queueKey(Key::Down);
            break;
        case SDL_CONTROLLER_BUTTON_A:
            in.queueKey(Key::Enter);
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:  // pauses in play: the back key does
            in.queueKey(Key::Back);
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            in.queueKey(Key::BackTab);
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            in.queueKey(Key::Tab);
            break;
        default:
            break;
    }
}

// An event carries one axis, so the other is remembered in the pad and the direction is worked out
// from both. Moving x through 21000, 15000, 11000 and 21000 queues Right, nothing, nothing, and
// Right again.
void EventPump::padAxis(const SDL_ControllerAxisEvent& a) {
    auto it = pads_.find(a.which);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    if (a.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.x = a.value;
    else if (a.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.y = a.value;
    else
        return;
    int ax = std::abs(pad.x), ay = std::abs(pad.y);
    int dir = -1;
    // With an arrow held the lower mark applies, so a stick trembling around 20000 does not press
    // again and again. It also lets a turn count early: from Right, x = 13000 with y = 14000 is
    // already Down.
    if (std::max(ax, ay) >= (pad.dir < 0 ? kStickPress : kStickRelease)) {
        // The longer axis wins and a tie goes to the horizontal one. SDL's stick y grows
        // downwards, so negative is up.
        Key k = ax >= ay ? (pad.x < 0 ? Key::Left : Key::Right) : (pad.y < 0 ? Key::Up : Key::Down);
        dir = int(k);
    }
    // Going back to the dead zone changes dir to -1 but queues nothing. Using -1 as "none" needs
    // every Key value here to be zero or more.
    if (dir != pad.dir && dir >= 0) world_.input.queueKey(Key(dir));
    pad.dir = dir;
}

}  // namespace eng::sdl
