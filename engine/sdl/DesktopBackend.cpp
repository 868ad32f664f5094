#include "engine/sdl/DesktopBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/AudioSource.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GuiPainter.h"
#include "engine/sdl/ImagePrefetch.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/X11Present.h"

namespace eng::sdl {

namespace {

// Whether the accelerated renderer is really a CPU rasteriser (Mesa's llvmpipe). Only
// asked where a GPU device exists, since the question itself loads the GL driver.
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

// A GPU this process could draw with: a DRM render node (Mesa, and NVIDIA's driver
// with its DRM module) or NVIDIA's own device. Without one any GL would be a CPU
// rasteriser, and merely probing for it maps the whole of Mesa and LLVM and starts its
// threads; so the choice is made before a GL context exists.
bool gpuDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}

}  // namespace

// SDL_RENDER_DRIVER, where set, chooses; else the GPU where there is one, else the
// window surface.
bool DesktopBackend::makeRenderer() {
    const char* forced = SDL_getenv("SDL_RENDER_DRIVER");
    bool software = forced ? std::strcmp(forced, "software") == 0 : !gpuDevice();
    if (!software) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ && !forced && emulatedGpu(renderer_)) {
            Log::line("The graphics driver draws on the CPU; using the software renderer");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        } else if (!renderer_) {
            Log::line(std::string("No accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
        }
    }
    if (!renderer_) {
        // Straight into the window's own pixels (shared memory under X11), not through
        // a GL texture; the pixels stay between frames, so a frame repaints what changed
        // and only that is sent to the screen.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        SDL_Surface* surface = renderer_ ? SDL_GetWindowSurface(window_) : nullptr;
        surfacePresent_ = surface != nullptr;
        if (surface) surfaceFormat_ = surface->format->format;
    }
    SDL_RendererInfo info{};
    vsync_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return renderer_ != nullptr;
}

DesktopBackend::DesktopBackend() : startedAt_(std::chrono::steady_clock::now()) {}

DesktopBackend::~DesktopBackend() {
    ImagePrefetch::finish();
    events_.reset();
    present_.reset();
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    if (sdlStarted_) SDL_Quit();
}

bool DesktopBackend::open(World& world, const WindowOptions& o, std::string& error) {
    Log::setEcho(true);
    // Touch arrives as fingers only, mouse as mouse only: no event twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The font (fontconfig reads its whole configuration first) and the first screen's
    // pictures are made ready on other cores while SDL and the window start.
    FontLibrary::findAhead();
    std::vector<std::string> files;
    for (const std::string& path : o.firstImages)
        if (auto image = Resources::loadImage(path)) files.push_back(image->file);
    ImagePrefetch::start(std::move(files), ImageCache::kMaxPixels);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width, o.height, flags);
    if (!window_ || !makeRenderer()) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    if (surfacePresent_) painter_->retain(surfaceFormat_);
    installGui(*painter_, kWindowDecodesPerFrame);
    events_ = std::make_unique<EventPump>(world, window_, renderer_);
    events_->syncScreenSize();
    tick_ = 1.0 / double(SDL_GetPerformanceFrequency());
    last_ = SDL_GetPerformanceCounter();
    return true;
}

bool DesktopBackend::pollEvents(World& world) {
    events_->poll();
    bool away = SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    AudioSource::suspendAll(world, away);  // no music from a window nobody sees
    if (!away) return true;
    // Showing the window again is an event: nothing else needs looking at meanwhile.
    events_->waitFor(int(kLongestRest * 1000));
    last_ = SDL_GetPerformanceCounter();  // the pause is not game time
    return false;
}

float DesktopBackend::frameDelta() {
    frameStart_ = SDL_GetPerformanceCounter();
    float delta = float(double(frameStart_ - last_) * tick_);
    last_ = frameStart_;
    return delta;
}

void DesktopBackend::endFrame(World& world) {
    if (audio_ && audio_->isOpen()) audio_->update();
    if (drawn_) present();
    events_->redraw = false;
    if (!shownFirst_) {
        shownFirst_ = true;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - startedAt_);
        Log::line("first frame drawn after " + std::to_string(ms.count()) + " ms");
        ImagePrefetch::finish();
#ifdef __GLIBC__
        // What the start-up threads freed stays in their own heaps otherwise (2 MB).
        malloc_trim(0);
#endif
        startAfterFirstFrame(world);
    }
    if (events_->closing) world.platform.quit();
    pace(world);
}

