/*
 * Runs the win animation from play to finish. play clears what an earlier run left, resets the
 * clock and creates the confetti; update then advances the count and the pieces by unscaled time
 * until the longer of the two is over. finish, reached from update or from onDisable, writes the
 * exact total and destroys the pieces, so an interrupted run ends in the same state as a full one.
 */
#include "level/WinCelebration.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MLabel.h"
#include "framework/Motion.h"

using namespace eng;

namespace {
constexpr float kGravity = -3.5f;  // units per second squared
constexpr float kFadeFrom = 0.7f;  // of the confetti's life, when it starts to fade
constexpr float kBurstY = 1.7f;    // the panel's top edge
constexpr float kBurstWidth = 4.4f;
constexpr unsigned kSeed = 20240601u;  // the same burst every time

// Fast at first, slowing to a stop: half the time covers 0.75 of the way.
float ease(float u) {
    return 1 - (1 - u) * (1 - u);
}
}  // namespace

std::string WinCelebration::countText(int from, int to, float t, float time) {
    float u = time > 0 ? std::clamp(t / time, 0.0f, 1.0f) : 1.0f;
    // The end is returned exactly, without going through the rounding; a time of 0 or less comes
    // here at once. Counting from 100 to 200 over 1.2 s, 0.6 s gives 175.
    if (u >= 1) return std::to_string(to);
    double v = double(from) + (double(to) - double(from)) * double(ease(u));
    return std::to_string(static_cast<long long>(std::lround(v)));
}

void WinCelebration::play(int from, int to, bool newRecord) {
    clearPieces();
    from_ = from;
    to_ = to;
    t_ = 0;
    running_ = true;
    // Seeded again at each play, or a second run would continue the sequence and look different.
    random_.seed(kSeed);
    if (GameObject* r = record.get())
        if (auto* ren = r->getComponent<Renderer>()) ren->setEnabled(newRecord);
    setMoney(countText(from_, to_, 0, motion::seconds(countTime)));
    // running_ is already set, so update still runs the count and ends it without any pieces.
    if (shapes.empty() || motion::reduced()) return;  // no confetti then
    std::uniform_real_distribution<float> unit(0, 1);
    World& w = world();
    for (int i = 0; i < pieces; ++i) {
        GameObject* o = w.createObject("confetti", gameObject());
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = shapes[size_t(i) % shapes.size()];
        Color tint = tints.empty() ? Color::white() : tints[size_t(i) % tints.size()];
        r->color = tint;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        // Thrown up from along the panel's top edge, so they rain over the whole panel.
        float x = kBurstWidth * (unit(random_) - 0.5f);
        // The -0.3 * x term pulls pieces back towards the middle: one starting at x 2.2 gets -0.66
        // plus a random part between -0.8 and 0.8.
        Vec2 v{1.6f * (unit(random_) - 0.5f) - 0.3f * x, 0.3f + 1.2f * unit(random_)};
        float size = 0.35f + 0.35f * unit(random_);
        o->localPosition = {x, kBurstY, 0};
        o->localScale = {size, size, 1};
        o->localRotation = 360 * unit(random_);
        pieces_.push_back({o, v, (unit(random_) - 0.5f) * 720, tint});
    }
}

void WinCelebration::update() {
    if (!running_) return;
    float dt = world().time.unscaledDeltaTime;
    t_ += dt;
    setMoney(countText(from_, to_, t_, motion::seconds(countTime)));
    // Stays 0 for the first 0.7 of the duration, then rises to 1. With 1.5 s, fading starts at
    // 1.05 s and is half done at 1.275 s.
    float fade = std::clamp((t_ / duration - kFadeFrom) / (1 - kFadeFrom), 0.0f, 1.0f);
    for (Piece& p : pieces_) {
        GameObject* o = p.o.get();
        if (!o) continue;
        p.velocity.y += kGravity * dt;
        o->localPosition.x += p.velocity.x * dt;
        o->localPosition.y += p.velocity.y * dt;
        o->localRotation += p.spin * dt;
        // Computed from the stored tint, not the current colour, so the fade does not compound
        // from frame to frame.
        if (auto* r = o->getComponent<SpriteRenderer>())
            r->color = {p.tint.r, p.tint.g, p.tint.b, p.tint.a * (1 - fade)};
    }
    if (t_ >= motion::seconds(std::max(duration, countTime))) finish();
}

void WinCelebration::onDisable() {
    if (running_) finish();
}

void WinCelebration::finish() {
    running_ = false;
    setMoney(std::to_string(to_));
    clearPieces();
}

void WinCelebration::setMoney(const std::string& text) {
    if (GameObject* m = money.get())
        if (auto* l = m->getComponent<MLabel>()) l->text(text);
}

void WinCelebration::clearPieces() {
    // Skips pieces that are already gone, for instance when the scene took them down first.
    for (Piece& p : pieces_)
        if (GameObject* o = p.o.get(); o && !o->destroyed()) world().destroy(o);
    pieces_.clear();
}

void WinCelebration::fields(FieldVisitor& v) {
    v.field("money", money);
    v.field("record", record);
    v.field("pieces", pieces);
    v.field("duration", duration);
    v.field("countTime", countTime);
    v.field("order", order);
}
