// Game: the ways to play. The chosen mode and size give the board's shape, the levels'
// kinds, clocks and rules and the keys the game is saved under; a Journey level's
// movement is told at its start and every slide after a removal is shown, the board
// taking no tap meanwhile; Relaxed shows no clock.
#include <algorithm>
#include <unordered_map>

#include "board/GL.h"
#include "board/Game.h"
#include "board/TileFeedback.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/PlayerChoices.h"
#include "engine/BoxCollider2D.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MLabel.h"
#include "framework/MUIComponent.h"
#include "model/Deal.h"

using namespace eng;

namespace {
SettingsStore& store() {
    return World::current().store();
}

// The path stays in sight a moment before the tiles slide over it.
constexpr float kPathShown = 0.08f;
// The slide itself (taps wait for it).
constexpr float kSlide = 0.2f;
// How long a level's movement is told at its start.
constexpr float kBannerSeconds = 1.8f;

model::Way wayOf(choices::Mode m) {
    switch (m) {
        case choices::Mode::Journey:
            return model::Way::Journey;
        case choices::Mode::Relaxed:
            return model::Way::Relaxed;
        case choices::Mode::Classic:
            break;
    }
    return model::Way::Classic;
}
}  // namespace

void Game::chooseWay() {
    SettingsStore& st = store();
    model::WayPlan plan = model::WayPlan::classic();
    if (daily()) {
        mode_ = "daily";
        plan = model::dailyPlan(dayParams());
    } else {
        const choices::Mode m = choices::chosenMode(st);
        const choices::BoardSize s = choices::chosenSize(st, m);
        plan = model::WayPlan::of(wayOf(m), {s.cols, s.rows});
        mode_ = choices::modeName(m);
    }
    play().plan = plan;
    x_size = plan.shape.cols;
    y_size = plan.shape.rows;
    // The set's pictures; one its files do not have yet is drawn by the animals'.
    tileset_ = choices::chosenTileset(st);
    if (tileset_ != choices::kTilesets[0] || l_icon.empty()) {
        l_icon.clear();
        for (int n = 1; n <= model::kMostKinds; ++n) {
            auto s = Sprite::load(choices::tileImage(tileset_, n));
            if (!s) s = Sprite::load(choices::tileImage(choices::kTilesets[0], n));
            l_icon.push_back(std::move(s));
        }
    }
}

bool Game::newGamePending() const {
    const SettingsStore& st = store();
    if (st.getInt(gameKey("newgames")) == 1) return true;
    // A mode never played has nothing stored yet: its first game starts.
    return !saveCodec().classic() && !st.hasKey(gameKey("level"));
}

std::string Game::bestPrefix() const {
    return daily() ? std::string() : saveCodec().prefix();
}

void Game::refreshPlace(int place) {
    if (!play().board.contains(place)) return;
    GameObject* o = m_ob(place / x_size, place % x_size).get();
    if (!o) return;
    const model::CellState& c = play().board.at(place);
    GL* g = require(o->getComponent<GL>(), "GL of a cell");
    g->icon = c.icon;
    g->active_on = c.active;
    g->anima_on = false;  // a fade still running on it stops
    auto* r = require(o->getComponent<SpriteRenderer>(), "cell renderer");
    if (c.active && c.icon >= 1 && size_t(c.icon) <= l_icon.size())
        r->sprite = l_icon[size_t(c.icon - 1)];
    r->setEnabled(c.active);
    require(o->getComponent<BoxCollider2D>(), "cell collider")->setEnabled(c.active);
    o->setRotation(0);  // a path's piece may have turned it
    VcolorSprite(o, kKeep, kKeep, kKeep, 255);
    if (GameObject* half = o->child("s_luch"))
        if (auto* hr = half->getComponent<SpriteRenderer>()) hr->setEnabled(false);
}

void Game::showMoves(const std::vector<model::TileMove>& moved) {
    if (moved.empty()) return;
    settleSlide();
    // The cells hold the model's tiles at once (the move check, the hint and the dump
    // read them); what they show follows once the path has been seen.
    for (const model::TileMove& m : moved)
        for (int place : {m.from, m.to}) {
            const model::CellState& c = play().board.at(place);
            GL* g = require(m_ob(place / x_size, place % x_size)->getComponent<GL>(), "GL");
            g->icon = c.icon;
            g->active_on = c.active;
            slidePlaces_.push_back(place);
        }
    sliding_ = true;
    if (TileFeedback* fb = TileFeedback::instance.get()) fb->block(true);
    startRoutine(slide(moved), "slide");
}

Routine Game::slide(std::vector<model::TileMove> moved) {
    co_await Wait(kPathShown);
    // Where each tile came from this removal (a tile moved twice glides the whole way).
    std::unordered_map<int, int> origin;
    for (const model::TileMove& m : moved) {
        auto it = origin.find(m.from);
        const int from = it != origin.end() ? it->second : m.from;
        if (it != origin.end()) origin.erase(it);
        origin[m.to] = from;
    }
    std::vector<TileFeedback::Glide> glides;
    for (const auto& [to, from] : origin) {
        GameObject* target = m_ob(to / x_size, to % x_size).get();
        GameObject* start = m_ob(from / x_size, from % x_size).get();
        if (target && start) glides.push_back({target, start->localPosition});
    }
    std::vector<int> places = std::move(slidePlaces_);
    slidePlaces_.clear();
    for (int place : places)
        refreshPlace(place);
    if (TileFeedback* fb = TileFeedback::instance.get()) {
        fb->slide(glides, kSlide);
        co_await Wait(kSlide);
        fb->block(false);
    }
    sliding_ = false;
}

