// The main menu: title, play, settings and help buttons, the record, the help layer,
// the settings overlay and the music.
#include "audio/MMusic.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "scenes/Common.h"
#include "scenes/ServicesScene.h"
#include "screens/BestGamesPanel.h"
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
    // The best games, beside the best score.
    button(w, "B_best", "ui/btn_best", nullptr, {2.0f, -2.3f, 0}, 0.7f, kHud + 1);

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

// The best games: a title, a header row, ten rows (rank, levels, money, date), the
// counts and a back button. The screen fills the texts when it opens the panel.
GameObject* bestLayer(World& w, Menu* menu) {
    GameObject* layer = overlay(w, "bestLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 1.25f);
    LabelStyle head{40, kInk, false};
    head.order = kOverlay + 3;
    head.maxWidth = 5.6f;
    label(w, "L_best_t", "Best games", layer, {0, 2.08f, 0}, head);
    LabelStyle cell{24, kInk, false};
    cell.order = kOverlay + 3;
    LabelStyle columnHead = cell;
    columnHead.color = {0.35f, 0.42f, 0.58f, 1};
    columnHead.maxWidth = 1.5f;
    const std::pair<const char*, float> columns[] = {
        {"rank", -2.3f}, {"levels", -1.2f}, {"money", 0.4f}, {"date", 1.9f}};
    for (const auto& [name, x] : columns) {
        if (std::string(name) != "rank")
            label(w, std::string("L_best_") + name + "_h", "", layer, {x, 1.66f, 0}, columnHead);
        for (int k = 0; k < 10; ++k)
            label(w, BestGamesPanel::rowLabel(name, k), "", layer, {x, 1.36f - 0.27f * float(k), 0},
                  cell);
    }
    LabelStyle none{30, kInk, false};
    none.order = kOverlay + 3;
    label(w, "L_best_none", "", layer, {0, 0.3f, 0}, none);
    LabelStyle counts = cell;
    counts.maxWidth = 2.9f;
    label(w, "L_best_played", "", layer, {-1.45f, -1.5f, 0}, counts);
    label(w, "L_best_combo", "", layer, {1.45f, -1.5f, 0}, counts);
    MButton* back = button(w, "B_back_b", "ui/btn_back", layer, {0, -2.05f, 0}, 0.6f, kOverlay + 2);
    menu->B_back_b = back->gameObject();
    return layer;
}

void music(World& w) {
    GameObject* m = w.createObject("music");
    auto* src = m->addComponent<AudioSource>();
    src->clip = Resources::loadClip("sounds/music");
    src->loop = true;
    m->addComponent<MMusic>();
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
    menu->bestLayer = bestLayer(w, menu);
    menu->settingsLayer = settingsOverlay(w);
    music(w);
    buttonFocus(w);
    addServices(w);
}

}  // namespace scene
