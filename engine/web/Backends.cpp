/*
 * Gives Backend a factory under "web" that builds a new WebBackend per call.
 */
#include "engine/web/Backends.h"

#include <memory>

#include "engine/web/WebBackend.h"

namespace eng::web {

void registerBackends() {
    Backend::add("web", [] { return std::make_unique<WebBackend>(); });
}

}  // namespace eng::web
