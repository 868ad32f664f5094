// The game screen: board, HUD (level, money, time and combo bars, pause), bonus
// buttons, hidden buttons, and the pause, win, lose and no-moves overlays.
//
// Layout: the view is 7.2 units high and 9.6 (4:3) to 16.8 (21:9) wide. The top strip
// (0.8) and the bottom strip (0.9) hold the HUD and the bonuses; the board's 10 x 7
// cells of 0.64 with 0.03 gaps (6.67 x 4.66) sit between them, and the ring around it
// (one pitch outside) may pass under the strips. The board is 8 units wide with its
// ring, so it fits the narrowest view.
#include <cstdio>

#include "board/BonusTooltip.h"
#include "board/CREATE_M.h"
#include "board/GL.h"
#include "board/Game.h"
#include "board/KeyboardPlay.h"
#include "board/KindLight.h"
#include "board/TileFeedback.h"
#include "data/Localize.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/PanelGrowth.h"
#include "framework/PanelRefit.h"
#include "framework/PanelTransition.h"
#include "framework/ReadableText.h"
#include "level/Lose.h"
#include "level/Pause.h"
#include "level/Win.h"
#include "level/WinCelebration.h"
#include "model/Bonuses.h"
#include "model/Deal.h"
#include "scenes/AccessOverlay.h"
#include "scenes/Common.h"
#include "scenes/GameScene.h"
#include "screens/AccessPanel.h"
#include "screens/KeysPanel.h"

#include "model/Deal.h"
#include "scenes/ServicesScene.h"

using namespace eng;

