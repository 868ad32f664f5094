/*
 * Plays a layer's opening on its own objects, and its closing on a detached copy, because the
 * layer is already inactive when it closes. Enabling makes the renderers transparent; the first
 * tick records where the children rest, and each tick then derives scale, position and fade from
 * that record until finish() puts the resting values back. Disabling also runs finish() first, so
 * the copy is built from the resting layout. The copy then shrinks and fades by itself and
 * destroys its own root.
 */
#include "framework/PanelTransition.h"

#include "framework/Motion.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MViewCover.h"

using namespace eng;

namespace {
// Fast at first, slow at the end, keeping 0 at 0 and 1 at 1: halfway through the time, 0.5 gives
// 0.75.
float ease(float u) {
    return 1 - (1 - u) * (1 - u);
}

// Whether the object is shown as far as the layer is concerned (the layer itself is not
// asked: it is inactive by the time a closing copy is made).
bool shownUnder(GameObject* o, GameObject* layer) {
    for (; o && o != layer; o = o->parent())
        if (!o->activeSelf()) return false;
    return o == layer;
}

void setAlpha(Renderer* r, float a) {
    r->fade = a;
}
}  // namespace

void PanelTransition::onEnable() {
    opening_ = true;
    ticked_ = false;
    t_ = 0;
    bases_.clear();
    // Nothing of it is drawn until the first tick has laid the opening out.
    for (auto* r : gameObject()->getComponentsInChildren<Renderer>())
        setAlpha(r, 0);
    world().wakeWithin(0);
}

void PanelTransition::update() {
    ticked_ = true;
    if (!opening_) return;
    // Recorded here rather than on enabling, so a child moved between the two keeps its new place.
    // Covers are left out: they fade but never scale.
    if (bases_.empty())
        for (GameObject* ch : gameObject()->children())
            if (!ch->getComponent<MViewCover>())
                bases_.push_back({ch, ch->localPosition, ch->localScale});
    t_ += world().time.unscaledDeltaTime;
    const float length = motion::seconds(duration);
    float u = length > 0 ? std::min(t_ / length, 1.0f) : 1.0f;
    if (u >= 1) {
        finish();
    } else {
        apply(u);
        world().wakeWithin(0);
    }
}

void PanelTransition::apply(float u) {
    // With fromScale 0.9 and u 0.5, k is 1 - 0.1 * 0.25 = 0.975. Under reduced motion it stays 1,
    // leaving only the fade.
    float k = 1 - motion::amount(1 - fromScale) * (1 - ease(u));
    for (const Base& b : bases_)
        if (GameObject* o = b.o.get()) {
            // Scaling the offsets too makes the panel grow as one piece about the layer's origin.
            // Working from the record keeps ticks from compounding.
            o->localPosition = {b.position.x * k, b.position.y * k, b.position.z};
            o->localScale = {b.scale.x * k, b.scale.y * k, b.scale.z};
        }
    for (auto* r : gameObject()->getComponentsInChildren<Renderer>())
        setAlpha(r, ease(u));
}

void PanelTransition::finish() {
    for (const Base& b : bases_)
        if (GameObject* o = b.o.get()) {
            o->localPosition = b.position;
            o->localScale = b.scale;
        }
    bases_.clear();
    // Inactive children are included, so one hidden during the opening is not left half faded when
    // shown later.
    for (auto* r : gameObject()->getComponentsInChildren<Renderer>(true))
        setAlpha(r, 1);
    opening_ = false;
}

void PanelTransition::onDisable() {
    finish();
    // Hidden in the frame it was shown, or going with its scene: nothing to close.
    if (!ticked_ || gameObject()->destroyed()) return;
    ticked_ = false;
    closingCopy();
}

void PanelTransition::closingCopy() {
    World& w = world();
    GameObject* layer = gameObject();
    GameObject* root = w.createObject(layer->name + "_closing");
    GameObject* content = w.createObject("content", root);
    // Placed at the layer's origin, so scaling it shrinks the copies about that point; cover
    // copies hang from the root and keep their size.
    content->setPosition(layer->position());
    auto* closing = root->addComponent<Closing>();
    closing->duration = motion::seconds(duration);
    closing->toScale = 1 - motion::amount(1 - fromScale);
    closing->content = content;
    for (auto* r : layer->getComponentsInChildren<Renderer>(true)) {
        GameObject* o = r->gameObject();
        if (!r->enabled() || !shownUnder(o, layer)) continue;
        bool cover = o->getComponent<MViewCover>() != nullptr;
        GameObject* copy = w.createObject(o->name + "_closing", cover ? root : content);
        // World values, because the copies sit flat under their parent without the original
        // hierarchy.
        copy->setPosition(o->position());
        copy->setRotation(o->rotation());
        copy->localScale = o->lossyScale();
        Renderer* made = nullptr;
        if (auto* s = dynamic_cast<SpriteRenderer*>(r))
            made = copy->addComponent<SpriteRenderer>(*s);
        else if (auto* t = dynamic_cast<TextMesh*>(r))
            made = copy->addComponent<TextMesh>(*t);
        if (!made) continue;
        closing->faded_.push_back({Ref<Component>(made)});
        // The blocker's copy goes on taking the taps.
        if (auto* col = o->getComponent<BoxCollider2D>(); col && cover)
            copy->addComponent<BoxCollider2D>(*col);
    }
}

void PanelTransition::Closing::update() {
    t_ += world().time.unscaledDeltaTime;
    // A zero duration ends the copy on its first tick.
    float u = duration > 0 ? std::min(t_ / duration, 1.0f) : 1.0f;
    if (u >= 1) {
        world().destroy(gameObject());
        return;
    }
    float k = 1 - (1 - toScale) * ease(u);
    if (GameObject* c = content.get()) c->localScale = {k, k, 1};
    for (const Faded& f : faded_)
        if (auto* r = dynamic_cast<Renderer*>(f.renderer.get())) setAlpha(r, 1 - ease(u));
}

void PanelTransition::fields(FieldVisitor& v) {
    v.field("duration", duration);
    v.field("fromScale", fromScale);
}
