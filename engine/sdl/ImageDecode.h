// Decoding of image bytes whose header has been read (engine/base/ImageHeader): only
// the decoder of that format runs, so the size checked is the size decoded. And the
// scaling down of a decoded image to the size it is drawn at, and to half its size.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "engine/base/ImageHeader.h"

namespace eng::sdl {

// A new surface, or null (SDL's error set) when the bytes do not decode as that format.
SDL_Surface* decodeImage(std::string_view bytes, ImageFormat format);
// The image no larger than w x h on either side, in halving steps that keep it smooth;
// takes s and returns it, or a smaller copy and frees s. Null when out of memory.
SDL_Surface* shrinkTo(SDL_Surface* s, int w, int h);

// One row of an image's half-size copy (max(1, width / 2) RGBA pixels) from two rows
// of width RGBA pixels: each pixel a 2 x 2 box weighted by alpha, so transparent pixels
// do not darken edges. An odd last column is left out, as an odd last row is.
void halveRows(const uint8_t* top, const uint8_t* bottom, int width, uint8_t* out);
// A new RGBA32 surface of the image at half size (halveRows down the rows), or null.
SDL_Surface* halveImage(SDL_Surface* s);

}  // namespace eng::sdl