namespace scene {

namespace {

constexpr float kPitchGap = 0.03f;
constexpr Color kPricePlate{1.0f, 0.96f, 0.87f, 1};  // the bonus badges' cream
// Below this view width (world units) the bars leave the top row for a row of their own
// under it, clear of the level and the money.
constexpr float kNarrowHud = 11.0f;
constexpr Vec2 kFieldTopLeft{-3.335f, 2.38f};
constexpr Vec2 kFieldBottomRight{3.335f, -2.28f};

std::string two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// The cell template: icon renderer, collider, GL, and the second half of a corner.
GameObject* cellTemplate(World& w, GameObject* templates) {
    GameObject* cell = sprite(w, "p_cell", "icons/icon_01", templates, {}, "Default", 0);
    cell->addComponent<BoxCollider2D>();
    cell->addComponent<GL>();
    GameObject* half = sprite(w, "s_luch", "line_4", cell, {}, "Default", 1);
    half->getComponent<SpriteRenderer>()->setEnabled(false);
    return cell;
}

// Places an aligned object, with a second place on a narrow view.
void alignNarrow(GameObject* o, AligmentType type, Vec2 padding, AligmentType narrow,
                 Vec2 narrowPadding) {
    align(o, type, padding);
    auto* ui = o->getComponent<MUIComponent>();
    ui->narrowBelow = kNarrowHud;
    ui->narrowAligment = narrow;
    ui->narrowPadding = narrowPadding;
}

void hud(World& w, Game* g) {
    // Top left: the level as a caption over its number, then the money by its coin.
    // Numbers change during play, so they carry no shadow (a shadow keeps its first text).
    LabelStyle big{40, kInk, false};
    LabelStyle caption{24, kInk, true};
    caption.maxWidth = 0.75f;  // clear of the coin in every language
    GameObject* lvl = label(w, "L_level_t", "Level", nullptr, {}, caption)->gameObject();
    lvl->addComponent<ReadableText>();  // never smaller than can be read
    align(lvl, AligmentType::TOP_LEFT, {24, -10});
    // The numbers hang from aligned objects, so they grow away from the edge.
    label(w, "L_level", "1", lvl, {0, -0.34f, 0}, big);

    GameObject* coin = sprite(w, "coin", "ui/coin", nullptr, {}, "ui", kHud + 1);
    coin->addComponent<MUIComponent>();
    align(coin, AligmentType::TOP_LEFT, {122, -30});
    GameObject* money = label(w, "L_money", "0", coin, {0.3f, 0.02f, 0}, big)->gameObject();
    money->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;

    // The bars shrink from their left end: their images pivot there.
    GameObject* frame = sprite(w, "bar_frame", "ui/bar_frame", nullptr, {}, "ui", kHud);
    frame->localScale = {0.6f, 0.8f, 1};  // 3.6 units: clear of the money at 4:3
    frame->addComponent<MUIComponent>();
    alignNarrow(frame, AligmentType::TOP_CENTER, {0, -22}, AligmentType::TOP_CENTER, {0, -92});
    auto leftPivot = [&](GameObject* o) {
        auto* r = o->getComponent<SpriteRenderer>();
        if (r->sprite)
            r->sprite = Sprite::create(r->sprite->texture, r->sprite->rect, {0, 0.5f},
                                       r->sprite->pixelsPerUnit);
    };
    GameObject* t1 = sprite(w, "ob_timer1", "ui/bar_time", frame, {-2.96f, 0, 0}, "ui", kHud + 1);
    leftPivot(t1);
    GameObject* t2 =
        sprite(w, "ob_timer2", "ui/bar_combo", frame, {-3.0f, -0.36f, 0}, "ui", kHud + 1);
    leftPivot(t2);
    g->ob_timer1 = t1;
    g->ob_timer2 = t2;
    // The seconds left, beside the bar in the level's last seconds.
    LabelStyle seconds{30, {0.80f, 0.12f, 0.05f, 1}, false};
    GameObject* lt = label(w, "L_time", "", frame, {3.45f, 0, 0}, seconds)->gameObject();
    lt->localScale = {1 / 0.6f, 1 / 0.8f, 1};
    lt->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;

    LabelStyle comboStyle{34, {0.55f, 0.2f, 0, 1}, false};  // 4.5 : 1 on the palest sky
    GameObject* lc = label(w, "L_combo", "", nullptr, {}, comboStyle)->gameObject();
    alignNarrow(lc, AligmentType::TOP_CENTER, {225, -36}, AligmentType::TOP_CENTER, {225, -106});

    MButton* pause = button(w, "B_pause", "ui/btn_pause", nullptr, {}, 0.75f, kHud + 1);
    align(pause->gameObject(), AligmentType::TOP_RIGHT, {-14, -8});
    // Takes back the last removal; beside pause, dimmed while there is none.
    MButton* undo = button(w, "B_undo", "ui/btn_undo", nullptr, {}, 0.75f, kHud + 1);
    align(undo->gameObject(), AligmentType::TOP_RIGHT, {-96, -8});

    // The combo pop-up: world text that flies to the combo label.
    GameObject* pop = w.createObject("s_combo");
    pop->localPosition = {-1.5f, 0.5f, -1};
    auto* pt = pop->addComponent<TextMesh>();
    pt->text = "×2";
    pt->fontSize = 30;
    pt->sortingLayerName = "ui";
    pt->sortingOrder = kHud + 5;
    pt->setEnabled(false);
    g->s_combo = pop;
}

void bonuses(World& w) {
    struct Bonus {
        const char* name;
        const char* image;
        model::Bonus bonus;
        float x;
    } list[] = {{"s_bonus1", "ui/bonus_hint", model::Bonus::Hint, -195},
                {"s_bonus2", "ui/bonus_bomb", model::Bonus::Bomb, -65},
                {"s_bonus3", "ui/bonus_time", model::Bonus::Time, 65},
                {"s_bonus4", "ui/bonus_shuffle", model::Bonus::Shuffle, 195}};
    // The price sits in the badge beside its coin (the badge's space is 44 x 20 of the
    // button's 110 design pixels, 10 right of and 40 below its centre).
    constexpr float scale = 0.8f;
    LabelStyle price{17, kInk, false};
    price.order = kHud + 3;
    for (const auto& b : list) {
        MButton* btn = button(w, b.name, b.image, nullptr, {}, scale, kHud + 1);
        align(btn->gameObject(), AligmentType::BOTTOM_CENTER, {b.x, 4});
        MLabel* l = label(w, std::string(b.name) + "_price", std::to_string(model::price(b.bonus)),
                          btn->gameObject(), {0.12f, -0.40f, 0}, price);
        l->gameObject()->localScale = {1 / scale, 1 / scale, 1};
        // Where the view is small the price keeps a readable size on a plate of its own,
        // grown past the badge, in the badge's cream.
        GameObject* plate = sprite(w, std::string(b.name) + "_plate", "ui/white", l->gameObject(),
                                   {}, "ui", kHud + 2);
        plate->getComponent<SpriteRenderer>()->color = kPricePlate;
        auto* readable = l->gameObject()->addComponent<ReadableText>();
        readable->plate = plate;
        readable->least = {0.44f * scale, 0.2f * scale};
    }
    // What to do about a board that can no longer be cleared, above the bonuses until the
    // next removal or bonus.
    LabelStyle notice{24, {0.80f, 0.12f, 0.05f, 1}, false};
    notice.maxWidth = 9;
    GameObject* ln = label(w, "L_notice", "", nullptr, {}, notice)->gameObject();
    ln->addComponent<MUIComponent>();
    align(ln, AligmentType::BOTTOM_CENTER, {0, 112});
    // The name and price of the bonus pointed at, over the HUD.
    GameObject* tip = w.createObject("bonus_tip");
    auto* tt = tip->addComponent<BonusTooltip>();
    GameObject* box = w.createObject("bonus_tip_box", tip);
    GameObject* back = sprite(w, "bonus_tip_back", "ui/white", box, {}, "ui", kHud + 8);
    back->getComponent<SpriteRenderer>()->color = {0.16f, 0.22f, 0.36f, 0.92f};
    LabelStyle tipStyle{22, {1, 1, 1, 1}, false};
    tipStyle.order = kHud + 9;
    MLabel* tipText = label(w, "L_bonus_tip", "", box, {}, tipStyle);
    box->setActive(false);
    tt->box = box;
    tt->back = back;
    tt->text = tipText->gameObject();
    // Two invisible buttons in the bottom corners switch on free bonuses.
    for (auto [name, type] : {std::pair{"god1", AligmentType::BOTTOM_LEFT},
                              std::pair{"god2", AligmentType::BOTTOM_RIGHT}}) {
        MButton* hidden = button(w, name, "ui/white", nullptr, {}, 7.5f, kHud);
        hidden->gameObject()->getComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
        align(hidden->gameObject(), type, {0, 0});
    }
}

// The question before a new game from the pause panel: its text (filled when it opens)
// and two buttons with their captions under them.
GameObject* confirmNewGame(World& w) {
    GameObject* layer = overlay(w, "confirmlayer", kOverlay + 5, true);
    panel(w, layer, kOverlay + 6, 0.78f);
    LabelStyle text{30, kInk, false};
    text.order = kOverlay + 8;
    text.maxWidth = 3.9f;
    label(w, "L_confirm", "", layer, {0, 0.6f, 0}, text);
    LabelStyle caption{24, kInk, false};
    caption.order = kOverlay + 8;
    caption.maxWidth = 1.75f;
    struct B {
        const char* name;
        const char* image;
        float x;
    } list[] = {{"B_confirm_yes", "ui/btn_newgame", -1.0f}, {"B_confirm_no", "ui/btn_play", 1.0f}};
    for (const auto& b : list) {
        button(w, b.name, b.image, layer, {b.x, -0.35f, 0}, 0.75f, kOverlay + 7);
        label(w, std::string("L_") + (b.name + 2), "", layer, {b.x, -0.95f, 0}, caption);
    }
    return layer;
}

void pauseOverlay(World& w, Game* g) {
    GameObject* layer = overlay(w, "pauselayer", kOverlay, true);
    boardCover(w, "pause_cover", layer);
    // Taller than the other panels: a row for the accessibility plate.
    panel(w, layer, kOverlay + 1, 0.9f)->localScale = {0.9f, 1.12f, 1};
    LabelStyle title = onPanel(56, 4.4f);
    label(w, "L_pause", "Pause", layer, {0, 1.5f, 0}, title);
    struct B {
        const char* name;
        const char* image;
        float x, y;
    } list[] = {{"B_sound_P", "ui/btn_sound", -0.9f, 0.5f},
                {"B_music_P", "ui/btn_music", 0.9f, 0.5f},
                {"B_menu_P", "ui/btn_menu", -1.3f, -1.4f},
                {"B_back_P", "ui/btn_play", 0, -1.4f},
                {"B_restart_P", "ui/btn_newgame", 1.3f, -1.4f}};
    // Made in reading order, the order the keyboard walks them: the Accessibility plate
    // (the same panel as the settings open, in the pause's place, the clock still
    // stopped) between the two rows.
    for (size_t k = 0; k < std::size(list); ++k) {
        const B& b = list[k];
        button(w, b.name, b.image, layer, {b.x, b.y, 0}, 0.9f, kOverlay + 2);
        if (k == 1) accessOverlay(w, layer, -0.45f, true);
    }
    auto* pause = layer->addComponent<Pause>();
    pause->pauselayer = layer;
    pause->confirmlayer = confirmNewGame(w);
    g->pauselayer = layer;
}

void winOverlay(World& w, Game* g) {
    GameObject* layer = overlay(w, "winlayer", kOverlay + 10, true);
    panel(w, layer, kOverlay + 11, 0.9f);
    LabelStyle title{56, {0.16f, 0.55f, 0.25f, 1}};
    title.order = kOverlay + 14;
    title.maxWidth = 4.2f;
    label(w, "L_win", "You win!", layer, {0, 1.25f, 0}, title);
    LabelStyle text{34, kInk};
    text.order = kOverlay + 14;
    text.maxWidth = 4.2f;
    label(w, "L_complet", "Level # completed!", layer, {0, 0.6f, 0}, text);
    // The money grows rightwards from beside its coin, whatever its length.
    sprite(w, "coin_w", "ui/coin", layer, {-0.85f, 0.02f, 0}, "ui", kOverlay + 12);
    LabelStyle num{48, kInk, false};
    num.order = kOverlay + 14;
    MLabel* money = label(w, "L_money_w", "0", layer, {-0.55f, 0.02f, 0}, num);
    money->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    // Shown when the money beats the record: a stamp under the money, on the panel.
    LabelStyle stamp{30, {0.93f, 0.45f, 0.05f, 1}};
    stamp.order = kOverlay + 15;
    stamp.maxWidth = 3.6f;
    MLabel* record = label(w, "L_record_w", "New Record!", layer, {0, -0.57f, 0}, stamp);
    record->gameObject()->localRotation = -4;
    record->gameObject()->getComponent<TextMesh>()->setEnabled(false);
    button(w, "B_menu_W", "ui/btn_menu", layer, {-0.9f, -1.2f, 0}, 0.8f, kOverlay + 12);
    button(w, "B_next_W", "ui/btn_next", layer, {0.9f, -1.2f, 0}, 0.8f, kOverlay + 12);
    // Confetti over the panel and under every text; the money counts up beneath it.
    auto* party = w.createObject("win_celebration", layer)->addComponent<WinCelebration>();
    party->money = money->gameObject();
    party->record = record->gameObject();
    party->shapes = {Sprite::load("ui/star"), Sprite::load("ui/dot")};
    party->tints = {{1.0f, 0.80f, 0.15f, 1},  {0.95f, 0.35f, 0.55f, 1}, {0.30f, 0.65f, 1.0f, 1},
                    {0.35f, 0.80f, 0.35f, 1}, {1.0f, 0.55f, 0.15f, 1},  {0.70f, 0.45f, 0.95f, 1}};
    party->order = kOverlay + 13;
    auto* win = layer->addComponent<Win>();
    win->winlayer = layer;
    g->winlayer = layer;
}

void loseOverlay(World& w, Game* g) {
    GameObject* layer = overlay(w, "loselayer", kOverlay + 10, true);
    panel(w, layer, kOverlay + 11, 1.0f);
    LabelStyle title{50, {0.80f, 0.22f, 0.25f, 1}};
    title.order = kOverlay + 13;
    title.maxWidth = 4.6f;
    label(w, "L_lose", "You Lose!", layer, {0, 1.5f, 0}, title);
    // What the loss means for the game: filled and wrapped by the screen.
    LabelStyle over{22, kInk, false};
    over.order = kOverlay + 13;
    over.maxWidth = 4.7f;
    label(w, "L_gameover", "", layer, {0, 0.92f, 0}, over);
    LabelStyle text{28, kInk};
    text.order = kOverlay + 13;
    text.maxWidth = 4.4f;
    label(w, "L_completed", "# levels completed", layer, {0, 0.38f, 0}, text);
    sprite(w, "coin_l", "ui/coin", layer, {-0.85f, -0.12f, 0}, "ui", kOverlay + 12);
    LabelStyle num{44, kInk, false};
    num.order = kOverlay + 13;
    label(w, "L_score_l", "0", layer, {-0.55f, -0.12f, 0}, num)
        ->gameObject()
        ->getComponent<TextMesh>()
        ->anchor = TextAnchor::MiddleLeft;
    LabelStyle rec{22, kInk};
    rec.order = kOverlay + 13;
    rec.maxWidth = 2.3f;
    label(w, "L_rec", "R # l, $ p!", layer, {0, -0.98f, 0}, rec);
    // The new-record marks flank the coins, shown when the record is beaten.
    for (auto [name, x] : {std::pair{"s_marki", -1.5f}, std::pair{"l_record", 1.5f}}) {
        GameObject* mark = sprite(w, name, "ui/star", layer, {x, -0.12f, 0}, "ui", kOverlay + 12);
        mark->getComponent<SpriteRenderer>()->setEnabled(false);
    }
    button(w, "B_menu_L", "ui/btn_menu", layer, {-1.75f, -1.3f, 0}, 0.7f, kOverlay + 12);
    button(w, "B_restart_L", "ui/btn_restart", layer, {1.75f, -1.3f, 0}, 0.7f, kOverlay + 12);
    layer->addComponent<Lose>()->wrap = over.maxWidth;
    g->loselayer = layer;
}

void noMovesLayer(World& w, Game* g) {
    GameObject* layer = overlay(w, "endlayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 0.7f);
    LabelStyle text = onPanel(40);
    text.maxWidth = 3.2f;  // a margin inside the panel in every language
    label(w, "L_nomoves", "No possible moves!", layer, {0, 0.72f, 0}, text);
    // Which bonuses can help, with their prices, or that the money buys neither.
    LabelStyle help = onPanel(26, 3.2f, false);
    label(w, "L_nomoves_help", "", layer, {0, 0.02f, 0}, help);
    MButton* close =
        button(w, "b_close", "ui/btn_close", layer, {0, -0.98f, 0}, 0.8f, kOverlay + 2);
    g->endlayer = layer;
    g->b_close = close->gameObject();
}

// The selection's frame, the board's blocker while tiles glide, the pointing hand.
void tileFeedback(World& w) {
    GameObject* root = w.createObject("tile_feedback");
    auto* fb = root->addComponent<TileFeedback>();
    // A blue ring over the tile, above the keyboard's yellow highlight so both show.
    GameObject* frame = sprite(w, "tile_frame", "ui/tile_frame", root, {}, "Default", 4);
    frame->getComponent<SpriteRenderer>()->color = {0.2f, 0.62f, 1, 1};
    frame->setActive(false);
    fb->frame = frame;
    // Covers the board and its ring, turned or not; seen by no one.
    GameObject* cover = sprite(w, "tile_blocker", "ui/white", root, {}, "Default", 20);
    cover->getComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
    cover->localScale = {110, 110, 1};
    cover->addComponent<BoxCollider2D>();
    cover->setActive(false);
    fb->blocker = cover;
    GameObject* hand = sprite(w, "hint_hand", "ui/hand", root, {}, "Default", 8);
    hand->setActive(false);
    fb->hand = hand;
}

// The banner that tells a Journey level's movement: one or two arrows (or a lock for
// tiles that stay) over a word, on a dark strip across the board.
void wayBanner(World& w, Game* g) {
    GameObject* b = w.createObject("way_banner");
    GameObject* back = sprite(w, "way_back", "ui/white", b, {}, "ui", kHud + 6);
    back->getComponent<SpriteRenderer>()->color = {0.10f, 0.14f, 0.25f, 0.8f};
    back->localScale = {70, 22, 1};  // 5.6 x 1.76 units over the 0.08-unit image
    for (const char* name : {"way_arrow1", "way_arrow2"}) {
        GameObject* a = sprite(w, name, "ui/btn_next", b, {0, 0.3f, 0}, "ui", kHud + 7);
        a->localScale = {1.1f, 1.1f, 1};
    }
    GameObject* lock = sprite(w, "way_lock", "ui/lock", b, {0, 0.3f, 0}, "ui", kHud + 7);
    lock->localScale = {1.1f, 1.1f, 1};
    LabelStyle word{34, {1, 1, 1, 1}, false};
    word.order = kHud + 7;
    word.maxWidth = 5.2f;
    label(w, "L_way", "", b, {0, -0.48f, 0}, word);
    b->setActive(false);
    g->wayBanner = b;
}

void sounds(World& w, Game* g) {
    GameObject* holder = w.createObject("sounds");
    for (const char* s : {"Click", "snd_off", "snd_tik", "win", "lose", "bs_find", "bs_bomb",
                          "bs_time", "bs_refresh"})
        sound(w, s, s, holder);
    for (int n = 1; n <= 10; ++n)
        g->l_snd_ochko.push_back(
            sound(w, "ochko" + std::to_string(n), "ochko_" + std::to_string(n), holder));
    for (int n = 1; n <= model::kMostKinds; ++n)
        g->l_snd_animal.push_back(sound(w, "animal" + two(n), "animal_" + two(n), holder));
}

// The pause and the panels over it, built again in place for the window's new size: the
// level under them (board, clock, selection, undo) is not in the store, so the scene is
// not built again. The panels open open again as they were, the clock still stopped.
class PauseRefit : public ComponentT<PauseRefit> {
  public:
    Ref<Game> game;
    static constexpr const char* kLayers[] = {"pauselayer", "confirmlayer", "accessLayer",
                                              "keysLayer", "access_reopen"};

    void start() override {
        PanelRefit::InPlace hooks;
        hooks.keep = [this](PanelRefit::Kept& k) { keep(k); };
        hooks.rebuild = [this] { rebuild(); };
        hooks.reopen = [this](const PanelRefit::Kept& k) { reopen(k); };
        world().service<PanelRefit>().take(this, std::move(hooks));
    }

  private:
    std::vector<GameObject*> layers() {
        std::vector<GameObject*> out;
        for (GameObject* r : world().roots())
            for (const char* name : kLayers)
                if (r->name == name && !r->destroyed()) out.push_back(r);
        return out;
    }
    void keep(PanelRefit::Kept& k) {
        for (GameObject* r : layers())
            if (r->activeSelf() && r->getComponent<PanelTransition>()) k.open[r->name] = 1;
        k.numbers["timeScale"] = world().time.timeScale == 0 ? 0 : 1;
        underPanel_ = k.has("pauselayer") || k.has("confirmlayer") || k.has("accessLayer") ||
                      k.has("keysLayer");
    }
    void rebuild() {
        World& w = world();
        Game* g = game.get();
        if (!g) return;
        for (GameObject* r : layers()) {
            if (auto* t = r->getComponent<PanelTransition>(); t && r->activeSelf()) t->hideAtOnce();
            w.destroy(r);
        }
        pauseOverlay(w, g);
        growPanels(w);
        std::vector<MLabel*> labels;
        for (GameObject* r : layers())
            for (MLabel* l : r->getComponentsInChildren<MLabel>(true))
                labels.push_back(l);
        for (MLabel* l : labels)
            l->OnResize();
        Localize::instance().Translate(labels);
        // Shown before the reopening starts, so its controls are wired by then.
        if (underPanel_) g->pauselayer->setActive(true);
    }
    void reopen(const PanelRefit::Kept& k) {
        World& w = world();
        Game* g = game.get();
        if (!g) return;
        const bool access = k.has("accessLayer") || k.has("keysLayer");
        if (underPanel_) PanelRefit::shownAtOnce(g->pauselayer.get());
        if (k.has("confirmlayer"))
            if (GameObject* b = w.find("B_restart_P"))
                if (auto* m = b->getComponent<MButton>(); m && m->onClick) {
                    m->onClick(m);
                    PanelRefit::shownAtOnce(w.find("confirmlayer"));
                }
        if (access)
            for (auto* p : w.findAll<AccessPanel>(true)) {
                p->open();
                PanelRefit::shownAtOnce(p->accessLayer.get());
                if (k.has("keysLayer"))
                    for (auto* keys : w.findAll<KeysPanel>(true)) {
                        keys->open();
                        PanelRefit::shownAtOnce(keys->keysLayer.get());
                    }
            }
        if (k.numbers.count("timeScale") && k.numbers.at("timeScale") == 0) w.time.timeScale = 0;
    }

    bool underPanel_ = false;
};

}  // namespace

void buildGame(World& w) {
    camera(w);
    GameObject* bg = background(w, "ui/background");
    GameObject* screen = w.createObject("Game");
    auto* g = screen->addComponent<Game>();
    g->back = bg;

    GameObject* templates = w.createObject("templates");
    templates->setActive(false);
    GameObject* cell = cellTemplate(w, templates);
    g->p_cell = cell;
    for (int n = 1; n <= model::kMostKinds; ++n)
        g->l_icon.push_back(Sprite::load("icons/icon_" + two(n)));

    // Centred on the cells; the board's placement sizes and turns it with them.
    sprite(w, "board_field", "ui/board_field", nullptr,
           {(kFieldTopLeft.x + kFieldBottomRight.x) * 0.5f,
            (kFieldTopLeft.y + kFieldBottomRight.y) * 0.5f, 0},
           "Default", -1);
    GameObject* pole = w.createObject("ob_pole");
    auto* builder = pole->addComponent<CREATE_M>();
    builder->p_cell = cell;
    builder->xy1 = kFieldTopLeft;
    builder->xy2 = kFieldBottomRight;
    builder->otstup_x = kPitchGap;
    builder->otstup_y = kPitchGap;
    g->ob_pole = pole;

    hud(w, g);
    bonuses(w);
    // Keyboard play: a soft highlight over the cell the arrow keys point at.
    GameObject* keys = w.createObject("keyboard_play");
    GameObject* mark = sprite(w, "cell_highlight", "ui/white", keys, {}, "Default", 3);
    mark->getComponent<SpriteRenderer>()->color = {1, 0.93f, 0.35f, 0.45f};
    mark->localScale = {8.4f, 8.4f, 1};  // 0.67 units over the 0.08-unit image
    mark->setActive(false);
    keys->addComponent<KeyboardPlay>()->highlight = mark;
    // A held right button or a long press lights every tile of the kind under it.
    w.createObject("kind_light")->addComponent<KindLight>();
    tileFeedback(w);
    wayBanner(w, g);
    sounds(w, g);
    music(w, "music_level", "sounds/music_level");
    noMovesLayer(w, g);
    pauseOverlay(w, g);
    w.createObject("pause_refit")->addComponent<PauseRefit>()->game = g;
    winOverlay(w, g);
    loseOverlay(w, g);
    // After the overlays: its ring, drawn at the order of their faces, comes over them.
    buttonFocus(w);
    addAdvertPause(w);  // last: it starts after the screen has set the time scale
}

}  // namespace scene
