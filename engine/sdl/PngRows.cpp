/*
 * Decodes a PNG held in memory into RGBA bytes through libpng, one row per call, when
 * PAIRLINK_PNG_ROWS is defined; without it the same functions just report failure. A successful
 * open comes first, next then hands out rows from the top, and finish reads whatever is left so
 * that damage near the end is noticed too. The input is viewed, not copied, so it must outlive the
 * decoding.
 */
#include "engine/sdl/PngRows.h"

#ifdef PAIRLINK_PNG_ROWS
#include <png.h>

#include <csetjmp>
#include <cstring>
#endif

namespace eng::sdl {

#ifdef PAIRLINK_PNG_ROWS

struct PngRows::Png {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view bytes;
    size_t at = 0;
    ~Png() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

namespace {
void readBytes(png_structp png, png_bytep out, size_t n) {
    auto* p = static_cast<PngRows::Png*>(png_get_io_ptr(png));
    // Subtracting cannot wrap, as at never passes the size: with 100 bytes and at 90, asking for
    // 12 fails.
    if (n > p->bytes.size() - p->at) png_error(png, "the file ends early");
    std::memcpy(out, p->bytes.data() + p->at, n);
    p->at += n;
}
// A damaged file is told by the caller (the whole decode says why); libpng's own
// reports would go to standard error.
[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignore(png_structp, png_const_charp) {}
}  // namespace

// Defined here, where Png is a complete type its owning pointer can delete.
PngRows::PngRows() = default;
PngRows::~PngRows() = default;

bool pngRowsAvailable() {
    return true;
}

// libpng reports errors by longjmp to the setjmp of the call that met them; nothing
// between them has a destructor to skip.
bool PngRows::open(std::string_view bytes) {
    // Dropped first, so after a failed open next and finish return false.
    png_.reset();
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8))
        return false;
    auto p = std::make_unique<Png>();
    p->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    if (!p->png) return false;
    p->info = png_create_info_struct(p->png);
    if (!p->info) return false;
    p->bytes = bytes;
    // The raw pointer stays good after the move into png_, since the Png itself stays put on the
    // heap.
    png_set_read_fn(p->png, p.get(), readBytes);
    if (setjmp(png_jmpbuf(p->png))) return false;
    png_read_info(p->png, p->info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(p->png, p->info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    bool plain = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                 (type == PNG_COLOR_TYPE_RGBA ||
                  (type == PNG_COLOR_TYPE_RGB && !png_get_valid(p->png, p->info, PNG_INFO_tRNS)));
    // The width limit keeps four bytes a pixel within an int.
    if (!plain || w == 0 || h == 0 || w > 0x7fffffff / 4 || h > 0x7fffffff) return false;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(p->png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(p->png, p->info);
    // Checked after the update, which counts the filler: 10 RGB pixels become 40 bytes, not 30.
    if (png_get_rowbytes(p->png, p->info) != size_t(w) * 4) return false;
    width_ = int(w);
    height_ = int(h);
    read_ = 0;
    png_ = std::move(p);
    return true;
}

bool PngRows::next(uint8_t* rgba) {
    if (!png_ || read_ >= height_) return false;
    // Set again in each call, because a jump into a function that has returned is undefined.
    if (setjmp(png_jmpbuf(png_->png))) return false;
    png_read_row(png_->png, rgba, nullptr);
    ++read_;
    return true;
}

bool PngRows::finish() {
    if (!png_) return false;
    // The end can only be read once every row has been; skipped rows go to a scratch buffer.
    if (read_ < height_) {
        std::unique_ptr<uint8_t[]> row(new uint8_t[size_t(width_) * 4]);
        while (read_ < height_)
            if (!next(row.get())) return false;
    }
    if (setjmp(png_jmpbuf(png_->png))) return false;
    png_read_end(png_->png, png_->info);
    return true;
}

#else

struct PngRows::Png {};
PngRows::PngRows() = default;
PngRows::~PngRows() = default;
bool pngRowsAvailable() {
    return false;
}
bool PngRows::open(std::string_view) {
    return false;
}
bool PngRows::next(uint8_t*) {
    return false;
}
bool PngRows::finish() {
    return false;
}

#endif

}  // namespace eng::sdl
