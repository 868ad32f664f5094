// Icon bytes from the cross-promotion endpoint on any bytes: the GUI's texture takes or
// refuses them by their header, and what it takes is decoded by that format's decoder
// and shrunk to the size it is drawn at, as the backend does. The decoded image must be
// no larger than its header claimed: the pixel cap was checked against the claim.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/base/ImageHeader.h"
#include "engine/gui/Gui.h"
#include "engine/sdl/ImageDecode.h"
#include "tools/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<eng::gui::Texture> t = eng::gui::Texture::fromBytes(bytes, &why);
    if (!t) {
        if (why.empty()) fuzz::fail("refused without a reason");
        return 0;
    }
    if (uint64_t(t->width) * uint64_t(t->height) > eng::gui::Texture::kMaxPixels)
        fuzz::fail("took more pixels than the cap");
    auto header = eng::readImageHeader(bytes);
    if (!header) fuzz::fail("took bytes without a header");
    SDL_Surface* s = eng::sdl::decodeImage(*t->bytes, header->format);
    if (!s) return 0;  // damaged after the header: the backend logs it and draws nothing
    if (s->w > header->width || s->h > header->height)
        fuzz::fail(std::string(eng::formatName(header->format)) + " header says " +
                   std::to_string(header->width) + " x " + std::to_string(header->height) +
                   ", decoded " + std::to_string(s->w) + " x " + std::to_string(s->h));
    s = eng::sdl::shrinkTo(s, 48, 40);
    if (s && (s->w > 48 || s->h > 40)) fuzz::fail("shrunk larger than asked");
    SDL_FreeSurface(s);
    return 0;
}
