/*
 * Lets the player give each action another key. A pressed plate puts its action in waiting_ and
 * asks the input for the next key; update() then collects that key, stores it through the player's
 * choices and redraws the plates. waiting_ and the input's own waiting are started and stopped
 * together, so that a later key press is not taken for a choice.
 */
#include "screens/KeysPanel.h"

#include "audio/MSound.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/World.h"
#include "framework/ButtonFocus.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"

using namespace eng;

std::string KeysPanel::plateName(Key action) {
    return std::string("B_key_") + KeyMap::actionName(action);
}

void KeysPanel::InitGui() {
    for (Key a : KeyMap::kActions)
        getButton(plateName(a))->onClick = [this, a](MButton*) {
            getSound("Click")->play();
            // Pressing another plate while one waits just moves the wait: show() gives the first
            // its key name back.
            waiting_ = a;
            world().keys.awaitKey();
            show();
        };
    getButton("B_keys_default")->onClick = [this](MButton*) {
        getSound("Click")->play();
        choices::resetKeys(world());
        show();
    };
    getButton("B_back_K")->onClick = [this](MButton*) {
        getSound("Click")->play();
        close();
    };
    show();
}

void KeysPanel::show() {
    Localize& tr = Localize::instance();
    for (Key a : KeyMap::kActions)
        tr.Fit(getLabel(plateName(a) + "_value"),
               waiting_ == a ? LocalizationText::GetText("Press a key") : world().keys.keyOf(a));
}

void KeysPanel::open() {
    if (GameObject* from = fromLayer.get()) from->setActive(false);
    require(keysLayer.get(), "keysLayer")->setActive(true);
    // Before the start there is nothing to refresh; InitGui() ends with the same call.
    if (started()) show();
}

void KeysPanel::close() {
    waiting_.reset();
    world().keys.stopAwaiting();
    require(keysLayer.get(), "keysLayer")->setActive(false);
    if (GameObject* from = fromLayer.get()) {
        from->setActive(true);
        // Looked up only after the layer is active again, since a hidden button would not be
        // found. Keyboard focus returns to the button that leads here.
        if (GameObject* b = world().find("B_keys"))
            for (auto* f : world().findAll<ButtonFocus>())
                if (f->active) f->focused = b;
    }
}

// The panel can also go away without close(), and a wait left running would swallow the next key.
void KeysPanel::onDisable() {
    waiting_.reset();
    world().keys.stopAwaiting();
}

void KeysPanel::update() {
    World& w = world();
    if (waiting_) {
        if (auto key = w.keys.takeCaptured()) {
            choices::chooseKey(w, *waiting_, *key);
            waiting_.reset();
            show();
        } else if (!w.keys.awaiting()) {  // Escape: as it was
            // The wait ended without a key, so the binding stays and only the prompt is replaced.
            waiting_.reset();
            show();
        }
        // Leaves before the Escape check below, so the press that cancels a choice does not also
        // close the panel in the same frame.
        return;
    }
    if (w.input.takeEscape()) close();
}

void KeysPanel::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("keysLayer", keysLayer);
    v.field("fromLayer", fromLayer);
}
