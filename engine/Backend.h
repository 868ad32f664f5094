// What the game needs of the machine it runs on, in one place: a window or canvas that
// shows the world, the events that feed its input (pointer, keys, focus, size, close),
// the pace of frames, drawing a frame (and a screenshot of it), measuring text with the
// font it is drawn with, sound, and opening an address in the browser (HTTP requests
// still go through engine/net until a backend needs its own). Every backend implements
// this class and the engine only ever talks to it: "desktop" (an SDL window, in
// engine/sdl/DesktopBackend), "headless" (a fixed clock, offscreen drawing for
// screenshots, no audio device, in engine/sdl/HeadlessBackend), "null" (a fixed clock
// and no SDL at all: nothing drawn or heard, in engine/null/NullBackend); a browser
// backend is one more implementation of the same class. Backends register under their names, and
// app/ only picks one by name and starts it: it never calls the platform itself.
//
// A backend outlives the world it runs: sounds and the drawing still reach it while the
// world tears down.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class AudioOutput;
class World;

// What the game asks of its window.
struct WindowOptions {
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
    // Resource paths of images the first screen shows: a window decodes them while it
    // opens.
    std::vector<std::string> firstImages{};
};

class Backend {
  public:
    using Factory = std::function<std::unique_ptr<Backend>()>;

    virtual ~Backend() = default;
    virtual std::string name() const = 0;

    // Opens the window or canvas at the size asked and sets the world's screen size to
    // what it really got; false, with the reason, when there is nothing to show on.
    virtual bool open(World& world, const WindowOptions& options, std::string& error) = 0;

    // Moves what happened since the last call into the world's input and screen size.
    // False while nobody can see the window: no frame runs then.
    virtual bool pollEvents(World& world) = 0;
    // The real seconds the coming frame covers (the headless clock: a fixed step).
    virtual float frameDelta() = 0;
    // The part of the last frameDelta() the loop spent resting on purpose, because the
    // world had nothing due (World::secondsUntilDue): not a stall, so not capped.
    virtual float frameRest() { return 0; }
    // After a frame: shows what was drawn and holds the pace until the next is due; a
    // world at rest is not woken before its next scheduled change or an event.
    virtual void endFrame(World& world) = 0;

    // The draw step of World::frame.
    virtual void draw(World& world) = 0;
    // The world's current frame as a PNG at its screen size, interface included; false,
    // with the reason, when the file was not wholly written or the screen holds more
    // than kMaxScreenshotPixels.
    virtual bool screenshot(World& world, const std::string& file, std::string& error) = 0;
    // 8K UHD fits; the picture costs 4 bytes a pixel, a few times over while it is made.
    static constexpr long long kMaxScreenshotPixels = 1ll << 25;
    // The size of a text in ems (widest line / fontSize, lines x line skip / fontSize)
    // in the font it is drawn with.
    virtual Vec2 measureText(const std::string& text, int fontSize) = 0;
    // Where sounds play; null without an audio device (their state still runs).
    virtual AudioOutput* audio() = 0;
    // Shows an address in the browser; it was checked to be http or https.
    virtual void openURL(const std::string& url) = 0;
    // Hands a text to the device's clipboard (or its share sheet); false when it has none.
    virtual bool copyText(const std::string& text) { return false; }

    // Puts the backend under the world (drawing, sound, text, addresses) and opens it.
    bool start(World& world, const WindowOptions& options, std::string& error);
    // One turn of the loop: events, a frame, its end. False when no frame ran.
    bool step(World& world);
    // Runs frames until the game quits; the exit status. A backend whose loop belongs
    // to someone else (a browser page) overrides it.
    virtual int run(World& world);

    // Backends by name, registered at start by their folder (see engine/sdl/Backends.h).
    static void add(const std::string& name, Factory make);
    // Null when no backend is registered under the name.
    static std::unique_ptr<Backend> make(const std::string& name);
    static std::vector<std::string> names();
};

}  // namespace eng
