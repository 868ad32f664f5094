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
#include "level/VolumeSlider.h"
#include "scenes/AccessOverlay.h"
#include "screens/TilesChoice.h"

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
    l->magikNumber = st.maxWidth / kFittedBackScale;  // measured in the background's units
    if (st.shadow) {
        l->shadow = true;
        l->position = {0.025f, -0.03f, 0};
        l->color = st.color.r + st.color.g + st.color.b < 1.5f ? kGlow : kShadow;
    }
    return l;
}

GameObject* boardCover(World& w, const std::string& name, GameObject* layer) {
    GameObject* cover = sprite(w, name, "ui/background", layer, {}, "main", 0);
    cover->addComponent<MViewCover>()->keepShape = true;
    return cover;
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

namespace {

// A volume row: the mute switch, the slider (frame, fill, knob) and its percentage.
void volumeRow(World& w, GameObject* layer, const char* name, const char* image, VolumeKind kind,
               float y) {
    constexpr float kBar = 2.3f;                           // the slider's length
    constexpr float kBarImage = 6.0f, kFillImage = 5.92f;  // the bar images' widths at scale 1
    button(w, name, image, layer, {-1.75f, y, 0}, 0.62f, kOverlay + 2);
    GameObject* slider = w.createObject(std::string(name) + "_slider", layer);
    slider->localPosition = {-0.05f, y, 0};
    GameObject* frame =
        sprite(w, std::string(name) + "_bar", "ui/bar_frame", slider, {}, "ui", kOverlay + 2);
    frame->localScale = {kBar / kBarImage, 1.2f, 1};
    GameObject* fill = sprite(w, std::string(name) + "_fill", "ui/bar_time", slider,
                              {-kBar * kFillImage / kBarImage * 0.5f, 0, 0}, "ui", kOverlay + 3);
    auto* r = fill->getComponent<SpriteRenderer>();
    if (r->sprite)  // shrinks from its left end
        r->sprite = Sprite::create(r->sprite->texture, r->sprite->rect, {0, 0.5f},
                                   r->sprite->pixelsPerUnit);
    fill->localScale = {kBar / kBarImage, 1.2f, 1};
    GameObject* knob =
        sprite(w, std::string(name) + "_knob", "ui/dot_active", slider, {}, "ui", kOverlay + 4);
    knob->localScale = {1.7f, 1.7f, 1};
    // The frame takes the presses (a collider ranks by its renderer): a little past each
    // end, so 0 and 100 % are easy to reach. Sizes in the frame's scaled units.
    auto* box = frame->addComponent<BoxCollider2D>();
    box->size = {(kBar + 0.4f) / frame->localScale.x, 0.5f / frame->localScale.y};
    LabelStyle pct = onPanel(26, 0, false);
    MLabel* label = scene::label(w, std::string(name) + "_pct", "", layer, {1.35f, y, 0}, pct);
    label->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    auto* s = frame->addComponent<VolumeSlider>();
    s->kind = kind;
    s->track = slider;
    s->width = kBar;
    s->fillScale = kBar / kBarImage;
    s->fill = fill;
    s->knob = knob;
    s->percent = label->gameObject();
    s->button = w.find(name);
}

}  // namespace

// A check box with its label: a tap on either ticks it.
void checkRow(World& w, GameObject* layer, const char* name, const char* mark, const char* text,
              float y, float width) {
    GameObject* box =
        button(w, name, "ui/checkbox", layer, {-1.75f, y, 0}, 0.5f, kOverlay + 2)->gameObject();
    sprite(w, mark, "ui/checkmark", box, {0, 0, 0}, "ui", kOverlay + 3);
    LabelStyle row = onPanel(28);
    row.maxWidth = width;
    MLabel* l = label(w, std::string("L_") + (name + 2), text, layer, {-1.4f, y, 0}, row);
    l->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    // The label's own tap area, invisible: the same switch as the box.
    MButton* area = button(w, std::string(name) + "_label", "ui/white", layer,
                           {-1.4f + width / 2, y, 0}, 1, kOverlay + 1);
    area->gameObject()->getComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
    area->gameObject()->getComponent<BoxCollider2D>()->size = {width / 0.08f, 0.5f / 0.08f};
}

// A choice: its name on the left, its value on a plate that steps to the next value when
// tapped. The value is shown as it is (a language in its own name), not translated.
void choiceRow(World& w, GameObject* layer, const char* name, const char* text, float y) {
    LabelStyle row = onPanel(28, 2.2f);
    MLabel* l = label(w, std::string("L_") + (name + 2), text, layer, {-2.05f, y, 0}, row);
    l->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    button(w, name, "ui/button_wide", layer, {1.05f, y, 0}, 0.7f, kOverlay + 2);
    LabelStyle value{28, kInk, false};  // dark on the green plate reads, white does not
    value.order = kOverlay + 4;
    value.maxWidth = 1.55f;
    label(w, std::string(name) + "_value", "", layer, {1.05f, y + 0.02f, 0}, value);
}

GameObject* settingsOverlay(World& w) {
    GameObject* layer = overlay(w, "settingsLayer", kOverlay, false);
    // Taller than the other panels: eight rows (no taller, or it could not grow with the
    // text size in a landscape view).
    panel(w, layer, kOverlay + 1, 0.9f)->localScale = {0.9f, 1.3f, 1};
    LabelStyle head = onPanel(48, 3.6f);
    label(w, "L_settings", "Settings", layer, {0, 2.12f, 0}, head);
    volumeRow(w, layer, "B_sound", "ui/btn_sound", VolumeKind::Sound, 1.5f);
    volumeRow(w, layer, "B_music", "ui/btn_music", VolumeKind::Music, 0.97f);
    // Only boards that can be cleared; full screen where the window can have it.
    checkRow(w, layer, "B_solvable", "solvable_mark", "Only boards that can be cleared", 0.44f);
    checkRow(w, layer, "B_fullscreen", "fullscreen_mark", "Full screen", -0.09f);
    choiceRow(w, layer, "B_language", "Language", -0.62f);
    choiceRow(w, layer, "B_textsize", "Text size", -1.15f);
    choiceRow(w, layer, "B_tiles", "Tiles", -1.68f);
    button(w, "B_back_S", "ui/btn_back", layer, {2.0f, 2.15f, 0}, 0.55f, kOverlay + 2);
    layer->addComponent<Settings>()->settingsLayer = layer;
    layer->addComponent<TilesChoice>();  // after the rows above have found their places
    accessOverlay(w, layer, -2.21f);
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
