#include "app/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/Setup.h"
#include "engine/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GuiPainter.h"
#include "engine/sdl/MixerAudio.h"

namespace {

// When the run began, for the log line of the first drawn frame.
std::chrono::steady_clock::time_point startedAt;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Turns SDL events into the world's input; window coordinates are scaled to the
// renderer's output, which differs from them on high-DPI screens.
class EventPump {
  public:
    EventPump(eng::World& world, SDL_Window* window, SDL_Renderer* renderer,
              const DesktopHooks& hooks)
        : world_(world), window_(window), renderer_(renderer), hooks_(hooks) {}

    bool closing = false;  // the window was closed; one more frame saves the game
    bool redraw = true;    // the window's contents must be drawn whatever changed

    void syncScreenSize() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
        world_.screenWidth = w;
        world_.screenHeight = h;
    }

    void poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e);
    }

    // Blocks a while for the next event; for a minimised window.
    void waitBriefly() {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) handle(e);
    }

  private:
    void handle(const SDL_Event& e) {
        using eng::PointerEventType;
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
                    pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down
                                                          : PointerEventType::Up,
                            windowPoint(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer(PointerEventType::Move, windowPoint(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                finger(e.tfinger);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    redraw = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    world_.input.queueFocusLost();
                    if (hooks_.onFocusLost) hooks_.onFocusLost(world_);
                }
                break;
            default:
                break;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        using eng::Key;
        switch (k.keysym.sym) {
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
                world_.input.queueKey(Key::Tab);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_SPACE:
                if (!k.repeat) world_.input.queueKey(Key::Enter);
                break;
            default:
                break;
        }
    }

    eng::Vec2 windowPoint(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float kx = float(world_.screenWidth) / float(std::max(ww, 1));
        float ky = float(world_.screenHeight) / float(std::max(wh, 1));
        return {(float(x) + 0.5f) * kx, float(world_.screenHeight) - (float(y) + 0.5f) * ky};
    }

    // The engine has one pointer: the first finger down is it until it lifts.
    void finger(const SDL_TouchFingerEvent& f) {
        using eng::PointerEventType;
        eng::Vec2 p{f.x * float(world_.screenWidth), (1.0f - f.y) * float(world_.screenHeight)};
        if (f.type == SDL_FINGERDOWN) {
            if (fingerDown_) return;
            fingerDown_ = true;
            finger_ = f.fingerId;
            pointer(PointerEventType::Down, p);
        } else if (fingerDown_ && f.fingerId == finger_) {
            if (f.type == SDL_FINGERUP) fingerDown_ = false;
            pointer(f.type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move, p);
        }
    }

    void pointer(eng::PointerEventType type, eng::Vec2 p) { world_.input.queuePointer(type, p); }

    eng::World& world_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    const DesktopHooks& hooks_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

// Whether the accelerated renderer is really a CPU rasteriser (Mesa's llvmpipe under a
// virtual display): SDL's own software renderer then costs a fraction of the CPU.
bool emulatedGpu(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = glGetString ? glGetString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    std::string n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("Software") != std::string::npos;
}

SDL_Renderer* makeRenderer(SDL_Window* window, bool& vsync) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r && emulatedGpu(r)) {
        eng::Log::line("The graphics driver draws on the CPU; using the software renderer");
        SDL_DestroyRenderer(r);
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        eng::Log::line(std::string("No accelerated renderer (") + SDL_GetError() +
                       "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    vsync = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return r;
}

// The window, its renderer and the frame loop around an assembled world.
int runWindow(eng::World& world, eng::sdl::MixerAudio& audio, const Options& o,
              const DesktopHooks& hooks) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "Pairlink", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags));
    bool vsync = false;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        window ? makeRenderer(window.get(), vsync) : nullptr);
    if (!renderer) {
        std::cerr << "pairlink: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    eng::sdl::FontLibrary::installTextMeasurer();
    eng::sdl::Painter painter(renderer.get());
    painter.overlays = hooks.overlays;
    eng::sdl::installGui(painter);
    EventPump events(world, window.get(), renderer.get(), hooks);
    events.syncScreenSize();
    if (audio.isOpen()) {
        world.audio = &audio;
        world.endOfFrameHooks.push_back([&audio] { audio.update(); });
    }
    world.platform.urlOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            eng::Log::line(std::string("Cannot open ") + url + ": " + SDL_GetError());
    };
    // An unchanged frame is neither drawn nor presented; a window event redraws it all.
    bool drawn = false;
    world.drawHook = [&] { drawn = painter.draw(world, events.redraw); };
    world.loadSceneNow(o.scene);

    bool shownFirst = false;
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!world.platform.quitRequested()) {
        events.poll();
        bool away = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        eng::AudioSource::suspendAll(world, away);  // no music from a window nobody sees
        if (away) {
            events.waitBriefly();
            last = SDL_GetPerformanceCounter();  // the pause is not game time
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        world.frame(float(double(now - last) * tick));
        last = now;
        if (drawn) SDL_RenderPresent(renderer.get());
        events.redraw = false;
        if (!shownFirst) {
            shownFirst = true;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - startedAt);
            eng::Log::line("first frame drawn after " + std::to_string(ms.count()) + " ms");
        }
        if (events.closing) world.platform.quit();
        // Hold about 60 frames a second even where vsync does not really wait (a
        // software GL under a virtual display), instead of spinning; a screen that did
        // not change last frame is checked 30 times a second, until something moves.
        double spent = double(SDL_GetPerformanceCounter() - now) * tick;
        double budget = drawn ? 1.0 / 60 : 1.0 / 30;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    world.drawHook = nullptr;  // the painter goes with this scope
    return 0;
}

}  // namespace

int runDesktop(const Options& o, const DesktopHooks& hooks) {
    startedAt = std::chrono::steady_clock::now();
    eng::Log::setEcho(true);
    // Touch arrives as fingers only, mouse as mouse only: no event twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "pairlink: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    int status = 2;
    {
        // Made before the world, so it outlives the sources that call it.
        eng::sdl::MixerAudio audio;
        eng::World world;
        setUpWorld(world, o);
        if (eng::World::hasScene(o.scene))
            status = runWindow(world, audio, o, hooks);
        else
            std::cerr << "pairlink: no scene named '" << o.scene << "'\n";
    }
    SDL_Quit();
    return status;
}
