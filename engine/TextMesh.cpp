/*
 * Measures text and places its box around the anchor. Sizes come in ems from the backend or,
 * without one, from an estimate. localSize keeps the last measurement and turns it into local
 * units, and bounds builds on that.
 */
#include "engine/TextMesh.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/GameObject.h"
#include "engine/LocalBounds.h"
#include "engine/World.h"

namespace eng {

Vec2 TextMesh::measure(const std::string& text, int fontSize) {
    Backend* b = World::exists() ? World::current().backend() : nullptr;
    return b ? b->measureText(text, fontSize) : estimate(text, fontSize);
}

Vec2 TextMesh::estimate(const std::string& text, int fontSize) {
    float line = 0, widest = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        int len = 1;
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        // Each continuation byte adds six bits: 0xC3 0xA9 becomes (3 << 6) | 0x29 = 0xE9.
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            // A newline at the very end still adds a line to the height.
            ++lines;
            continue;
        }
        line += (cp >= 0x1100) ? 1.0f : 0.55f;
    }
    widest = std::max(widest, line);
    return {widest, lines * 1.2f};
}

Vec2 TextMesh::localSize() const {
    const void* by = World::exists() ? World::current().backend() : nullptr;
    // Measures again only when the text, font size or backend differs from last time. The backend
    // counts because it and the estimate can disagree; its pointer is compared, not used.
    if (!measuredKnown_ || measuredBy_ != by || measuredSize_ != fontSize ||
        measuredText_ != text) {
        measured_ = measure(text, fontSize);
        measuredText_ = text;
        measuredSize_ = fontSize;
        measuredBy_ = by;
        measuredKnown_ = true;
    }
    Vec2 em = measured_;
    // Scale and line spacing are applied on each call, so changing them needs no new measurement.
    return {em.x * emSize(), em.y * emSize() * lineSpacing};
}

Bounds TextMesh::bounds() const {
    Vec2 s = localSize();
    int a = static_cast<int>(anchor);
    float fx = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? 0.5f : 1.0f;
    // Row 0 gives 1, which puts the whole box below the origin; row 2 gives 0 and puts it above.
    float fy = (a / 3 == 0) ? 1.0f : (a / 3 == 1) ? 0.5f : 0.0f;
    float x0 = -fx * s.x, y0 = -fy * s.y;
    return worldBoundsOfLocalRect(*gameObject(), x0, y0, x0 + s.x, y0 + s.y);
}

void TextMesh::fields(FieldVisitor& v) {
    Renderer::fields(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.field("characterSize", characterSize);
    v.field("anchor", anchor);
    v.field("alignment", alignment);
    v.field("color", color);
}

}  // namespace eng
