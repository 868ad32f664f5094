/*
 * Runs the accessibility panel: it wires the rows, shows the stored choices and swaps the panel
 * with the one it was opened from. Each click changes a choice through the choices functions and
 * then redraws from what they report, so the panel keeps no copy of its own. High contrast instead
 * reloads the scene, and the static `reopen` and `refocus` carry the request across to the Opener
 * or Reopener of the new scene. Two further functions record and restore the open panels over a
 * rebuild for a new window size.
 */
#include "screens/AccessPanel.h"

#include <algorithm>

#include "audio/MSound.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/World.h"
#include "framework/ButtonFocus.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/PanelRefit.h"
#include "framework/SettingsState.h"
#include "screens/KeysPanel.h"

using namespace eng;

namespace {
// The mark is a child named after its button without the leading "B_": "B_contrast" has
// "contrast_mark". A button name without a two-character prefix would look for the wrong child.
void mark(MScene& s, const char* button, bool on) {
    GameObject* b = s.getButton(button)->gameObject();
    require(b->child(std::string(button + 2) + "_mark"), button, " mark")->setActive(on);
}
}  // namespace

void AccessPanel::InitGui() {
    // Box and label share one handler. It flips the choice before it redraws, so the marks show
    // the new value.
    auto check = [this](const char* name, auto flip) {
        auto tick = [this, flip](MButton*) {
            getSound("Click")->play();
            flip();
            if (isOpen()) show();
        };
        getButton(name)->onClick = tick;
        getButton(std::string(name) + "_label")->onClick = tick;
    };
    check("B_contrast", [this] {
        choices::chooseHighContrast(world(), !choices::highContrast(world()));
        // The theme is laid on as a screen is built: build this one again, the panel open.
        reopen = true;
        refocus = "B_contrast";
        // Over a game the Reopener brings the pause back, so only the settings need their own
        // request. Their focus name is cleared to leave the focus to this panel.
        if (!holdsClock) {  // the settings under it
            SettingsState::reopen = true;
            SettingsState::refocus.clear();
        }
        // The load comes last: the static requests must be in place before the new scene's openers
        // start.
        world().loadScene(world().sceneName());
    });
    check("B_motion",
          [this] { choices::chooseReduceMotion(world(), !choices::reduceMotion(world())); });
    check("B_hold", [this] { choices::chooseHoldToggle(world(), !choices::holdToggle(world())); });
    getButton("B_pace")->onClick = [this](MButton*) {
        getSound("Click")->play();
        const auto& paces = choices::kClockPaces;
        auto at = std::find(paces.begin(), paces.end(), choices::clockPacePercent(world().store()));
        // Steps to the next pace and wraps round: with 100, 150 and 200, 150 at index 1 gives
        // index 2, and 200 gives 3 % 3 = 0, so 100. A stored value not in the list goes to the
        // first.
        size_t next = at == paces.end() ? 0 : size_t(at - paces.begin() + 1) % paces.size();
        choices::chooseClockPace(world(), paces[next]);
        show();
    };
    getButton("B_back_A")->onClick = [this](MButton*) {
        getSound("Click")->play();
        close();
    };
    show();
}

void AccessPanel::show() {
    World& w = world();
    mark(*this, "B_contrast", choices::highContrast(w));
    mark(*this, "B_motion", choices::reduceMotion(w));
    mark(*this, "B_hold", choices::holdToggle(w));
    Localize::instance().Fit(getLabel("B_pace_value"),
                             std::to_string(choices::clockPacePercent(w.store())) + " %");
}

bool AccessPanel::isOpen() const {
    GameObject* l = accessLayer.get();
    return l && l->activeSelf();
}

void AccessPanel::open() {
    // In a game the clock stays as the pause left it, though the pause hides.
    World& w = world();
    GameObject* from = fromLayer.get();
    if (from && holdsClock && !from->activeSelf()) from->setActive(true);  // built again
    // Read after the pause has been shown again and before it is hidden, since showing or hiding
    // it may change the time scale. The value is put back below.
    const float scale = w.time.timeScale;
    if (from) from->setActive(false);
    w.time.timeScale = scale;
    require(accessLayer.get(), "accessLayer")->setActive(true);
    // Before the start there is nothing to redraw yet; InitGui ends with show() itself.
    if (started()) show();
}

