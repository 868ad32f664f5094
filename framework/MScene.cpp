#include "framework/MScene.h"

#include "audio/MSound.h"
#include "data/Localize.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/MSlider.h"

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
    if (back && back->localScale.x == 1.0f) resizeBase();
    InitGui();
    resizeGUI();
    if (back) Localize::instance().Back = back;
    // Hidden layers too (win, lose, no moves, ...): a layer shown later without a start
    // step of its own would otherwise keep its keys. Each label is translated once.
    Localize::instance().Translate(world().findAll<MLabel>(true));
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
