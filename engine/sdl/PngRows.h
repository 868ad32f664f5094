// A PNG read a row at a time, so an image can be made into a texture (or its half-size
// copy) without ever holding its whole decoded size. Takes only what SDL_image would
// decode into a plain RGBA or RGB surface (8 bits a channel, no transparent colour,
// not interlaced); anything else is left to decodeImage. Rows come as RGBA, with 255
// for alpha in an RGB image, the bytes SDL_image's libpng gives.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace eng::sdl {

class PngRows {
  public:
    struct Png;  // libpng's state
    PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    // False (and nothing read) when the bytes are not a PNG this reader takes.
    bool open(std::string_view bytes);
    ~PngRows();
    int width() const { return width_; }
    int height() const { return height_; }
    // The next row into width() x 4 bytes; false when the data is damaged.
    bool next(uint8_t* rgba);
    // Reads what rows are left and the end of the file, so a damaged end fails here
    // as it fails SDL_image's whole decode.
    bool finish();

  private:
    std::unique_ptr<Png> png_;
    int width_ = 0, height_ = 0;
    [[maybe_unused]] int read_ = 0;  // rows read (the browser's build reads none)
};

// Whether this build reads PNG rows itself (the browser's decodes through SDL_image).
bool pngRowsAvailable();

}  // namespace eng::sdl
