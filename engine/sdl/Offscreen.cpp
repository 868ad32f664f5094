/*
 * Renders a world into an ARGB8888 surface in memory and writes that surface out as a PNG. The
 * constructor builds surface, renderer and painter in that order, and the painter exists only if
 * the first two succeeded, which is what ok() tests. draw() fills the surface that savePNG() and
 * pixel() then read. screenshot() runs the whole path once on a temporary target, and the PNG is
 * encoded in memory before its file is opened.
 */
#include "engine/sdl/Offscreen.h"

#include "engine/sdl/GuiPainter.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Backend.h"
#include "engine/World.h"

namespace eng::sdl {

Offscreen::Offscreen(int width, int height, FontLibrary& fonts) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        error_ = "bad size " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers a failed surface too, since renderer_ then stays null; the destructor frees whatever
    // was made.
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, fonts);
    painter_->retain(surface_->format->format);  // the surface keeps its pixels
}

Offscreen::~Offscreen() {
    painter_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(World& world) {
    if (!ok()) return;
    painter_->draw(world);
    SDL_RenderFlush(renderer_);  // the software renderer batches until asked
}

namespace {
// An SDL stream that appends what is written to a string.
SDL_RWops* intoString(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream only points at the string, which must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* r) {
        return Sint64(static_cast<std::string*>(r->hidden.unknown.data1)->size());
    };
    // Offset and origin are ignored: the position is always the end, as writes only append.
    rw->seek = [](SDL_RWops* r, Sint64, int) { return r->size(r); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t(0); };
    // Returns the count of items, not bytes, as SDL expects.
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) {
        static_cast<std::string*>(r->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* r) {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

// Every byte to the file, each failure (a full disk, a file that takes no writes) named:
// SDL's own file stream lets a failed write pass as a saved picture.
bool writeWhole(const std::string& file, const std::string& bytes, std::string& error) {
    // An existing file is emptied here, so a later failure leaves it cut short.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    auto fail = [&](const char* doing) {
        error = std::string("cannot ") + doing + " " + file + ": " + std::strerror(errno);
        return false;
    };
    if (fd < 0) return fail("open");
    // A write may take only part: if 600 of 1000 bytes go, the next pass starts at 600 with 400
    // left.
    for (size_t at = 0; at < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = EIO;
            // Called before close(), which could overwrite errno.
            fail("write");
            ::close(fd);
            return false;
        }
        at += size_t(n);
    }
    if (::close(fd) != 0) return fail("finish writing");
    return true;
}
}  // namespace

bool Offscreen::savePNG(const std::string& file, std::string& error) const {
    if (!ok()) {
        error = error_;
        return false;
    }
    std::string png;
    SDL_RWops* rw = intoString(png);
    // The final 1 makes SDL_image close the stream, so it is not freed here.
    if (!rw || IMG_SavePNG_RW(surface_, rw, 1) != 0 || png.empty()) {
        error = "cannot make the PNG for " + file + ": " + IMG_GetError();
        return false;
    }
    return writeWhole(file, png, error);
}

SDL_Color Offscreen::pixel(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return c;
    // Surface rows run from the top: at height 100, y 0 reads row 99.
    int row = height_ - 1 - y;
    auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    Uint32 v;
    SDL_memcpy(&v, p, 4);
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool screenshot(World& world, const std::string& file, std::string& error,
                const std::vector<Overlay>& overlays) {
    // Widened before multiplying: 65536 x 65536 would overflow an int. Zero or negative sides are
    // left to the constructor to refuse.
    const long long pixels = (long long)world.screenWidth * world.screenHeight;
    if (pixels > Backend::kMaxScreenshotPixels) {
        error = "a screen of " + std::to_string(world.screenWidth) + " x " +
                std::to_string(world.screenHeight) + " pixels is more than the " +
                std::to_string(Backend::kMaxScreenshotPixels) + " a screenshot may hold";
        return false;
    }
    Offscreen target(world.screenWidth, world.screenHeight);
    if (!target.ok()) {
        error = target.error();
        return false;
    }
    // Set before draw(), which runs the overlays after the world's own commands.
    target.painter().overlays = overlays;
    installGui(target.painter());
    target.draw(world);
    return target.savePNG(file, error);
}

}  // namespace eng::sdl
