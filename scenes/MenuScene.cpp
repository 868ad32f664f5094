// The main menu: title, play, settings and help buttons, the record, the help layer,
// the settings overlay and the music.
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "scenes/Common.h"
#include "scenes/ServicesScene.h"
#include "screens/Menu.h"

using namespace eng;

namespace scene {

namespace {

void title(World& w) {
    LabelStyle big{120, kWhite, false, true};
    big.order = kHud + 2;
    MLabel* t = label(w, "L_title", "Pairlink", nullptr, {0, 1.9f, 0}, big);
    t->position = {0.05f, -0.07f, 0};
    // A row of tiles under the title, the game's own pieces.
    const char* icons[] = {"icons/icon_02", "icons/icon_01", "icons/icon_07", "icons/icon_05",
                           "icons/icon_16"};
    for (int k = 0; k < 5; ++k) {
        GameObject* tile = sprite(w, "title_tile" + std::to_string(k), icons[k], nullptr,
                                  {-1.4f + 0.7f * float(k), 0.85f, 0}, "ui", kHud + 1);
        tile->localRotation = k % 2 ? 6.0f : -6.0f;
    }
}

void buttons(World& w) {
    MButton* play = button(w, "B_play", "ui/btn_play", nullptr, {0, -0.55f, 0}, 1.5f, kHud + 1);
    (void)play;
    button(w, "B_setting", "ui/btn_settings", nullptr, {-1.7f, -0.55f, 0}, 0.9f, kHud + 1);
    button(w, "B_help", "ui/btn_help", nullptr, {1.7f, -0.55f, 0}, 0.9f, kHud + 1);

    LabelStyle caption{30, kWhite, true, true};
    caption.maxWidth = 3.0f;
    label(w, "L_record_t", "Best Score", nullptr, {0, -1.95f, 0}, caption);
    sprite(w, "coin_m", "ui/coin", nullptr, {-0.45f, -2.5f, 0}, "ui", kHud + 1);
    LabelStyle num{44, kWhite, false, true};
    MLabel* rec = label(w, "L_record", "0", nullptr, {0.05f, -2.5f, 0}, num);
    rec->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    rec->gameObject()->localPosition = {-0.2f, -2.5f, 0};
}

GameObject* helpLayer(World& w, Menu* menu) {
    GameObject* layer = overlay(w, "helpLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 0.95f);
    LabelStyle head{46, kInk};
    head.order = kOverlay + 3;
    head.maxWidth = 4.4f;
    label(w, "L_help_t", "Rules", layer, {0, 1.42f, 0}, head);
    LabelStyle body{30, kInk};
    body.order = kOverlay + 3;
    label(w, "L_help", "text help", layer, {0, 0.05f, 0}, body);
    MButton* back = button(w, "B_back_h", "ui/btn_back", layer, {0, -1.4f, 0}, 0.7f, kOverlay + 2);
    menu->B_back_h = back->gameObject();
    // Its own scene component translates the layer's other labels when it first shows.
    layer->addComponent<MScene>();
    return layer;
}

}  // namespace

void buildMenu(World& w) {
    camera(w);
    GameObject* bg = background(w, "ui/background");
    GameObject* screen = w.createObject("Menu");
    auto* menu = screen->addComponent<Menu>();
    menu->back = bg;
    title(w);
    buttons(w);
    sound(w, "Click", "Click", w.createObject("sounds"));
    menu->helpLayer = helpLayer(w, menu);
    menu->settingsLayer = settingsOverlay(w);
    music(w, "music", "sounds/music");
    buttonFocus(w);
    addServices(w);
}

}  // namespace scene
