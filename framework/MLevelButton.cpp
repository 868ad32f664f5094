/*
 * Ties a level button to its stars: the application's useStars setting decides whether the star
 * objects are drawn, while SetStars() only marks stars as earned and leaves the picture to
 * MStar::update().
 */
#include "framework/MLevelButton.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "framework/MApplication.h"
#include "framework/MStar.h"

using namespace eng;

void MLevelButton::start() {
    MButton::start();
    showStar();
}

void MLevelButton::showStar() {
    bool on = MApplication::instance().useStars;
    for (auto& s : stars) {
        MStar* star = require(s.get(), "star of ", gameObject()->name);
        require(star->gameObject()->getComponent<Renderer>(), "star renderer")->setEnabled(on);
    }
}

void MLevelButton::SetStars(int max) {
    // With three stars, a max of 2 marks indexes 0 and 1, a max of 5 marks all three, and 0 or
    // less marks none.
    for (int i = 0; i < max && i < int(stars.size()); ++i)
        require(stars[size_t(i)].get(), "star")->enabled = true;
}

void MLevelButton::fields(FieldVisitor& v) {
    MButton::fields(v);
    v.field("stars", stars);
    v.field("collider", collider);
}
