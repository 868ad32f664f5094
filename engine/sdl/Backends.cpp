/*
 * Passes Backend::add a name and a factory for two backends; each factory call constructs a new
 * object.
 */
#include "engine/sdl/Backends.h"

#include <memory>

#include "engine/sdl/DesktopBackend.h"
#include "engine/sdl/HeadlessBackend.h"

namespace eng::sdl {

void registerBackends() {
    Backend::add("desktop", [] { return std::make_unique<DesktopBackend>(); });
    Backend::add("headless", [] { return std::make_unique<HeadlessBackend>(); });
}

}  // namespace eng::sdl
