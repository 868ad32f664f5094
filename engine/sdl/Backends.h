// Registers the backends of this folder under their names: "desktop" (DesktopBackend)
// and "headless" (HeadlessBackend). Called once at start, before Backend::make.
#pragma once

namespace eng::sdl {

void registerBackends();

}  // namespace eng::sdl
