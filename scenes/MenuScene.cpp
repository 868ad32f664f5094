// The main menu: title, play, settings and help buttons, the record, the help layer,
// the settings overlay and the music.
#include <cstdio>
#include <vector>

#include "data/PlayerChoices.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "scenes/Common.h"
#include "scenes/DailyChoiceScene.h"
#include "scenes/ServicesScene.h"
#include "screens/BestGamesPanel.h"
#include "screens/HelpPages.h"
#include "screens/HelpTexts.h"
#include "screens/Menu.h"
#include "screens/ModesPanel.h"
#include "services/LeaderboardLink.h"

using namespace eng;

namespace scene {

namespace {

void title(World& w) {
    // Dark on the light sky: 4.5 : 1 at least wherever the sky is palest.
    LabelStyle big{120, kInk, false, true};
    big.order = kHud + 2;
    big.maxWidth = 6.8f;  // within the narrowest view at the largest text size
    MLabel* t = label(w, "L_title", "Pairlink", nullptr, {0, 1.9f, 0}, big);
    t->position = {0.05f, -0.07f, 0};
    // A row of tiles under the title, the game's own pieces in the player's set.
    const std::string set = choices::chosenTileset(w.store());
    const int icons[] = {2, 1, 7, 5, 16};
    for (int k = 0; k < 5; ++k) {
        GameObject* tile =
            sprite(w, "title_tile" + std::to_string(k), choices::tileImage(set, icons[k]), nullptr,
                   {-1.4f + 0.7f * float(k), 0.85f, 0}, "ui", kHud + 1);
        tile->localRotation = k % 2 ? 6.0f : -6.0f;
    }
}

void buttons(World& w) {
    MButton* play = button(w, "B_play", "ui/btn_play", nullptr, {0, -0.4f, 0}, 1.5f, kHud + 1);
    (void)play;
    button(w, "B_setting", "ui/btn_settings", nullptr, {-1.7f, -0.4f, 0}, 0.9f, kHud + 1);
    button(w, "B_help", "ui/btn_help", nullptr, {1.7f, -0.4f, 0}, 0.9f, kHud + 1);
    // Under Play, the way it plays (filled by the menu); a tap opens the ways to play.
    button(w, "B_modes", "ui/button_wide", nullptr, {0, -1.52f, 0}, 0.75f, kHud + 1);
    LabelStyle mode{26, kInk, false};
    mode.order = kHud + 3;
    mode.maxWidth = 1.75f;
    label(w, "L_modes", "", nullptr, {0, -1.5f, 0}, mode);
    // The best games, beside the best score.
    button(w, "B_best", "ui/btn_best", nullptr, {2.0f, -2.3f, 0}, 0.7f, kHud + 1);
    // Today's daily game, opposite, its word under it (filled by the menu).
    button(w, "B_daily", "ui/star", nullptr, {-2.0f, -2.3f, 0}, 0.9f, kHud + 1);
    LabelStyle daily{26, kInk, true, true};
    daily.maxWidth = 1.4f;
    label(w, "L_daily", "", nullptr, {-2.0f, -2.85f, 0}, daily);

    LabelStyle caption{30, kInk, true, true};
    caption.maxWidth = 3.0f;
    label(w, "L_record_t", "Record", nullptr, {0, -2.12f, 0}, caption);
    sprite(w, "coin_m", "ui/coin", nullptr, {-0.45f, -2.67f, 0}, "ui", kHud + 1);
    LabelStyle num{44, kInk, false, true};
    MLabel* rec = label(w, "L_record", "0", nullptr, {0.05f, -2.67f, 0}, num);
    rec->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    rec->gameObject()->localPosition = {-0.2f, -2.67f, 0};
}

// Help pictures are small scenes of the game's own tiles and path pieces on a grid.
constexpr float kPitch = 0.4f;
// 0.64 x 0.62 is 0.397, just under kPitch, so neighbouring tiles almost touch and path pieces join
// up.
constexpr float kPieceScale = 0.62f;  // a 0.64-unit tile or piece to one pitch

// A grid position relative to a picture's origin, with c growing to the right and r upwards. It
// may lie outside the tiles, which is how a path runs around them.
struct Cell {
    int c, r;
};

GameObject* tile(World& w, GameObject* parent, Vec3 at, int icon, int order) {
    GameObject* t =
        sprite(w, "help_tile", choices::tileImage(choices::chosenTileset(w.store()), icon), parent,
               at, "ui", order);
    t->localScale = {kPieceScale, kPieceScale, 1};
    return t;
}

// The origin is the centre of cell {0, 0}. With origin {-0.4, 1.12}, cell {2, 1} lands at -0.4 +
// 0.8 = 0.4 and 1.12 + 0.4 = 1.52.
Vec3 place(Vec3 origin, Cell k) {
    return {origin.x + float(k.c) * kPitch, origin.y + float(k.r) * kPitch, 0};
}

// The half piece's rotation pointing from `from` to its neighbour `to` (line_4 points
// left at 0).
float pointing(Cell from, Cell to) {
    // The cells must be neighbours in one row or one column. The column is compared first, so a
    // diagonal pair would get a sideways answer, and two equal cells fall through to 270, which
    // means up.
    if (to.c < from.c) return 0;
    if (to.r < from.r) return 90;
    if (to.c > from.c) return 180;
    return 270;
}

void piece(World& w, GameObject* parent, Vec3 at, const char* image, float rotation, int order) {
    GameObject* p = sprite(w, "help_line", image, parent, at, "ui", order);
    p->localScale = {kPieceScale, kPieceScale, 1};
    p->localRotation = rotation;
}

// The path through `cells` as the board draws it: half pieces at the ends and at each
// corner, straight pieces between.
void path(World& w, GameObject* parent, Vec3 origin, const std::vector<Cell>& cells, int order) {
    // n is the last index, not the count. The path needs at least two cells: an empty list would
    // wrap n around, and a single cell has no neighbour for its end piece to point at.
    size_t n = cells.size() - 1;
    for (size_t k = 0; k <= n; ++k) {
        Vec3 at = place(origin, cells[k]);
        if (k == 0 || k == n) {
            // An end has one neighbour, so it gets one half piece: the first cell points at
            // cells[1], the last one back at cells[n - 1].
            piece(w, parent, at, "line_4", pointing(cells[k], cells[k == 0 ? 1 : n - 1]), order);
            continue;
        }
        Cell a = cells[k - 1], b = cells[k + 1];
        // When the cells before and after share a column or a row, the path runs straight through
        // this one. Otherwise it turns here.
        if (a.c == b.c || a.r == b.r) {
            // Straight pieces alternate between two images by their index in the path. They lie
            // flat at 0 and are turned by 90 for a vertical run.
            piece(w, parent, at, k % 2 ? "line_1" : "line_2", a.r == b.r ? 0.0f : 90.0f, order);
        } else {
            // A corner is two half pieces on the same spot, one towards each neighbour. Cell {0,
            // 0} between {0, 1} and {1, 0} gets one at 270 (up) and one at 180 (right).
            piece(w, parent, at, "line_4", pointing(cells[k], a), order);
            piece(w, parent, at, "line_4", pointing(cells[k], b), order);
        }
    }
}

// A help text wrapped to `width` world units (0: one line).
HelpText* helpLabel(World& w, const std::string& name, GameObject* page, Vec3 at, int size,
                    const InterfaceText* text, float width) {
    LabelStyle st{size, kInk, false};
    st.order = kOverlay + 4;
    MLabel* l = label(w, name, text ? text->EN : "", page, at, st);
    auto* t = l->gameObject()->addComponent<HelpText>();
    t->text = text;
    t->wrapWidth = width;
    return t;
}

GameObject* page(World& w, GameObject* layer, Menu* menu, const InterfaceText* title) {
    GameObject* p = w.createObject("help_page" + std::to_string(menu->helpPages.size() + 1), layer);
    menu->helpPages.push_back(p);
    if (title) helpLabel(w, p->name + "_title", p, {0, 2.0f, 0}, 42, title, 0);
    return p;
}

constexpr int kPic = kOverlay + 2;  // tiles; path pieces above them

void matchPage(World& w, GameObject* layer, Menu* menu) {
    GameObject* p = page(w, layer, menu, nullptr);
    LabelStyle head{42, kInk};
    head.order = kOverlay + 4;
    head.maxWidth = 5.5f;
    label(w, "L_help_t", "Rules", p, {0, 2.0f, 0}, head);
    // No turn, one turn, two turns, each with a tile in the way where it matters.
    Vec3 a{-2.6f, 1.32f, 0}, b{-0.4f, 1.12f, 0}, c{1.8f, 1.12f, 0};
    tile(w, p, place(a, {0, 0}), 2, kPic);
    tile(w, p, place(a, {2, 0}), 2, kPic);
    path(w, p, a, {{0, 0}, {1, 0}, {2, 0}}, kPic + 1);
    tile(w, p, place(b, {0, 1}), 7, kPic);
    tile(w, p, place(b, {1, 1}), 5, kPic);
    tile(w, p, place(b, {2, 0}), 7, kPic);
    path(w, p, b, {{0, 1}, {0, 0}, {1, 0}, {2, 0}}, kPic + 1);
    tile(w, p, place(c, {0, 0}), 16, kPic);
    tile(w, p, place(c, {1, 0}), 1, kPic);
    tile(w, p, place(c, {2, 0}), 16, kPic);
    path(w, p, c, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}, kPic + 1);
    helpLabel(w, "L_help_turn0", p, {-2.2f, 0.74f, 0}, 22, &help_texts::noTurn, 0);
    helpLabel(w, "L_help_turn1", p, {0.0f, 0.74f, 0}, 22, &help_texts::oneTurn, 0);
    helpLabel(w, "L_help_turn2", p, {2.2f, 0.74f, 0}, 22, &help_texts::twoTurns, 0);
    LabelStyle body{22, kInk};
    body.order = kOverlay + 4;
    label(w, "L_help", "text help", p, {0, -0.2f, 0}, body);
    helpLabel(w, "L_help_rule", p, {0, -1.32f, 0}, 20, &help_texts::rule, 5.9f);
}

void ringPage(World& w, GameObject* layer, Menu* menu) {
    GameObject* p = page(w, layer, menu, &help_texts::ringTitle);
    Vec3 o{-0.6f, 0.1f, 0};
    GameObject* field = sprite(w, "help_field", "ui/board_field", p,
                               {o.x + 1.5f * kPitch, o.y + 1.0f * kPitch, 0}, "ui", kPic - 1);
    field->localScale = {0.28f, 0.28f, 1};
    const int icons[3][4] = {{3, 9, 12, 6}, {8, 4, 10, 14}, {11, 13, 11, 17}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 4; ++col)
            tile(w, p, place(o, {col, r}), icons[2 - r][col], kPic);
    // Two foxes at the top corners, walled in, joined over the top through the ring.
    path(w, p, o, {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}, kPic + 1);
    helpLabel(w, "L_help_ring", p, {0, -1.0f, 0}, 26, &help_texts::ringText, 5.6f);
}

void comboPage(World& w, GameObject* layer, Menu* menu) {
    GameObject* p = page(w, layer, menu, &help_texts::comboTitle);
    const int icons[] = {4, 9, 18};
    for (int k = 0; k < 3; ++k) {
        Vec3 o{-2.4f + 1.5f * float(k), 1.0f, 0};
        tile(w, p, place(o, {0, 0}), icons[k], kPic);
        tile(w, p, place(o, {1, 0}), icons[k], kPic);
        path(w, p, o, {{0, 0}, {1, 0}}, kPic + 1);
        LabelStyle plus{30, {0.85f, 0.55f, 0.05f, 1}, false};
        plus.order = kOverlay + 4;
        label(w, "L_help_plus" + std::to_string(k + 1), "+" + std::to_string(10 * (k + 1)), p,
              {o.x + 0.2f, 0.45f, 0}, plus);
    }
    GameObject* coin = sprite(w, "help_coin", "ui/coin", p, {1.85f, 1.0f, 0}, "ui", kPic);
    (void)coin;
    LabelStyle money{34, kInk, false};
    money.order = kOverlay + 4;
    label(w, "L_help_money", "60", p, {2.45f, 1.0f, 0}, money);
    HelpText* combo = helpLabel(w, "L_help_combo_x", p, {2.1f, 0.45f, 0}, 28, nullptr, 0);
    combo->key = "Combo х#";
    combo->count = 3;
    helpLabel(w, "L_help_combo", p, {0, -0.75f, 0}, 24, &help_texts::comboText, 5.6f);
}

void bonusPage(World& w, GameObject* layer, Menu* menu) {
    GameObject* p = page(w, layer, menu, &help_texts::bonusTitle);
    struct Row {
        const char* image;
        const char* price;
        const InterfaceText* text;
    } rows[] = {{"ui/bonus_hint", "1000", &help_texts::hintText},
                {"ui/bonus_bomb", "2000", &help_texts::bombText},
                {"ui/bonus_time", "3000", &help_texts::timeText},
                {"ui/bonus_shuffle", "3000", &help_texts::shuffleText}};
    for (int k = 0; k < 4; ++k) {
        float y = 1.25f - 0.78f * float(k);
        std::string n = std::to_string(k + 1);
        GameObject* icon =
            sprite(w, "help_bonus" + n, rows[k].image, p, {-2.75f, y, 0}, "ui", kPic);
        icon->localScale = {0.6f, 0.6f, 1};
        GameObject* coin = sprite(w, "help_coin" + n, "ui/coin", p, {-2.0f, y, 0}, "ui", kPic);
        coin->localScale = {0.6f, 0.6f, 1};
        LabelStyle price{26, kInk, false};
        price.order = kOverlay + 4;
        MLabel* pl = label(w, "L_help_price" + n, rows[k].price, p, {-1.78f, y, 0}, price);
        pl->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
        HelpText* t = helpLabel(w, "L_help_bonus" + n, p, {-0.85f, y, 0}, 22, rows[k].text, 3.9f);
        t->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    }
}

void clockPage(World& w, GameObject* layer, Menu* menu) {
    GameObject* p = page(w, layer, menu, &help_texts::clockTitle);
    GameObject* frame = sprite(w, "help_bar", "ui/bar_frame", p, {0, 1.4f, 0}, "ui", kPic);
    frame->localScale = {0.8f, 0.8f, 1};
    GameObject* bar =
        sprite(w, "help_bar_time", "ui/bar_time", frame, {-0.9f, 0, 0}, "ui", kPic + 1);
    bar->localScale = {0.7f, 1, 1};
    HelpText* none = helpLabel(w, "L_help_nomoves", p, {-0.4f, 0.8f, 0}, 28, nullptr, 0);
    none->key = "No possible moves!";
    GameObject* coin = sprite(w, "help_coin_c", "ui/coin", p, {1.9f, 0.8f, 0}, "ui", kPic);
    coin->localScale = {0.7f, 0.7f, 1};
    LabelStyle money{28, kInk, false};
    money.order = kOverlay + 4;
    MLabel* m = label(w, "L_help_min", "1000", p, {2.15f, 0.8f, 0}, money);
    m->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    helpLabel(w, "L_help_clock", p, {0, -0.2f, 0}, 22, &help_texts::clockText, 5.6f);
    helpLabel(w, "L_help_gameover", p, {0, -1.35f, 0}, 20, &help_texts::gameOverText, 5.0f);
}

GameObject* helpLayer(World& w, Menu* menu) {
    GameObject* layer = overlay(w, "helpLayer", kOverlay, true);
    GameObject* board = panel(w, layer, kOverlay + 1, 1.25f);
    board->addComponent<BoxCollider2D>();
    board->addComponent<HelpSwipe>();
    // These calls fix the page order, and all of them must run before the dots are made below,
    // which are counted from menu->helpPages.
    matchPage(w, layer, menu);
    ringPage(w, layer, menu);
    comboPage(w, layer, menu);
    bonusPage(w, layer, menu);
    clockPage(w, layer, menu);
    MButton* back =
        button(w, "B_back_h", "ui/btn_close", layer, {3.0f, 2.1f, 0}, 0.5f, kOverlay + 3);
    menu->B_back_h = back->gameObject();
    MButton* prev =
        button(w, "B_help_prev", "ui/btn_next", layer, {-2.7f, -1.95f, 0}, 0.55f, kOverlay + 3);
    // The same arrow image as the next button, turned half round to point the other way.
    prev->gameObject()->localRotation = 180;
    button(w, "B_help_next", "ui/btn_next", layer, {2.7f, -1.95f, 0}, 0.55f, kOverlay + 3);
    for (size_t k = 0; k < menu->helpPages.size(); ++k) {
        // Centres the row for any number of pages: five give -0.64, -0.32, 0, 0.32 and 0.64. The
        // dots are stored in page order, so a dot and its page share an index.
        float x = (float(k) - float(menu->helpPages.size() - 1) * 0.5f) * 0.32f;
        menu->helpDots.push_back(sprite(w, "help_dot" + std::to_string(k + 1), "ui/dot", layer,
                                        {x, -1.95f, 0}, "ui", kOverlay + 3));
    }
    // Its own scene component translates the layer's other labels when it first shows.
    layer->addComponent<MScene>();
    return layer;
}

// The best games: a title, a header row, ten rows (rank, levels, money, date), the
// counts, a back button and the arrows to the other ways' tables. The screen fills the texts when
// it opens the panel.
GameObject* bestLayer(World& w, Menu* menu) {
    GameObject* layer = overlay(w, "bestLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 1.25f);
    LabelStyle head = onPanel(40, 5.6f, false);
    label(w, "L_best_t", "Best games", layer, {0, 2.08f, 0}, head);
    LabelStyle cell = onPanel(24, 0, false);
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
    LabelStyle none = onPanel(30, 0, false);
    label(w, "L_best_none", "", layer, {0, 0.3f, 0}, none);
    LabelStyle counts = cell;
    counts.maxWidth = 2.9f;
    label(w, "L_best_played", "", layer, {-1.45f, -1.5f, 0}, counts);
    label(w, "L_best_combo", "", layer, {1.45f, -1.5f, 0}, counts);
    MButton* back = button(w, "B_back_b", "ui/btn_back", layer, {0, -2.05f, 0}, 0.6f, kOverlay + 2);
    menu->B_back_b = back->gameObject();
    // The other ways' tables, a step to either side of the title that names the way
    // (shown by the screen where there are).
    MButton* prev =
        button(w, "B_best_prev", "ui/btn_next", layer, {-2.85f, 2.08f, 0}, 0.45f, kOverlay + 3);
    prev->gameObject()->localRotation = 180;
    button(w, "B_best_next", "ui/btn_next", layer, {2.85f, 2.08f, 0}, 0.45f, kOverlay + 3);
    return layer;
}

// The ways to play: a row for each mode (its button, a line on what it is) and, for the
// modes that have them, the board sizes under it; the reason a size is not offered at
// the foot. The screen fills the texts and greys the sizes when it opens the panel.
GameObject* modesLayer(World& w, Menu* menu) {
    GameObject* layer = overlay(w, "modesLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 1.25f)->localScale = {1.25f, 1.4f, 1};
    LabelStyle head = onPanel(40, 4.6f, false);
    label(w, "L_modes_t", "", layer, {0, 2.28f, 0}, head);
    const float rows[] = {1.5f, 0.6f, -0.95f};  // each mode's row
    const float sizeRow = -0.65f;               // the sizes, below their mode's row
    for (size_t k = 0; k < choices::kModes.size(); ++k) {
        choices::Mode m = choices::kModes[k];
        float y = rows[k];
        // Wide enough for the longest name on one line at the least readable size.
        MButton* mode = button(w, ModesPanel::modeButton(m), "ui/button_wide", layer,
                               {-2.25f, y, 0}, 0.55f, kOverlay + 2);
        mode->gameObject()->localScale.x = 0.66f;
        LabelStyle name{26, kInk, false};
        name.order = kOverlay + 4;
        name.maxWidth = 1.5f;
        label(w, ModesPanel::modeButton(m) + "_label", "", layer, {-2.25f, y + 0.01f, 0}, name);
        // The way the menu's Play plays now.
        GameObject* now = sprite(w, ModesPanel::modeButton(m) + "_mark", "ui/checkmark", layer,
                                 {-2.95f, y + 0.14f, 0}, "ui", kOverlay + 4);
        now->localScale = {0.5f, 0.5f, 1};
        LabelStyle about = onPanel(22, 0, false);
        // No width limit of its own: wrapped to kAboutWidth by the panel, so it grows only
        // as far as the panel does.
        MLabel* a = label(w, ModesPanel::aboutLabel(m), "", layer, {-1.3f, y, 0}, about);
        a->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
        a->gameObject()->getComponent<TextMesh>()->alignment = TextAlignment::Left;
        if (m == choices::Mode::Classic) continue;
        for (size_t s = 0; s < choices::kBoardSizes.size(); ++s) {
            choices::BoardSize size = choices::kBoardSizes[s];
            Vec3 at{-0.8f + 1.1f * float(s), y + sizeRow, 0};
            button(w, ModesPanel::sizeButton(m, size), "ui/button_wide", layer, at, 0.4f,
                   kOverlay + 2);
            LabelStyle v{22, kInk, false};
            v.order = kOverlay + 4;
            v.maxWidth = 0.9f;
            label(w, ModesPanel::sizeButton(m, size) + "_label", ModesPanel::sizeText(size), layer,
                  {at.x, at.y + 0.01f, 0}, v);
            // The size this mode plays now.
            GameObject* mark = sprite(w, ModesPanel::sizeButton(m, size) + "_mark", "ui/checkmark",
                                      layer, {at.x - 0.43f, at.y + 0.1f, 0}, "ui", kOverlay + 4);
            mark->localScale = {0.45f, 0.45f, 1};
        }
    }
    LabelStyle why = onPanel(20, 6.1f, false);
    why.color = {0.45f, 0.30f, 0.20f, 1};
    label(w, "L_modes_reason", "", layer, {0, -2.22f, 0}, why);
    MButton* back =
        button(w, "B_back_m", "ui/btn_close", layer, {3.0f, 2.38f, 0}, 0.5f, kOverlay + 3);
    menu->B_back_m = back->gameObject();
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
    menu->bestLayer = bestLayer(w, menu);
    menu->modesLayer = modesLayer(w, menu);
    dailyChoiceLayer(w);
    menu->settingsLayer = settingsOverlay(w);
    music(w, "music", "sounds/music");
    buttonFocus(w);
    addServices(w);
    screen->addComponent<LeaderboardLink>();  // a game that waits is sent from here too
}

}  // namespace scene
