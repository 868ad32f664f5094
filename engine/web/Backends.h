// Registers the backend of this folder: "web" (WebBackend). Called once at start,
// before Backend::make.
#pragma once

namespace eng::web {

void registerBackends();

}  // namespace eng::web
