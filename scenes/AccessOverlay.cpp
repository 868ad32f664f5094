/*
 * Builds two hidden overlays, the accessibility panel and the keys panel, and wires the plates
 * that open them. The public function fills the first panel, then passes its layer and its Keys
 * button to the keys builder, so the chain runs from the caller's layer to the accessibility layer
 * to the keys layer. Each panel component is told its own layer and the one it was opened from.
 */
#include "scenes/AccessOverlay.h"

#include "audio/MSound.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "scenes/Common.h"
#include "screens/AccessPanel.h"
#include "screens/KeysPanel.h"

using namespace eng;

namespace scene {

namespace {

// A plate with its caption on it.
MButton* plateButton(World& w, GameObject* layer, const char* name, const char* text, Vec3 at,
                     Vec2 scale, float width) {
    // `button` takes one scale for both axes, so the plate is made at 1 and stretched after.
    MButton* b = button(w, name, "ui/button_wide", layer, at, 1, kOverlay + 2);
    b->gameObject()->localScale = {scale.x, scale.y, 1};
    LabelStyle caption{26, kInk};
    caption.order = kOverlay + 4;
    caption.maxWidth = width;
    // Skips the two-character start of `name`: "B_keys" gives "L_keys". The caption's parent is
    // the layer, not the button, so the plate's uneven scale doesn't squash it.
    label(w, std::string("L_") + (name + 2), text, layer, {at.x, at.y + 0.02f, 0}, caption);
    return b;
}

// The keys panel, in the accessibility panel's place.
void keysOverlay(World& w, GameObject* accessLayer, MButton* opener) {
    // Has the same sorting order as the accessibility layer, so sorting alone would not put it on
    // top.
    GameObject* layer = overlay(w, "keysLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 0.9f)->localScale = {0.9f, 1.32f, 1};
    LabelStyle head = onPanel(44, 3.6f);
    label(w, "L_keys_title", "Keys", layer, {0, 2.05f, 0}, head);
    const char* names[] = {"Left", "Right", "Up", "Down", "Choose", "Back", "Next control", "Undo"};
    float y = 1.5f;
    // `k` indexes both lists, so `names` must follow the order of kActions and hold a name for
    // each action.
    for (size_t k = 0; k < eng::KeyMap::kActions.size(); ++k, y -= 0.44f) {
        std::string plate = KeysPanel::plateName(eng::KeyMap::kActions[k]);
        LabelStyle row = onPanel(26, 2.4f);
        MLabel* l = label(w, "L_" + plate.substr(2), names[k], layer, {-2.05f, y, 0}, row);
        l->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
        button(w, plate, "ui/button_wide", layer, {1.2f, y, 0}, 1, kOverlay + 2)
            ->gameObject()
            ->localScale = {0.6f, 0.5f, 1};
        LabelStyle value{26, kInk, false};
        value.order = kOverlay + 4;
        value.maxWidth = 1.4f;
        label(w, plate + "_value", "", layer, {1.2f, y + 0.02f, 0}, value);
    }
    // `y` has already stepped past the last row: after eight rows it is 1.5 - 8 * 0.44 = -2.02.
    plateButton(w, layer, "B_keys_default", "Default keys", {0, y, 0}, {1.15f, 0.5f}, 2.5f);
    button(w, "B_back_K", "ui/btn_back", layer, {2.0f, 2.1f, 0}, 0.55f, kOverlay + 2);
    auto* p = layer->addComponent<KeysPanel>();
    p->keysLayer = layer;
    p->fromLayer = accessLayer;
    opener->onClick = [p](MButton*) {
        // Looked up at the tap, not when building, so a scene without a "Click" object still opens
        // the panel, silently.
        if (GameObject* click = p->world().find("Click"))
            if (auto* s = click->getComponent<MSound>()) s->play();
        p->open();
    };
}

}  // namespace

GameObject* accessOverlay(World& w, GameObject* fromLayer, float y, bool coverBoard) {
    MButton* opener =
        button(w, "B_access", "ui/button_wide", fromLayer, {0, y, 0}, 0.55f, kOverlay + 2);
    opener->gameObject()->localScale = {0.95f, 0.46f, 1};  // wide: the longest names fit whole
    LabelStyle plate{28, kInk};
    plate.order = kOverlay + 4;
    plate.maxWidth = 2.3f;
    label(w, "L_access", "Accessibility", fromLayer, {0, y + 0.02f, 0}, plate);

    GameObject* layer = overlay(w, "accessLayer", kOverlay, true);
    if (coverBoard) boardCover(w, "access_cover", layer);
    panel(w, layer, kOverlay + 1, 0.9f)->localScale = {0.9f, 1.05f, 1};
    LabelStyle head = onPanel(48, 3.6f);
    label(w, "L_access_title", "Accessibility", layer, {0, 1.6f, 0}, head);
    // At width 3.4 a label that starts at x = -1.4 may run to 2.0.
    checkRow(w, layer, "B_contrast", "contrast_mark", "High contrast", 0.85f, 3.4f);
    checkRow(w, layer, "B_motion", "motion_mark", "Reduce motion", 0.25f, 3.4f);
    checkRow(w, layer, "B_hold", "hold_mark", "Second tap lights the kind", -0.35f, 3.4f);
    choiceRow(w, layer, "B_pace", "Classic clock", -1.0f);
    MButton* keys = plateButton(w, layer, "B_keys", "Keys", {0, -1.6f, 0}, {0.95f, 0.5f}, 2.3f);
    button(w, "B_back_A", "ui/btn_back", layer, {2.0f, 1.65f, 0}, 0.55f, kOverlay + 2);
    auto* p = layer->addComponent<AccessPanel>();
    p->accessLayer = layer;
    p->fromLayer = fromLayer;
    p->holdsClock = coverBoard;
    opener->gameObject()->addComponent<AccessPanel::Opener>()->panel = p;
    // On a root object of its own, since the layer starts inactive.
    if (coverBoard)
        w.createObject("access_reopen")->addComponent<AccessPanel::Reopener>()->panel = p;
    // Comes last because it needs both the finished layer and its Keys button.
    keysOverlay(w, layer, keys);
    return layer;
}

}  // namespace scene
