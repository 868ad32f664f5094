#include "framework/ReadableText.h"

#include <algorithm>
#include <cmath>

#include "data/Localize.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

using namespace eng;

void ReadableText::start() {
    if (auto* m = gameObject()->getComponent<TextMesh>()) baseSize_ = m->fontSize;
    follow();
}

void ReadableText::follow() {
    auto* m = gameObject()->getComponent<TextMesh>();
    if (!m) return;
    m->fontSize = std::max(baseSize_, Localize::leastFontSize(*m));
    GameObject* p = plate.get();
    if (!p) return;
    auto* r = p->getComponent<SpriteRenderer>();
    if (!r || !r->sprite) return;
    // Sized by the backend-free estimate, so every backend lays the HUD out alike.
    Vec2 guess = TextMesh::estimate(m->text, m->fontSize);
    Vec2 units = r->sprite->sizeInUnits();
    Vec3 parent = p->parent() ? p->parent()->lossyScale() : Vec3{1, 1, 1};
    float px = std::abs(parent.x), py = std::abs(parent.y);
    float sx = px * units.x, sy = py * units.y;
    if (sx <= 0 || sy <= 0) return;
    const float em = m->emSize();  // the estimate is in ems
    float w = guess.x * em * px + 2 * pad.x, h = guess.y * em * py + 2 * pad.y;
    // Shown only where the text has outgrown the room the design gave it.
    bool grown = w > least.x || h > least.y;
    r->setEnabled(grown);
    if (grown) p->localScale = {std::max(w, least.x) / sx, std::max(h, least.y) / sy, 1};
}
