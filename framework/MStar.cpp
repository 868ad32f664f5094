/*
 * Mirrors the earned flag onto the full star's renderer at every update, so other code only needs
 * to set `enabled`.
 */
#include "framework/MStar.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

using namespace eng;

namespace {
void showRenderer(const Ref<GameObject>& o, bool on) {
    GameObject* g = require(o.get(), "star image");
    require(g->getComponent<Renderer>(), "renderer of ", g->name)->setEnabled(on);
}
}  // namespace

void MStar::start() {
    // Hidden even if already earned; the next update() shows it.
    showRenderer(fullstar, false);
}
void MStar::update() {
    showRenderer(fullstar, enabled);
}
void MStar::fields(FieldVisitor& v) {
    v.field("enabled", enabled);
    v.field("fullstar", fullstar);
}
