#include "engine/sdl/X11Present.h"

#ifdef PAIRLINK_X11_PRESENT
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <string>
#endif

namespace eng::sdl {

#ifdef PAIRLINK_X11_PRESENT

struct X11Present::State {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    int completion = 0;  // the event type of the server's "read it"
    XShmSegmentInfo shm{};
    XImage* image = nullptr;
    bool attached = false;
    int pending = 0;      // puts the server may still be reading
    bool broken = false;  // no segment could be had: SDL's update serves
};

namespace {
constexpr int kWaitStepMs = 5, kLongestWaitMs = 200;
// The segment is this many rows of the window's width (a third of a megabyte at 1280): the changed
// rectangles are packed into it side by side, a taller one sent in bands.
constexpr int kRows = 64;
bool attachFailed = false;
int noteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

// Shared memory reaches only a server on this machine.
bool localDisplay(const char* name) {
    if (!name) return false;
    std::string n(name);
    return n.rfind(":", 0) == 0 || n.rfind("unix:", 0) == 0;
}
}  // namespace

std::unique_ptr<X11Present> X11Present::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    const char* name = XDisplayString(info.info.x11.display);
    if (!localDisplay(name)) return nullptr;
    auto s = std::make_unique<State>();
    s->display = XOpenDisplay(name);
    if (!s->display) return nullptr;
    s->window = info.info.x11.window;
    XWindowAttributes attrs{};
    int major = 0, minor = 0;
    Bool pixmaps = False;
    if (!XShmQueryVersion(s->display, &major, &minor, &pixmaps) ||
        !XGetWindowAttributes(s->display, s->window, &attrs) || attrs.depth < 24) {
        XCloseDisplay(s->display);
        return nullptr;
    }
    s->visual = attrs.visual;
    s->depth = attrs.depth;
    s->completion = XShmGetEventBase(s->display) + ShmCompletion;
    s->gc = XCreateGC(s->display, s->window, 0, nullptr);
    return std::unique_ptr<X11Present>(new X11Present(std::move(s)));
}

X11Present::X11Present(std::unique_ptr<State> state) : s_(std::move(state)) {}

X11Present::~X11Present() {
    release();
    if (s_->gc) XFreeGC(s_->display, s_->gc);
    XCloseDisplay(s_->display);
}

void X11Present::awaitRead() {
    XEvent e;
    // Only this connection's own puts send events to it. A put the server refused sends
    // none: after a short wait the pixels are taken as free.
    for (int waited = 0; s_->pending > 0 && waited < kLongestWaitMs; waited += kWaitStepMs) {
        while (s_->pending > 0 && XPending(s_->display) > 0) {
            XNextEvent(s_->display, &e);
            if (e.type == s_->completion) --s_->pending;
        }
        if (s_->pending == 0) break;
        pollfd fd{ConnectionNumber(s_->display), POLLIN, 0};
        poll(&fd, 1, kWaitStepMs);
    }
    s_->pending = 0;
}

void X11Present::release() {
    awaitRead();
    if (s_->attached) {
        XShmDetach(s_->display, &s_->shm);
        XSync(s_->display, False);
        s_->attached = false;
    }
    if (s_->image) {
        s_->image->data = nullptr;  // the segment's, not Xlib's to free
        XDestroyImage(s_->image);
        s_->image = nullptr;
    }
    if (s_->shm.shmaddr) {
        shmdt(s_->shm.shmaddr);
        s_->shm.shmaddr = nullptr;
    }
}

bool X11Present::resize(int w, int h) {
    release();
    XImage* image = XShmCreateImage(s_->display, s_->visual, unsigned(s_->depth), ZPixmap, nullptr,
                                    &s_->shm, unsigned(w), unsigned(h));
    if (!image) return false;
    s_->image = image;
    if (image->bits_per_pixel != 32) {
        release();
        return false;
    }
    int id = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
    if (id < 0) {
        release();
        return false;
    }
    void* at = shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        release();
        return false;
    }
    s_->shm.shmid = id;
    s_->shm.shmaddr = static_cast<char*>(at);
    s_->shm.readOnly = False;
    image->data = s_->shm.shmaddr;
    // A refused attach is an X error, not a return value: caught here, once a size.
    attachFailed = false;
    XErrorHandler before = XSetErrorHandler(noteAttachError);
    XShmAttach(s_->display, &s_->shm);
    XSync(s_->display, False);
    XSetErrorHandler(before);
    // Marked for removal at once: it goes when both sides have let go, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    s_->attached = !attachFailed;
    if (!s_->attached) {
        release();
        return false;
    }
    return true;
}

bool X11Present::present(const SDL_Surface* surface, const SDL_Rect* rects, int count) {
    if (!surface || surface->format->BytesPerPixel != 4 || !surface->pixels) return false;
    const int w = surface->w, h = surface->h;
    if (s_->broken) return false;
    if (!s_->image || s_->image->width != w)
        if (!resize(w, kRows)) {
            s_->broken = true;  // not tried again each frame
            return false;
        }
    SDL_Rect whole{0, 0, w, h};
    if (count <= 0) {
        rects = &whole;
        count = 1;
    }
    // More than the segment holds would wait on the server band by band: SDL's one
    // update with its one round trip is quicker for that (a whole frame, now and then).
    long area = 0;
    for (int i = 0; i < count; ++i)
        area += long(rects[i].w) * rects[i].h;
    if (area > long(w) * kRows) return false;
    // The server may still be reading the last frame's pixels.
    awaitRead();
    XImage* image = s_->image;
    const auto* from = static_cast<const unsigned char*>(surface->pixels);
    int shelfX = 0, shelfY = 0, shelfH = 0;  // where the next band goes in the segment
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &whole, &r)) continue;
        for (int y0 = r.y; y0 < r.y + r.h;) {
            const int bandH = std::min(r.y + r.h - y0, kRows);
            if (shelfX + r.w > w) {
                shelfY += shelfH;
                shelfX = shelfH = 0;
            }
            if (shelfY + bandH > kRows) {
                // Full: the server reads what is there before it is written over.
                XFlush(s_->display);
                awaitRead();
                shelfX = shelfY = shelfH = 0;
            }
            for (int y = 0; y < bandH; ++y)
                std::memcpy(image->data + size_t(shelfY + y) * size_t(image->bytes_per_line) +
                                size_t(shelfX) * 4,
                            from + size_t(y0 + y) * size_t(surface->pitch) + size_t(r.x) * 4,
                            size_t(r.w) * 4);
            XShmPutImage(s_->display, s_->window, s_->gc, image, shelfX, shelfY, r.x, y0,
                         unsigned(r.w), unsigned(bandH), True);
            ++s_->pending;
            shelfX += r.w;
            shelfH = std::max(shelfH, bandH);
            y0 += bandH;
        }
    }
    XFlush(s_->display);
    return true;
}

#else

struct X11Present::State {};
std::unique_ptr<X11Present> X11Present::open(SDL_Window*) {
    return nullptr;
}
X11Present::X11Present(std::unique_ptr<State> state) : s_(std::move(state)) {}
X11Present::~X11Present() = default;
bool X11Present::present(const SDL_Surface*, const SDL_Rect*, int) {
    return false;
}
bool X11Present::resize(int, int) {
    return false;
}
void X11Present::release() {}
void X11Present::awaitRead() {}

#endif

}  // namespace eng::sdl
