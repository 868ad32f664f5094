/*
 * Opening succeeds and leaves its arguments alone, a screenshot fails with kNoPixels as the error,
 * and TextMesh::estimate measures text without a font.
 */
#include "engine/null/NullBackend.h"

#include "engine/TextMesh.h"

namespace eng::null {

bool NullBackend::open(World&, const WindowOptions&, std::string&) {
    return true;
}

bool NullBackend::screenshot(World&, const std::string&, std::string& error) {
    error = kNoPixels;
    return false;
}

Vec2 NullBackend::measureText(const std::string& text, int fontSize) {
    return TextMesh::estimate(text, fontSize);
}

}  // namespace eng::null
