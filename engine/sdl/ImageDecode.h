// Decoding of image bytes whose header has been read (engine/base/ImageHeader): only
// the decoder of that format runs, so the size checked is the size decoded. And the
// scaling down of a decoded image to the size it is drawn at.
#pragma once
#include <SDL.h>

#include <string_view>

#include "engine/base/ImageHeader.h"

namespace eng::sdl {

// A new surface, or null (SDL's error set) when the bytes do not decode as that format.
SDL_Surface* decodeImage(std::string_view bytes, ImageFormat format);
// The image no larger than w x h on either side, in halving steps that keep it smooth;
// takes s and returns it, or a smaller copy and frees s. Null when out of memory.
SDL_Surface* shrinkTo(SDL_Surface* s, int w, int h);

}  // namespace eng::sdl
