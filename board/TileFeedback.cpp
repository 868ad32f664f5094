/*
 * Animates the board's cells and the marks over them, without changing which tiles the cells hold.
 * A refusal, a burst, a reshuffle or a slide queues entries with their start and resting values;
 * update() then advances the queues by the frame's time and drops what has finished. Cells are
 * moved by their local position, so settle() has to bring them to rest before those positions are
 * read as resting places. The flying time label runs apart, as a routine of its own.
 */
#include "board/TileFeedback.h"

#include <algorithm>
#include <cmath>

#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/Motion.h"
#include "model/Bonuses.h"

using namespace eng;

namespace {
constexpr Color kRefused{1, 0.45f, 0.45f, 1};
constexpr float kFlyTime = 0.7f;

// Fast at first, slow at the end: 0.5 gives 1 - 0.125 = 0.875.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

SpriteRenderer* rendererOf(GameObject* o) {
    return o ? o->getComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void TileFeedback::awake() {
    instance = this;
}

void TileFeedback::onDestroy() {
    settle();
}

void TileFeedback::update() {
    Game* g = Game::instance.get();
    if (!g) return;
    // The marks hang under this object, which takes the board's size.
    if (GameObject* pole = g->ob_pole.get()) gameObject()->localScale = pole->localScale;
    float dt = world().time.deltaTime;
    follow();
    runShakes(dt);
    runMoves(dt);
    runParticles(dt);
    watchIdle(dt);
    // The selection's pulse, shakes, glides, bursts and the hand move every frame.
    World& w = world();
    GameObject* h = hand.get();
    if (lifted_ || !shakes_.empty() || !moves_.empty() || !particles_.empty() ||
        (h && h->activeSelf()))
        w.wakeWithin(0);
}

// The stored scale is put back rather than divided out, so repeated lifts cannot drift. A tile
// that is gone is just forgotten.
void TileFeedback::unlift() {
    if (GameObject* c = lifted_.get()) c->localScale = liftedScale_;
    lifted_.reset();
}

void TileFeedback::follow() {
    GameObject* sel = Game::CLICK_1.get();
    GL* gl = sel ? sel->getComponent<GL>() : nullptr;
    if (gl && !gl->active_on) sel = nullptr;
    // Acts on a change of selection alone; otherwise the lift would multiply the scale every
    // frame. settle() drops the lift, and the next update gives it back here if the tile is still
    // selected.
    if (sel != lifted_.get()) {
        unlift();
        if (sel) {
            lifted_ = sel;
            liftedScale_ = sel->localScale;
            sel->localScale = liftedScale_ * lift;
            sel->localScale.z = liftedScale_.z;
        }
    }
    if (GameObject* f = frame.get()) {
        f->setActive(sel != nullptr);
        if (sel) {
            Vec3 p = sel->position();
            f->setPosition({p.x, p.y, f->position().z});
            // A soft pulse, so the frame reads as alive rather than as part of the tile.
            float k = 1 + motion::amount(0.03f) * std::sin(float(world().time.time) * 6.0f);
            f->localScale = {k, k, 1};
        }
    }
}

void TileFeedback::refused(GameObject* a, GameObject* b) {
    for (GameObject* c : {a, b}) {
        if (!c) continue;
        auto it = std::find_if(shakes_.begin(), shakes_.end(),
                               [&](const Shake& s) { return s.cell.get() == c; });
        if (it != shakes_.end()) {
            it->t = 0;  // shaking already: start again from its resting place
            continue;
        }
        // The position is read while the cell is not shaking, so base carries no shake offset. The
        // same tile passed twice gets one entry, as the second pass finds the first.
        shakes_.push_back({c, c->localPosition, 0});
        if (auto* r = rendererOf(c)) r->materialColor = kRefused;
    }
}

void TileFeedback::runShakes(float dt) {
    for (auto it = shakes_.begin(); it != shakes_.end();) {
        GameObject* c = it->cell.get();
        if (!c) {
            it = shakes_.erase(it);
            continue;
        }
        it->t += dt;
        auto* r = rendererOf(c);
        const float length = motion::seconds(shakeTime);
        if (it->t >= length) {
            c->localPosition = it->base;
            if (r) r->materialColor = Color::white();
            it = shakes_.erase(it);
            continue;
        }
        float u = it->t / length;
        // Four full swings that shrink evenly to nothing: at u = 1/16 the sine is 1 and the offset
        // is 15/16 of the amount, while at u = 0.75 a swing could reach only a quarter of it.
        float dx = motion::amount(0.07f) * (1 - u) * std::sin(u * 6.2831853f * 4);
        c->localPosition = {it->base.x + dx, it->base.y, it->base.z};
        if (r) {
            // The red fades back to white over the shake.
            float k = u * u;
            r->materialColor = {kRefused.r + (1 - kRefused.r) * k,
                                kRefused.g + (1 - kRefused.g) * k,
                                kRefused.b + (1 - kRefused.b) * k, 1};
        }
        ++it;
    }
}

GameObject* TileFeedback::spark(GameObject* cell, const char* image, Color c, int order) {
    GameObject* o = world().createObject("spark", gameObject());
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::load(image);
    r->color = c;
    r->sortingLayerName = "Default";
    r->sortingOrder = order;
    Vec3 p = cell->position();
    o->setPosition({p.x, p.y, p.z});
    return o;
}

void TileFeedback::burst(GameObject* a, GameObject* b) {
    World& w = world();
    for (GameObject* c : {a, b}) {
        if (!c) continue;
        GameObject* flash = spark(c, "ui/dot_active", {1, 0.95f, 0.6f, 0.95f}, 6);
        flash->localScale = {0.6f, 0.6f, 1};
        // Zero velocity and a positive grow make this entry swell in runParticles(): a grow of 5
        // ends at 1 + 5 = 6 times the size, from 0.6 to 3.6. The sparks below have grow 0 and fly
        // instead.
        particles_.push_back(
            {flash, {}, 0, motion::seconds(0.3f), motion::amount(5.0f), flash->localScale});
        if (motion::reduced()) continue;  // the flash fades where it is; no sparks fly
        const Color colours[] = {{1, 0.55f, 0.1f, 1}, {1, 0.85f, 0.2f, 1}, {0.95f, 0.3f, 0.2f, 1}};
        for (int k = 0; k < 10; ++k) {
            // Each spark keeps to its own tenth of the circle, so the ring has no clumps: number 3
            // leaves between 108 and 129.6 degrees.
            float angle = 6.2831853f * (float(k) + w.looks.range(0.0f, 0.6f)) / 10;
            float speed = w.looks.range(1.6f, 3.0f);
            GameObject* s = spark(c, "ui/star", colours[k % 3], 7);
            float size = w.looks.range(0.18f, 0.3f);
            s->localScale = {size, size, 1};
            particles_.push_back({s,
                                  {std::cos(angle) * speed, std::sin(angle) * speed, 0},
                                  0,
                                  0.45f,
                                  0,
                                  s->localScale});
        }
    }
}

void TileFeedback::runParticles(float dt) {
    for (auto it = particles_.begin(); it != particles_.end();) {
        GameObject* o = it->o.get();
        it->t += dt;
        if (!o || it->t >= it->life) {
            if (o) world().destroy(o);
            it = particles_.erase(it);
            continue;
        }
        float u = it->t / it->life;
        if (it->grow > 0 || motion::reduced()) {
            float k = 1 + it->grow * u;
            o->localScale = {it->scale.x * k, it->scale.y * k, 1};
        } else {
            it->velocity.y -= 6.0f * dt;  // sparks fall
            // The local position is scaled by this object, so the step is divided by that scale:
            // at 0.5 it doubles, and sparks fly equally far on a small board.
            o->localPosition = o->localPosition + it->velocity * (dt / gameObject()->localScale.x);
            o->localRotation += 400 * dt;
        }
        if (auto* r = rendererOf(o)) r->color.a = 1 - u * u;
        ++it;
    }
}

// Must run before the tiles change places, with afterReshuffle() following once they stand in
// their new ones. Settling first keeps a half-finished shake or glide out of the noted positions.
void TileFeedback::beforeReshuffle() {
    settle();
    before_.clear();
    if (Game* g = Game::instance.get())
        for (int i = 0; i < g->m_ob.rows(); ++i)
            for (int j = 0; j < g->m_ob.cols(); ++j)
                if (GameObject* c = g->m_ob(i, j).get()) before_.push_back({c, c->localPosition});
}

void TileFeedback::afterReshuffle() {
    for (const Before& b : before_) {
        GameObject* c = b.cell.get();
        if (!c) continue;
        Vec3 to = c->localPosition;
        if (to.x == b.at.x && to.y == b.at.y) continue;
        moves_.push_back({c, b.at, to});
        // Back to the start at once, so no frame shows the tile at its goal before it has
        // travelled.
        c->localPosition = b.at;
    }
    before_.clear();
    moveT_ = 0;
    glideTime_ = moveTime;
    arc_ = true;
    coverBoard();
    if (GameObject* bl = blocker.get()) bl->setActive(!moves_.empty());
}

void TileFeedback::slide(const std::vector<Glide>& glides, float seconds) {
    // Earlier glides land first: the local position read below is taken as the goal and has to be
    // the resting one.
    settle();
    for (const Glide& g : glides) {
        GameObject* c = g.cell;
        if (!c) continue;
        Vec3 to = c->localPosition;
        moves_.push_back({c, {g.from.x, g.from.y, to.z}, to});
        c->localPosition = moves_.back().from;
    }
    moveT_ = 0;
    glideTime_ = seconds;
    arc_ = false;
    block(!moves_.empty());
}

void TileFeedback::coverBoard() {
    GameObject* bl = blocker.get();
    Game* g = Game::instance.get();
    if (!bl || !g) return;
    // The white image is 0.08 units and a cell's pitch 0.67 in the board's units: the
    // square covers the longer side and its ring with room to spare (110 for 10 x 7).
    constexpr float kImage = 0.08f, kPitch = 0.67f, kClassic = 110;
    // A longer side of 10 gives 13 * 0.67 / 0.08, about 109, so the classic 110 wins; a side of 16
    // gives about 159.
    const float side = float(std::max(g->x_size, g->y_size) + 3) * kPitch / kImage;
    const float k = std::max(kClassic, side);
    bl->localScale = {k, k, 1};
}

void TileFeedback::block(bool on) {
    GameObject* bl = blocker.get();
    if (!bl) return;
    coverBoard();
    bl->setActive(on);
    if (GameObject* field = VLab::GF("board_field")) {
        Vec3 p = field->position();
        bl->setPosition({p.x, p.y, bl->position().z});
    }
}

void TileFeedback::runMoves(float dt) {
    // The early return leaves the blocker alone: Game::showMoves() raises it before any glide is
    // queued, and it has to stay up until the slide.
    if (moves_.empty()) return;
    moveT_ += dt;
    // A zero time counts as finished, which also avoids dividing by it.
    float u = glideTime_ > 0 ? std::min(moveT_ / motion::seconds(glideTime_), 1.0f) : 1.0f;
    for (const Move& m : moves_)
        if (GameObject* c = m.cell.get()) {
            if (motion::reduced()) {  // in place at once, fading in there
                c->localPosition = m.to;
                if (auto* r = rendererOf(c)) r->materialColor.a = u;
                continue;
            }
            // Tiles heading right bow upwards and the rest downwards, by 0.25 at half time, when
            // the easing already has them 0.875 of the way.
            Vec3 p = Vec3::lerp(m.from, m.to, easeOut(u));
            // An arc, so tiles crossing each other stay readable.
            if (arc_) p.y += 0.25f * std::sin(u * 3.14159265f) * (m.from.x < m.to.x ? 1.0f : -1.0f);
            // The goal itself is used at the end, as rounding in the sine would leave the cell
            // slightly off it.
            c->localPosition = u >= 1 ? m.to : p;
        }
    if (u >= 1) moves_.clear();
    if (GameObject* bl = blocker.get()) {
        bl->setActive(!moves_.empty());
        if (GameObject* field = VLab::GF("board_field")) {
            Vec3 p = field->position();
            bl->setPosition({p.x, p.y, bl->position().z});
        }
    }
}

// A cell with both a shake and a glide ends at the glide's goal, because the moves are done last.
// Bursts are left to run out. The blocker drops too, so slide() raises it again after calling
// this.
void TileFeedback::settle() {
    for (const Shake& s : shakes_)
        if (GameObject* c = s.cell.get()) {
            c->localPosition = s.base;
            if (auto* r = rendererOf(c)) r->materialColor = Color::white();
        }
    shakes_.clear();
    for (const Move& m : moves_)
        if (GameObject* c = m.cell.get()) {
            c->localPosition = m.to;
            if (auto* r = rendererOf(c)) r->materialColor.a = 1;
        }
    moves_.clear();
    unlift();
    if (GameObject* bl = blocker.get()) bl->setActive(false);
}

void TileFeedback::extraTime(GameObject* from, GameObject* to) {
    if (!from || !to) return;
    GameObject* o = world().createObject("extra_time_fly");
    auto* t = o->addComponent<TextMesh>();
    t->text = "+" + std::to_string(int(model::kExtraTime));
    t->fontSize = 44;
    t->color = {0.15f, 0.6f, 0.25f, 1};
    t->sortingLayerName = "ui";
    t->sortingOrder = 10;
    Vec3 a = from->position(), b = to->position();
    o->setPosition({a.x, a.y + 0.5f, a.z});
    // With reduced motion it shows on the bar and fades there.
    if (motion::reduced()) o->setPosition(b);
    // The lambda captures nothing: it is gone after this call while the routine runs on, so what
    // it needs is passed as parameters, which the routine's frame keeps.
    startRoutine([](Ref<GameObject> obj, Vec3 start, Vec3 end) -> Routine {
        float t = 0;
        const float length = motion::seconds(kFlyTime);
        while (obj && t < length) {
            co_await NextFrame();
            if (!obj) co_return;
            t += World::current().time.deltaTime;
            float u = std::min(t / length, 1.0f);
            if (!motion::reduced()) obj->setPosition(Vec3::lerp(start, end, easeOut(u)));
            float k = 1 + motion::amount(0.4f) * std::sin(u * 3.14159265f);
            obj->localScale = {k, k, 1};
            // Opaque for the first 70 percent, then fading evenly: at u = 0.85 alpha is 0.15 / 0.3
            // = 0.5.
            if (auto* tm = obj->getComponent<TextMesh>())
                tm->color.a = u < 0.7f ? 1 : (1 - u) / 0.3f;
        }
        if (obj) World::current().destroy(obj.get());
    }(o, o->position(), b));
}

bool TileFeedback::handShown() const {
    GameObject* h = hand.get();
    return h && h->activeSelf();
}

void TileFeedback::watchIdle(float dt) {
    GameObject* h = hand.get();
    Game* g = Game::instance.get();
    if (!h || !g) return;
    World& w = world();
    bool can = firstLevel && Game::LEVEL == 1 && Game::play_on && !g->boardEnded() &&
               w.time.timeScale > 0 && g->PRO1 && g->PRO2;
    // A press, or a moment when the hint may not show, starts the wait again from zero.
    if (w.input.pointerPressed() || !can) idle_ = 0;
    idle_ += can ? dt : 0;
    bool show = can && idle_ >= idleHint;
    // Without input no frame may come, so one is booked: with an idleHint of 5 and 2 seconds idle,
    // it is due 3 seconds from now.
    if (can && !show) w.wakeAtGameTime(w.time.time + (idleHint - idle_));
    if (show != h->activeSelf()) {
        h->setActive(show);
        handT_ = 0;
    }
    if (!show) return;
    handT_ += dt;
    // Taps the first tile, then the second, again and again; with reduced motion it
    // points at the first one and stays still.
    float cycle = motion::reduced() ? 0.0f : std::fmod(handT_, 1.6f);
    // Each tile gets 0.8 s: at handT_ 2.0 the cycle is 0.4 and the hand points at PRO1, at 1.0 it
    // points at PRO2.
    GameObject* target = (cycle < 0.8f ? g->PRO1 : g->PRO2).get();
    if (!target) return;
    float press = std::fabs(std::sin(std::fmod(cycle, 0.8f) / 0.8f * 3.14159265f));
    Vec3 p = target->position();
    float s = gameObject()->localScale.x;
    h->setPosition({p.x + 0.22f * s, p.y - (0.3f + 0.08f * press) * s, p.z});
}

void TileFeedback::fields(FieldVisitor& v) {
    v.field("frame", frame);
    v.field("blocker", blocker);
    v.field("hand", hand);
    v.field("shakeTime", shakeTime);
    v.field("moveTime", moveTime);
    v.field("idleHint", idleHint);
    v.field("lift", lift);
    v.field("firstLevel", firstLevel);
}