void Game::settleSlide() {
    if (!sliding_ && slidePlaces_.empty()) return;
    stopRoutine("slide");
    std::vector<int> places = std::move(slidePlaces_);
    slidePlaces_.clear();
    for (int place : places)
        refreshPlace(place);
    if (TileFeedback* fb = TileFeedback::instance.get()) fb->settle();
    sliding_ = false;
}

namespace {
// What the banner says of each movement (keys of data/LocalizationWays.cpp).
const char* movementWord(model::Movement m) {
    switch (m) {
        case model::Movement::None:
            return "Tiles stay in place";
        case model::Movement::Down:
            return "Tiles fall down";
        case model::Movement::Up:
            return "Tiles rise up";
        case model::Movement::Left:
            return "Tiles slide left";
        case model::Movement::Right:
            return "Tiles slide right";
        case model::Movement::In:
            return "Columns close in";
        case model::Movement::Out:
            return "Columns move apart";
        case model::Movement::RowsIn:
            return "Rows close in";
        case model::Movement::RowsOut:
            return "Rows move apart";
    }
    return "";
}

// The picture: one or two arrows (degrees, 0 pointing right, as seen), or the lock of a
// board that stays.
struct Arrows {
    int count;
    float first, second;
};
Arrows arrowsOf(model::Movement m) {
    switch (m) {
        case model::Movement::None:
            return {0, 0, 0};
        case model::Movement::Down:
            return {1, -90, 0};
        case model::Movement::Up:
            return {1, 90, 0};
        case model::Movement::Left:
            return {1, 180, 0};
        case model::Movement::Right:
            return {1, 0, 0};
        case model::Movement::In:
            return {2, 0, 180};
        case model::Movement::Out:
            return {2, 180, 0};
        case model::Movement::RowsIn:
            return {2, -90, 90};
        case model::Movement::RowsOut:
            return {2, 90, -90};
    }
    return {0, 0, 0};
}
}  // namespace

const char* Game::movementText(model::Movement m) {
    return movementWord(m);
}

void Game::tellMovement() {
    GameObject* b = wayBanner.get();
    if (!b) return;
    if (play().plan.way != model::Way::Journey) {
        b->setActive(false);
        return;
    }
    stopRoutine("banner");
    startRoutine(banner(), "banner");
}

Routine Game::banner() {
    Ref<GameObject> b = wayBanner;
    if (!b) co_return;
    const model::Movement m = movement();
    // On a turned board the player sees the columns as rows: the arrows turn with it.
    const float turn = turned_ ? -90.0f : 0.0f;
    const Arrows a = arrowsOf(m);
    b->setActive(true);
    if (GameObject* field = boardField_.get(world())) {
        Vec3 p = field->position();
        b->setPosition({p.x, p.y, b->position().z});
    }
    GameObject* first = b->child("way_arrow1");
    GameObject* second = b->child("way_arrow2");
    GameObject* lock = b->child("way_lock");
    auto put = [&](GameObject* o, bool on, float x, float rot) {
        if (!o) return;
        o->setActive(on);
        o->localPosition = {x, o->localPosition.y, o->localPosition.z};
        o->localRotation = rot;
    };
    put(first, a.count >= 1, a.count == 2 ? -0.5f : 0, a.first + turn);
    put(second, a.count == 2, 0.5f, a.second + turn);
    put(lock, a.count == 0, 0, 0);
    if (GameObject* t = b->child("L_way")) {
        MLabel* l = require(t->getComponent<MLabel>(), "label of L_way");
        l->translateThis = false;
        l->text(LocalizationText::GetText(movementWord(m)));
    }
    Log::line(std::string("movement ") + std::string(model::movementName(m)));
    co_await Wait(kBannerSeconds);
    if (b) b->setActive(false);
}

void Game::showClock() {
    const bool timed = play().plan.timed();
    for (NameLookup& n : clockParts_)
        if (GameObject* o = n.get(world()))
            if (auto* r = o->getComponent<Renderer>()) r->setEnabled(timed);
    if (GameObject* b = timeBonus_.get(world())) {
        if (auto* r = b->getComponent<Renderer>()) r->setEnabled(timed);
        if (!timed)
            if (auto* c = b->getComponent<BoxCollider2D>()) c->setEnabled(false);
        if (GameObject* price = b->child("s_bonus3_price"))
            if (auto* r = price->getComponent<Renderer>()) r->setEnabled(timed);
    }
    if (timed || bonusesSpaced_) return;
    // The three bonuses left close up where the time bonus was.
    bonusesSpaced_ = true;
    const std::pair<const char*, float> spaced[] = {
        {"s_bonus1", -130}, {"s_bonus2", 0}, {"s_bonus4", 130}};
    for (const auto& [name, x] : spaced)
        if (GameObject* o = GF(name))
            if (auto* ui = o->getComponent<MUIComponent>())
                ui->setAligment(ui->aligment, {x, ui->aligmentPadding.y});
}
