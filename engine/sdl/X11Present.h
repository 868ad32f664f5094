// Puts a window surface's changed rectangles on an X11 window through shared memory,
// on an X connection of its own, without the round trip SDL's surface update waits for
// on every frame (its XSync): the server's note that it has read the shared pixels
// comes back as an event, and is waited for only before those pixels are written again,
// by then long arrived. The segment is a band of rows, not a second copy of the window.
// Only for a local X server with MIT-SHM and a 32-bit visual;
// elsewhere open() gives null and SDL's own update serves.
#pragma once
#include <SDL.h>

#include <memory>

namespace eng::sdl {

class X11Present {
  public:
    // Null where this window cannot be presented so (not X11, a remote display, no
    // MIT-SHM).
    static std::unique_ptr<X11Present> open(SDL_Window* window);
    ~X11Present();
    X11Present(const X11Present&) = delete;
    X11Present& operator=(const X11Present&) = delete;

    // Copies these rectangles of the surface (the window's pixels, of its size) to the
    // screen; none means the whole surface. False when it could not, or when more than
    // fits in the segment changed: the caller then uses SDL's update for this frame.
    bool present(const SDL_Surface* surface, const SDL_Rect* rects, int count);

  private:
    struct State;
    explicit X11Present(std::unique_ptr<State> state);
    bool resize(int w, int h);
    void release();
    void awaitRead();
    std::unique_ptr<State> s_;
};

}  // namespace eng::sdl
