#include "framework/MScene.h"

#include <algorithm>

#include "audio/MSound.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/MSlider.h"
#include "framework/PanelGrowth.h"
#include "framework/Relayout.h"

using namespace eng;

namespace {
constexpr float kBackScale = 0.4693343f;

template <class T>
T* lookup(const std::string& name, const char* kind) {
    GameObject* o = require(World::current().find(name), std::string(kind) + " \"" + name + "\"");
    return require(o->getComponent<T>(), std::string(kind) + " component on \"" + name + "\"");
}
}  // namespace

void MScene::start() {
    screenSize = {0, 0};
    // The player's language and text size, before anything is built or measured.
    choices::apply(world());
    if (back && back->localScale.x == 1.0f) resizeBase();
    growPanels(world());
    InitGui();
    resizeGUI();
    if (back) Localize::instance().Back = back;
    // Hidden layers too (win, lose, no moves, ...): a layer shown later without a start
    // step of its own would otherwise keep its keys. Each label is translated once.
    Localize::instance().Translate(world().findAll<MLabel>(true));
    // What the screen places from the view itself (the board, the pager's pages), last,
    // so it sees the controls placed; the same hook runs at every later relayout.
    OnResize();
    world().service<Relayout>();
}

void MScene::update() {
    // Only looks: a screen that acts on the back key takes the press itself.
    if (world().input.pending(Key::Back)) OnBackClick();
}

MButton* MScene::getButton(const std::string& name) const {
    return lookup<MButton>(name, "button");
}
MSound* MScene::getSound(const std::string& name) const {
    return lookup<MSound>(name, "sound");
}
MSprite* MScene::getSprite(const std::string& name) const {
    return lookup<MSprite>(name, "sprite");
}
MSlider* MScene::getSlider(const std::string& name) const {
    return lookup<MSlider>(name, "slider");
}

MLabel* MScene::getLabel(const std::string& name) const {
    if (GameObject* o = World::current().find(name))
        if (auto* l = o->getComponent<MLabel>()) return l;
    GameObject* o = World::current().createObject(name);
    return o->addComponent<MLabel>();
}

void MScene::resizeBase() {
    MApplication& app = MApplication::instance();
    app.resize();
    screenSize = {float(world().screenWidth), float(world().screenHeight)};
    if (!back) return;
    MSprite* s = require(back->getComponent<MSprite>(), "background sprite");
    s->x(app.worldViewArea.x + app.worldViewArea.width * 0.5f);
    s->y(app.worldViewArea.y + app.worldViewArea.height * 0.5f);
    back->localScale = {kBackScale, kBackScale, 1};
    coverView(app.worldViewArea);
}

void MScene::coverView(const Rect& view) {
    // The image covers the whole view: where the view is wider or taller than the image
    // at its fixed scale, it is drawn larger (fewer pixels per unit), keeping its shape.
    auto* r = back->getComponent<SpriteRenderer>();
    if (!r || !r->sprite || view.width <= 0 || view.height <= 0) return;
    const Sprite& s = *r->sprite;
    float ppu =
        std::min(s.rect.width * kBackScale / view.width, s.rect.height * kBackScale / view.height);
    if (ppu > 0 && ppu != s.pixelsPerUnit)
        r->sprite = Sprite::create(s.texture, s.rect, s.pivot, ppu);
}

void MScene::resizeGUI() {
    for (auto* c : world().findAll<MUIComponent>())
        c->OnResize();
}

void MScene::resize() {
    resizeBase();
    resizeGUI();
    OnResize();
}

void MScene::distribToLayer() {
    for (auto* s : world().findAll<MSprite>())
        if (auto* r = s->renderer()) r->sortingLayerName = "main";
    for (auto* s : world().findAll<MUIComponent>())
        if (auto* r = s->renderer()) r->sortingLayerName = "ui";
    if (back)
        if (auto* r = back->getComponent<Renderer>()) r->sortingLayerName = "back";
}

void MScene::fields(FieldVisitor& v) {
    v.field("screenSize", screenSize);
    v.field("back", back);
}
