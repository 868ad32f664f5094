// Registers the backend of this folder under its name: "null" (NullBackend). Called
// once at start, before Backend::make.
#pragma once

namespace eng::null {

void registerBackends();

}  // namespace eng::null