void AccessPanel::close() {
    require(accessLayer.get(), "accessLayer")->setActive(false);
    if (GameObject* from = fromLayer.get()) {
        from->setActive(true);
        // The button lies on the panel just shown again, so it is looked up only after that.
        focus("B_access");
    }
}

void AccessPanel::focus(const std::string& name) {
    GameObject* b = world().find(name);
    if (!b) return;
    for (auto* f : world().findAll<ButtonFocus>())
        if (f->active) f->focused = b;
}

void AccessPanel::update() {
    // The open test comes first, so a closed panel does not take the Escape press from others.
    if (isOpen() && world().input.takeEscape()) close();
}

void AccessPanel::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("accessLayer", accessLayer);
    v.field("fromLayer", fromLayer);
    v.field("holdsClock", holdsClock);
}

void AccessPanel::Opener::start() {
    AccessPanel* p = require(panel.get(), "access panel");
    require(gameObject()->getComponent<MButton>(), "access button")->onClick = [p](MButton*) {
        if (GameObject* click = p->world().find("Click"))
            if (auto* s = click->getComponent<MSound>()) s->play();
        p->open();
    };
    // One of the two openers acts for a given panel: this one without a held clock, the Reopener
    // with it.
    if (!p->holdsClock) openAgain(p);
}

void AccessPanel::Reopener::start() {
    AccessPanel* p = require(panel.get(), "access panel");
    if (p->holdsClock) openAgain(p);
}

void AccessPanel::Reopener::fields(FieldVisitor& v) {
    v.field("panel", panel);
}

void AccessPanel::openAgain(AccessPanel* p) {
    if (!reopen) return;
    // Cleared before opening, so the request is served once even if several openers start.
    reopen = false;
    p->open();
    std::string name = std::move(refocus);
    // A moved-from string has no specified content, so it is emptied explicitly.
    refocus.clear();
    World& w = p->world();
    if (GameObject* b = w.find(name))
        for (auto* f : w.findAll<ButtonFocus>()) {
            f->focused = b;
            f->active = true;
        }
}

void AccessPanel::Opener::fields(FieldVisitor& v) {
    v.field("panel", panel);
}

void AccessPanel::keepOpen(World& w, GameObject* settings, PanelRefit::Kept& kept) {
    if (settings && settings->activeSelf() && SettingsState::isSettings)
        kept.open["settingsLayer"] = 1;
    for (auto* p : w.findAll<AccessPanel>(true))
        if (p->isOpen()) kept.open["accessLayer"] = 1;
    for (auto* k : w.findAll<KeysPanel>(true))
        if (GameObject* l = k->keysLayer.get(); l && l->activeSelf()) kept.open["keysLayer"] = 1;
}

// Opens from the bottom up: settings, then this panel, then the keys panel, because each open()
// hides the layer beneath and closing returns to it. A kept keys panel alone is enough to bring
// back all three.
void AccessPanel::reopenAsKept(World& w, GameObject* settings, const PanelRefit::Kept& kept) {
    const bool access = kept.has("accessLayer") || kept.has("keysLayer");
    if (!settings || !(kept.has("settingsLayer") || access)) return;
    PanelRefit::shownAtOnce(settings);
    SettingsState::isSettings = true;
    if (!access) return;
    for (auto* p : w.findAll<AccessPanel>(true)) {
        // A panel opened from another layer, such as a game's pause, is left alone.
        if (p->fromLayer.get() != settings) continue;
        p->open();
        PanelRefit::shownAtOnce(p->accessLayer.get());
        if (!kept.has("keysLayer")) continue;
        for (auto* k : w.findAll<KeysPanel>(true))
            if (k->fromLayer.get() == p->accessLayer.get()) {
                k->open();
                PanelRefit::shownAtOnce(k->keysLayer.get());
            }
    }
}
