/*
 * Hands Backend a factory under "null" that builds a new NullBackend each call.
 */
#include "engine/null/Backends.h"

#include <memory>

#include "engine/null/NullBackend.h"

namespace eng::null {

void registerBackends() {
    Backend::add("null", [] { return std::make_unique<NullBackend>(); });
}

}  // namespace eng::null
