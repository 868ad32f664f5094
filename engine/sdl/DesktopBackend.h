// The desktop backend: an SDL window (resizable, or desktop fullscreen) that runs the
// world one frame per display refresh. Closing the window is the menu's quit, losing
// the focus saves as the pause button does, and while the window is minimised or
// hidden no frames run and every sound waits (AudioSource::suspendAll). Drawing goes
// through an accelerated renderer unless that is really a CPU rasteriser (then SDL's
// own software renderer, which costs a fraction of the CPU); an unchanged frame is
// neither drawn nor presented, and a world with nothing due is not woken before its
// next scheduled change or an event (World::secondsUntilDue). Where there is no GPU
// device the software renderer is chosen before any GL is loaded and draws into the
// window surface, repainting and presenting only the rectangles that changed.
// Registered as "desktop".
#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace eng::sdl {

class EventPump;
class MixerAudio;
class Painter;
class X11Present;

class DesktopBackend : public Backend {
  public:
    DesktopBackend();
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    std::string name() const override { return "desktop"; }
    bool open(World& world, const WindowOptions& options, std::string& error) override;
    bool pollEvents(World& world) override;
    float frameDelta() override;
    float frameRest() override { return rested_; }
    void endFrame(World& world) override;
    void draw(World& world) override;
    bool screenshot(World& world, const std::string& file, std::string& error) override;
    Vec2 measureText(const std::string& text, int fontSize) override;
    AudioOutput* audio() override;
    void openURL(const std::string& url) override;
    bool copyText(const std::string& text) override;

    // The window once open, else null.
    SDL_Window* window() const { return window_; }

  private:
    bool makeRenderer();
    void pace(World& world);
    void present();
    void startAfterFirstFrame(World& world);
    bool smallChange() const;
    // Below this share of the window a repaint counts as a small change.
    static constexpr double kSmallChange = 0.25;
    // The longest rest: a world with nothing scheduled is still looked at now and then.
    static constexpr double kLongestRest = 5;
    // A rest at least this long may begin with a piece of idle work.
    static constexpr double kIdleWork = 0.02;
    float rested_ = 0;  // seconds the last pace() rested, part of the next frame's delta
    std::chrono::steady_clock::time_point startedAt_;  // for the first frame's log line
    bool sdlStarted_ = false;
    std::unique_ptr<MixerAudio> audio_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<X11Present> present_;  // the X server's shared memory, without a wait
    bool vsync_ = false;
    bool surfacePresent_ = false;  // the software renderer on the window surface
    Uint32 surfaceFormat_ = 0;
    bool drawn_ = false;  // the last frame drew something to present
    bool shownFirst_ = false;
    bool triedPresent_ = false;  // X11Present::open was asked
    double tick_ = 0;            // seconds per performance counter step
    Uint64 last_ = 0, frameStart_ = 0;
};

}  // namespace eng::sdl
