// The X11 presenter on a private X server (Xvfb, where installed): the rectangles it is
// given reach the window as the surface holds them, packed into its segment and cut
// into bands, and nothing outside them changes.
#include <gtest/gtest.h>

#ifdef PAIRLINK_X11_PRESENT
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/X11Present.h"

extern char** environ;

// SDL's X11 video looks for an input method over D-Bus, and libdbus keeps a buffer of
// its own to the end of the process (no real desktop session to connect to here).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// Xvfb on a display of its own for the test's length.
class PrivateServer {
  public:
    bool start() {
        const char* path = "/usr/bin/Xvfb";
        if (!std::filesystem::exists(path)) return false;
        for (int n = 150 + getpid() % 100, tries = 0; tries < 20; ++n, ++tries) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
            name_ = ":" + std::to_string(n);
            std::vector<std::string> args = {path,         name_,       "-screen", "0",
                                             "320x240x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            if (posix_spawn(&pid_, path, nullptr, nullptr, argv.data(), environ) != 0) return false;
            for (int i = 0; i < 100; ++i) {
                if (Display* d = XOpenDisplay(name_.c_str())) {
                    XCloseDisplay(d);
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            stop();
        }
        return false;
    }
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }
    ~PrivateServer() { stop(); }
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = 0;
    std::string name_;
};

Uint32 oldPixel(int x, int y) {
    return 0xFF000000u | Uint32((x * 7) & 255) << 16 | Uint32((y * 5) & 255) << 8;
}
Uint32 newPixel(int x, int y) {
    return 0xFF000000u | Uint32((x * 3 + y) & 255) << 16 | 0x80u << 8 | Uint32(y & 255);
}

void fill(SDL_Surface* s, Uint32 (*pixel)(int, int)) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
}

bool inside(const std::vector<SDL_Rect>& rects, int x, int y) {
    for (const auto& r : rects)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

}  // namespace

TEST(X11Present, TheRectanglesGivenReachTheWindowAndNothingElse) {
    PrivateServer server;
    if (!server.start()) GTEST_SKIP() << "no Xvfb here";
    setenv("DISPLAY", server.name().c_str(), 1);
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    const int w = 200, h = 150;
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, w, h, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    fill(surface, oldPixel);
    ASSERT_EQ(SDL_UpdateWindowSurface(window), 0);

    auto present = eng::sdl::X11Present::open(window);
    ASSERT_NE(present, nullptr);
    // Side by side until a shelf of the segment is full, then on the next shelf; one
    // taller than the segment's 64 rows (sent in bands, waiting on the server between);
    // one reaching past the window's edge, one wholly outside.
    std::vector<SDL_Rect> rects = {{30, 10, 120, 30}, {100, 50, 80, 12},  {60, 100, 90, 20},
                                   {5, 3, 20, 140},   {190, 140, 30, 30}, {300, 300, 5, 5}};
    fill(surface, newPixel);
    ASSERT_TRUE(present->present(surface, rects.data(), int(rects.size())));
    // A whole frame is more than the segment holds: SDL's update is left to do it.
    EXPECT_FALSE(present->present(surface, nullptr, 0));

    Display* d = XOpenDisplay(server.name().c_str());
    ASSERT_NE(d, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    XSync(info.info.x11.display, False);
    XImage* shown = nullptr;
    // The puts are flushed, not waited for: the server is given a moment.
    for (int i = 0; i < 40; ++i) {
        if (shown) XDestroyImage(shown);
        shown = XGetImage(d, info.info.x11.window, 0, 0, w, h, AllPlanes, ZPixmap);
        ASSERT_NE(shown, nullptr);
        if ((XGetPixel(shown, 60, 119) & 0xFFFFFF) == (newPixel(60, 119) & 0xFFFFFF)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 want = (inside(rects, x, y) ? newPixel(x, y) : oldPixel(x, y)) & 0xFFFFFF;
            if ((XGetPixel(shown, x, y) & 0xFFFFFF) != want && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                              << (XGetPixel(shown, x, y) & 0xFFFFFF) << ", not " << want;
        }
    EXPECT_EQ(wrong, 0);
    XDestroyImage(shown);
    XCloseDisplay(d);
    present.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();  // SDL_VideoQuit alone keeps its D-Bus connection
}

#else

TEST(X11Present, TheRectanglesGivenReachTheWindowAndNothingElse) {
    GTEST_SKIP() << "built without X11";
}

#endif
