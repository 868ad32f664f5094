/*
 * Each update works out which icon should be lit, from the toggled tile, the right button and a
 * held press, and repaints only when that differs from the one lit now. The board is scanned once
 * when a light starts, and the tiles painted are remembered so that exactly those are cleared
 * later. The selection is noted while nothing is pressed, which lets a long press undo the
 * selection its own press made.
 */
#include "board/KindLight.h"

#include <algorithm>

#include <cmath>

#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "framework/VLab.h"

using namespace eng;

namespace {
// The warm tint of a lit tile; alpha (a selection's dimming) is kept.
constexpr int kLitRed = 255, kLitGreen = 214, kLitBlue = 96;
}  // namespace

GameObject* KindLight::tileAt(Vec2 screen) const {
    World& w = world();
    Camera* cam = Camera::main();
    if (!cam || w.input.isOverCanvas(screen)) return nullptr;
    Vec3 p = cam->screenToWorld({screen.x, screen.y, 0});
    BoxCollider2D* col = w.colliderAt({p.x, p.y});
    if (!col) return nullptr;
    GL* g = col->gameObject()->getComponent<GL>();
    return g && g->active_on ? col->gameObject() : nullptr;
}

bool KindLight::toggle(GameObject* tile) {
    std::vector<KindLight*> all = World::current().findAll<KindLight>();
    if (all.empty() || !tile) return false;
    KindLight* k = all.front();
    if (k->toggled_) {
        k->toggled_.reset();
        return false;
    }
    k->toggled_ = tile;
    // Nothing is painted here: update() does it, so a frame is asked for at once.
    World::current().wakeWithin(0);
    return true;
}

void KindLight::update() {
    World& w = world();
    Input& in = w.input;
    Game* g = Game::instance.get();
    if (!g) return;
    int want = 0;
    // The toggle lasts while its tile stays selected; a new or dropped selection ends it.
    if (toggled_ && Game::CLICK_1.get() != toggled_.get()) toggled_.reset();
    if (GameObject* t = toggled_.get()) want = t->getComponent<GL>()->icon;
    if (in.secondaryPressed()) {
        if (GameObject* t = tileAt(in.secondaryPoint())) want = t->getComponent<GL>()->icon;
        if (kind && !want) want = kind;  // held on: stays lit wherever it is
    }
    if (in.pointerPressed()) {
        if (!held_) {
            held_ = true;
            heldSince_ = w.time.realtime;
            heldAt_ = in.pointer();
        }
        // With the start so far ahead, the elapsed time is hugely negative and this press cannot
        // become a hold, even if the pointer comes back.
        if (!in.stillFrom(heldAt_, in.pointer())) heldSince_ = 1e300;  // a drag, not a hold
        // A still press brings no new input, so a frame is booked: 0.2 s into the press it is due
        // within 0.3 s.
        if (!kind && heldSince_ < 1e300)
            w.wakeWithin(std::max(0.0, kLongPress - (w.time.realtime - heldSince_)));
        // Once lit, the kind holds until release, even if the pointer slides off the tile.
        if (kind && !in.secondaryPressed()) want = kind;
        if (!kind && w.time.realtime - heldSince_ >= kLongPress)
            if (GameObject* t = tileAt(heldAt_)) {
                want = t->getComponent<GL>()->icon;
                // The press itself selected or deselected a tile: that is put back.
                GameObject* now = Game::CLICK_1.get();
                if (now != selectedBefore_.get()) {
                    if (Game* g = Game::instance.get()) g->notePutBack(now, selectedBefore_.get());
                    if (now) VLab::VcolorSprite(now, VLab::kKeep, VLab::kKeep, VLab::kKeep, 255);
                    Game::CLICK_1 = selectedBefore_;
                    if (GameObject* b = selectedBefore_.get())
                        VLab::VcolorSprite(b, VLab::kKeep, VLab::kKeep, VLab::kKeep, 180);
                }
            }
    } else {
        held_ = false;
        selectedBefore_ = Game::CLICK_1;  // before the next press reaches the board
    }
    if (want != kind) {
        // dark() comes first: it empties lit_ and zeroes kind, which light() then fills again.
        dark();
        if (want) light(want);
    }
}

void KindLight::light(int icon) {
    Game* g = Game::instance.get();
    kind = icon;
    for (int i = 0; i < g->m_ob.rows(); ++i)
        for (int j = 0; j < g->m_ob.cols(); ++j) {
            GameObject* o = g->m_ob(i, j).get();
            GL* c = o ? o->getComponent<GL>() : nullptr;
            if (!c || !c->active_on || c->icon != icon) continue;
            VLab::VcolorSprite(o, kLitRed, kLitGreen, kLitBlue, VLab::kKeepAlpha);
            lit_.push_back(o);
        }
}

void KindLight::dark() {
    for (auto& r : lit_)
        if (GameObject* o = r.get()) VLab::VcolorSprite(o, 255, 255, 255, VLab::kKeepAlpha);
    lit_.clear();
    kind = 0;
}

void KindLight::fields(FieldVisitor& v) {
    v.field("kind", kind);
}