// Gamepads and sound wait for the first frame: the window shows first. What the first
// frame started playing is handed to the sound device once it is open.
void DesktopBackend::startAfterFirstFrame(World& world) {
    // Gamepads are welcome, not needed: the game plays on without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::line(std::string("No gamepads: ") + SDL_GetError());
    audio_ = std::make_unique<MixerAudio>();
    if (!audio_->isOpen()) return;
    const std::vector<AudioSource*> sources = world.audioSources;
    for (AudioSource* s : sources) {
        if (!s->isPlaying() && !s->isPaused()) continue;
        audio_->play(*s);
        if (s->isPaused()) audio_->pause(*s);
    }
}

void DesktopBackend::present() {
    if (!surfacePresent_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // Only the repainted rectangles go to the screen; none when nothing changed.
    SDL_RenderFlush(renderer_);
    const bool all = painter_->repaintedAll();
    const auto& rects = painter_->repainted();
    if (!all && rects.empty()) return;
    const SDL_Rect* list = all ? nullptr : rects.data();
    const int count = all ? 0 : int(rects.size());
    // Its own X connection is made after the first frame, which goes whole through SDL.
    if (shownFirst_ && !triedPresent_) {
        triedPresent_ = true;
        present_ = X11Present::open(window_);
    }
    if (present_ && present_->present(SDL_GetWindowSurface(window_), list, count)) return;
    if (all)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, list, count);
}

// Holds about 60 frames a second even where vsync does not really wait (a software GL
// under a virtual display), instead of spinning; 30 after a frame that changed little.
// A frame that drew nothing new rests until the world's next scheduled change or the
// next event, whichever comes first; with work due at once (a routine waiting a frame)
// it is looked at 30 times a second.
void DesktopBackend::pace(World& world) {
    rested_ = 0;
    double spent = double(SDL_GetPerformanceCounter() - frameStart_) * tick_;
    const bool small = drawn_ && smallChange();
    double budget = drawn_ && !small ? 1.0 / 60 : 1.0 / 30;
    double due = drawn_ || world.platform.quitRequested() ? 0 : world.secondsUntilDue();
    // Idle time decodes what the scene may play later, a sound at a time.
    if (due > kIdleWork && audio_ && audio_->isOpen() && audio_->preloadOne(world))
        spent = double(SDL_GetPerformanceCounter() - frameStart_) * tick_;
    if (due > 0) {
        double wait = std::min(std::max(due, budget) - spent, kLongestRest);
        if (wait <= 0) return;
        Uint64 before = SDL_GetPerformanceCounter();
        // Whole milliseconds, rounded up, and one more (SDL's own clock counts them
        // whole): waking just before the change would find it not yet due.
        events_->waitFor(int(std::ceil(wait * 1000)) + 1);
        rested_ = float(double(SDL_GetPerformanceCounter() - before) * tick_);
        return;
    }
    // Rounded, not cut: cutting the wait to whole milliseconds ran 62-64 frames a second.
    if (spent >= budget) return;
    const long ms = std::lround((budget - spent) * 1000);
    // After a small change an event ends the wait: a tap is answered at once.
    if (small)
        events_->waitFor(int(ms));
    else
        SDL_Delay(Uint32(ms));
}

// Whether the last frame repainted only a small part of the window (a bar shrinking, a
// tile fading): such changes read as smooth at 30 frames a second, which costs half of 60.
bool DesktopBackend::smallChange() const {
    if (!surfacePresent_ || painter_->repaintedAll()) return false;
    double area = 0;
    for (const auto& r : painter_->repainted())
        area += double(r.w) * r.h;
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && area < kSmallChange * double(surface->w) * surface->h;
}

void DesktopBackend::draw(World& world) {
    // An unchanged frame is neither drawn nor presented; a window event redraws it all.
    if (painter_ && events_->redraw) painter_->invalidate();
    drawn_ = painter_ && painter_->draw(world, events_->redraw);
}

bool DesktopBackend::screenshot(World& world, const std::string& file, std::string& error) {
    return sdl::screenshot(world, file, error);
}

Vec2 DesktopBackend::measureText(const std::string& text, int fontSize) {
    return FontLibrary::shared().measure(text, fontSize);
}

AudioOutput* DesktopBackend::audio() {
    return audio_ && audio_->isOpen() ? audio_.get() : nullptr;
}

bool DesktopBackend::copyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::line(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
    return false;
}

void DesktopBackend::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::line(std::string("Cannot open ") + url + ": " + SDL_GetError());
}

}  // namespace eng::sdl
