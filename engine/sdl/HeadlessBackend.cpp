/*
 * Hands screenshots to an offscreen target and text measuring to the shared font library, so
 * neither needs a window.
 */
#include "engine/sdl/HeadlessBackend.h"

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Offscreen.h"

namespace eng::sdl {

bool HeadlessBackend::open(World&, const WindowOptions&, std::string&) {
    return true;
}

bool HeadlessBackend::screenshot(World& world, const std::string& file, std::string& error) {
    // Without the qualifier the name would find this method, which hides the free function.
    return sdl::screenshot(world, file, error);
}

Vec2 HeadlessBackend::measureText(const std::string& text, int fontSize) {
    return FontLibrary::shared().measure(text, fontSize);
}

}  // namespace eng::sdl
