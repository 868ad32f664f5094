/*
 * Does its setup in start(), which removes the component at once if consent is stored or the
 * template is unusable. Otherwise two listeners carry the flow on: the toggle shows or hides the
 * button, and the button ends the dialog. The component must live until then, as it holds the
 * saved time scale.
 */
#include "services/PolicyAccept.h"

#include "data/Keys.h"
#include "engine/World.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {
template <class T>
T* firstIn(GameObject* root) {
    auto all = root->getComponentsInChildren<T>(true);
    return all.empty() ? nullptr : all.front();
}
}  // namespace

void PolicyAccept::start() {
    World& w = world();
    // The key's presence decides, whatever its value.
    if (w.store().hasKey(Keys::policy_accept)) {
        w.destroyComponent(this);
        return;
    }
    // Check the template before freezing the game: a broken dialog must not leave it
    // frozen with nothing to confirm.
    GameObject* prefab = policyPrefab.get();
    if (!prefab || !firstIn<UIButton>(prefab) || !firstIn<UIToggle>(prefab)) {
        Log::line("PolicyAccept: the dialog template or its button or toggle is missing");
        w.destroyComponent(this);
        return;
    }
    GameObject* parent = path ? path.get() : gameObject();

    // Saved before the zero is written; otherwise confirming would restore 0 and leave the game
    // frozen.
    timeScaleTemp = w.time.timeScale;
    w.time.timeScale = 0;

    GameObject* copy = w.instantiate(prefab, parent);
    copy->localScale = {1, 1, 1};
    copy->localPosition = {0, 0, 0};
    copy->setActive(true);
    dialog_ = copy;

    yesBtn = firstIn<UIButton>(copy);
    // Hidden at first to match the unticked box.
    yesBtn->gameObject()->setActive(false);
    toggleAccept = firstIn<UIToggle>(copy);
    toggleAccept->setIsOn(false);  // before the listener: nothing reacts to it

    // The listeners hold Refs and check them when called, since the target may be gone by then.
    Ref<UIButton> yes = yesBtn;
    toggleAccept->onValueChanged = [yes](bool on) {
        if (UIButton* b = yes.get()) b->gameObject()->setActive(on);
    };
    Ref<PolicyAccept> self(this);
    yesBtn->onClick = [self] {
        PolicyAccept* p = self.get();
        if (!p) return;
        World& w = p->world();
        w.store().setInt(Keys::policy_accept, 1);
        w.time.timeScale = p->timeScaleTemp;
        if (GameObject* d = p->dialog_.get()) w.destroy(d);
        // Comes last because the steps above still read p's fields.
        w.destroyComponent(p);
    };
}

void PolicyAccept::fields(FieldVisitor& v) {
    v.field("path", path);
    v.field("policyPrefab", policyPrefab);
    v.field("yesBtn", yesBtn);
    v.field("toggleAccept", toggleAccept);
    v.field("timeScaleTemp", timeScaleTemp);
}
