/*
 * Joins the behaviour of a star with that of the level button holding a row of them. The button
 * sets `enabled` on its stars, and each star's update() turns that into a visible full star.
 * Whether the star objects themselves are drawn is a separate switch, useStars, applied at the
 * button's start.
 */
#include "engine/Renderer.h"
#include "framework/MApplication.h"
#include "framework/MLevelButton.h"
#include "framework/MStar.h"

using namespace eng;

namespace {
void showRenderer(const Ref<GameObject>& o, bool on) {
    GameObject* g = require(o.get(), "star image");
    require(g->getComponent<Renderer>(), "renderer of " + g->name)->setEnabled(on);
}
}  // namespace

void MStar::start() {
    showRenderer(fullstar, false);
}
void MStar::update() {
    showRenderer(fullstar, enabled);
}
void MStar::fields(FieldVisitor& v) {
    v.field("enabled", enabled);
    v.field("fullstar", fullstar);
}

void MLevelButton::start() {
    MButton::start();
    showStar();
}

void MLevelButton::showStar() {
    bool on = MApplication::instance().useStars;
    // Each slot must be filled, even when stars are switched off: an empty one raises the error.
    for (auto& s : stars) {
        MStar* star = require(s.get(), "star of " + gameObject()->name);
        require(star->gameObject()->getComponent<Renderer>(), "star renderer")->setEnabled(on);
    }
}

void MLevelButton::SetStars(int max) {
    // Stops at the smaller of max and the number of slots, and never clears a star earned before.
    for (int i = 0; i < max && i < int(stars.size()); ++i)
        require(stars[size_t(i)].get(), "star")->enabled = true;
}

void MLevelButton::fields(FieldVisitor& v) {
    MButton::fields(v);
    v.field("stars", stars);
    v.field("collider", collider);
}
