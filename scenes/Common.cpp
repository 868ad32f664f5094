/*
 * Builds scene objects out of engine components, with small builders serving the larger ones:
 * button starts from sprite, overlay lays down a dimmed blocker, and settingsOverlay stacks a
 * panel, labels and buttons on it. Depth on the ui layer comes from the order numbers passed in,
 * and screens look up their buttons by name, so names and orders matter as much as positions.
 */
#include "scenes/Common.h"

#include <algorithm>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/ButtonFocus.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/MSprite.h"
#include "framework/MViewCover.h"
#include "framework/PanelTransition.h"
#include "level/Settings.h"

using namespace eng;

namespace scene {

GameObject* camera(World& w) {
    GameObject* cam = w.createObject("Main Camera");
    cam->localPosition = {0, 0, -10};
    auto* c = cam->addComponent<Camera>();
    // Half the view's height, so 7.2 world units from top to bottom.
    c->orthographicSize = 3.6f;
    c->backgroundColor = {0.55f, 0.82f, 0.93f, 1};
    return cam;
}

GameObject* background(World& w, const std::string& image) {
    GameObject* bg = w.createObject("back");
    auto* r = bg->addComponent<SpriteRenderer>();
    r->sortingLayerName = "back";
    // Without the image the object still exists, only with no sprite set.
    if (auto s = Sprite::load(image)) {
        // Fewer pixels per unit make a larger picture, so the smaller ratio covers both sides. An
        // image of 2100 x 1000 gives 58.7 by width and 65.2 by height; 58.7 wins, and at the
        // fitted scale it spans 16.8 x 8.0 units.
        float ppu = std::min(s->rect.width * kFittedBackScale / 16.8f,
                             s->rect.height * kFittedBackScale / 7.2f);
        r->sprite = Sprite::create(s->texture, s->rect, {0.5f, 0.5f}, ppu);
    }
    bg->addComponent<MSprite>();
    return bg;
}

GameObject* sprite(World& w, const std::string& name, const std::string& image, GameObject* parent,
                   Vec3 pos, const std::string& layer, int order) {
    GameObject* o = w.createObject(name, parent);
    o->localPosition = pos;
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::load(image);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return o;
}

MLabel* label(World& w, const std::string& name, const std::string& text, GameObject* parent,
              Vec3 pos, const LabelStyle& st) {
    GameObject* o = w.createObject(name, parent);
    o->localPosition = pos;
    auto* t = o->addComponent<TextMesh>();
    t->text = text;
    t->fontSize = st.fontSize;
    t->color = st.color;
    auto* l = o->addComponent<MLabel>();
    l->L_name = st.layer;
    l->L_order = st.order;
    l->translateThis = st.translate;
    // A maxWidth of 4.0 becomes about 8.52, and the default 0 stays 0.
    l->magikNumber = st.maxWidth / kFittedBackScale;  // measured in the background's units
    if (st.shadow) {
        l->shadow = true;
        l->position = {0.025f, -0.03f, 0};
        l->color = kShadow;
    }
    return l;
}

MButton* button(World& w, const std::string& name, const std::string& image, GameObject* parent,
                Vec3 pos, float scale, int order) {
    GameObject* o = sprite(w, name, image, parent, pos, "ui", order);
    // Children inherit this scale; bonuses undoes it on its price labels with 1 / 0.8 = 1.25.
    o->localScale = {scale, scale, 1};
    o->addComponent<BoxCollider2D>();
    return o->addComponent<MButton>();
}

void align(GameObject* o, AligmentType type, Vec2 padding) {
    // An object from sprite has no such component yet, so one must be added before this call, as
    // hud does for the coin.
    auto* ui = require(o->getComponent<MUIComponent>(), "aligned component on ", o->name);
    ui->aligment = type;
    ui->aligmentPadding = padding;
}

GameObject* sound(World& w, const std::string& name, const std::string& clip, GameObject* parent) {
    GameObject* o = w.createObject(name, parent);
    // The folder is added here, whereas music expects the whole path, such as
    // "sounds/music_level".
    o->addComponent<AudioSource>()->clip = Resources::loadClip("sounds/" + clip);
    o->addComponent<MSound>();
    return o;
}

GameObject* music(World& w, const std::string& name, const std::string& clip) {
    GameObject* m = w.createObject(name);
    auto* src = m->addComponent<AudioSource>();
    src->clip = Resources::loadClip(clip);
    src->loop = true;
    m->addComponent<MMusic>();
    return m;
}

GameObject* overlay(World& w, const std::string& name, int order, bool hidden) {
    GameObject* root = w.createObject(name);
    GameObject* dim = sprite(w, name + "_blocker", "ui/white", root, {0, 0, 0}, "ui", order);
    dim->getComponent<SpriteRenderer>()->color = kDim;
    dim->addComponent<BoxCollider2D>();
    dim->addComponent<MViewCover>();  // the whole view, whatever the window's shape
    root->addComponent<PanelTransition>();
    // Comes after the blocker and the transition are attached; what the caller adds later goes
    // under a root that is already inactive.
    if (hidden) root->setActive(false);
    return root;
}

GameObject* panel(World& w, GameObject* layer, int order, float scale) {
    // Callers pass the overlay's order plus 1, which puts the panel over the blocker; buttons then
    // take plus 2 and labels plus 3 or more.
    GameObject* p = sprite(w, layer->name + "_panel", "ui/panel", layer, {0, 0, 0}, "ui", order);
    p->localScale = {scale, scale, 1};
    return p;
}

GameObject* settingsOverlay(World& w) {
    // Built active, so hiding it at the start is left to the caller.
    GameObject* layer = overlay(w, "settingsLayer", kOverlay, false);
    panel(w, layer, kOverlay + 1, 0.8f);
    LabelStyle head{52, kInk};
    head.order = kOverlay + 3;
    head.maxWidth = 4.0f;
    label(w, "L_settings", "Settings", layer, {0, 1.05f, 0}, head);
    // Settings::InitGui looks its buttons up by these names, so both places must change together.
    button(w, "B_sound", "ui/btn_sound", layer, {-0.8f, 0.05f, 0}, 1.0f, kOverlay + 2);
    button(w, "B_music", "ui/btn_music", layer, {0.8f, 0.05f, 0}, 1.0f, kOverlay + 2);
    // Only boards that can be cleared: a check box with its label beside it.
    GameObject* box =
        button(w, "B_solvable", "ui/checkbox", layer, {-1.75f, -0.6f, 0}, 0.55f, kOverlay + 2)
            ->gameObject();
    // Parented to the box, where showSolvable looks for it, and one order higher so that it shows
    // on top.
    sprite(w, "solvable_mark", "ui/checkmark", box, {0, 0, 0}, "ui", kOverlay + 3);
    LabelStyle row{30, kInk};
    row.order = kOverlay + 3;
    row.maxWidth = 3.1f;
    label(w, "L_solvable", "Only boards that can be cleared", layer, {0.2f, -0.6f, 0}, row);
    button(w, "B_back_S", "ui/btn_back", layer, {0, -1.15f, 0}, 0.8f, kOverlay + 2);
    layer->addComponent<Settings>()->settingsLayer = layer;
    return layer;
}

void buttonFocus(World& w) {
    GameObject* keys = w.createObject("keyboard_focus");
    GameObject* glow = sprite(w, "focus_marker", "ui/dot_active", keys, {}, "ui", 0);
    glow->getComponent<SpriteRenderer>()->color = {1, 1, 0.55f, 0.85f};
    // Starts hidden; ButtonFocus receives it as its marker.
    glow->setActive(false);
    keys->addComponent<ButtonFocus>()->marker = glow;
}

}  // namespace scene
