/*
 * Finds, clones, tints and moves game objects through static helpers, most of which reach the
 * running game by World::current(). The three timed moves are thin wrappers over one routine,
 * moveTowards, which takes the vector's getter, setter and distance measure as functions. Lookups
 * that must succeed go through require, while GF hands back whatever find returns.
 */
#include "framework/VLab.h"

#include <cmath>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

using namespace eng;

namespace {
SpriteRenderer* spriteOf(GameObject* ob) {
    require(ob, "object to tint");
    return require(ob->getComponent<SpriteRenderer>(), "sprite renderer of ", ob->name);
}

// Moves one of an object's vectors towards a target on the schedule of timed moves.
template <class Get, class Set, class Dist>
Routine moveTowards(Ref<GameObject> ob, Vec3 target, float speed, Get get, Set set, Dist dist) {
    if (!ob) co_return;
    double start = World::current().time.time;
    float d = dist(get(*ob), target);
    // A zero distance would make t a division of 0 by 0. With 0.0001 the first pass gives t = 0,
    // meets the end test and sets the exact target, which for Vscale also corrects y and z.
    if (d == 0) d = 0.0001f;
    // The count bounds the routine: after 2000 waits of 0.01 s, some 20 s or more, it stops where
    // it is.
    for (int i = 0; i < 2000; ++i) {
        if (!ob) co_return;
        // With d = 2 and speed = 4, t reaches 1 after 0.5 s. Each pass lerps from the present
        // value, not the starting one, so the object runs ahead of an even move and usually
        // arrives earlier.
        float t = float((World::current().time.time - start) * speed / d);
        t = std::clamp(t, 0.0f, 1.0f);
        set(*ob, Vec3::lerp(get(*ob), target, t));
        if (dist(get(*ob), target) <= 0.01f) {
            set(*ob, target);
            co_return;
        }
        co_await Wait(0.01f);
    }
}
}  // namespace

void VLab::VcolorSprite(GameObject* ob, int r, int g, int b, int a) {
    SpriteRenderer* s = spriteOf(ob);
    Color c = s->color;
    // For example (777, 777, 777, 150) keeps the tint and sets alpha to 150 / 255, about 0.59.
    s->color = {r == kKeep ? c.r : r / 255.0f, g == kKeep ? c.g : g / 255.0f,
                b == kKeep ? c.b : b / 255.0f, a == kKeepAlpha ? c.a : a / 255.0f};
}

void VLab::Vsprite(GameObject* ob, const std::string& sprite_name) {
    spriteOf(ob)->sprite = Sprite::load(sprite_name);
}

GameObject* VLab::GF(const std::string& name_ob) {
    return World::current().find(name_ob);
}

// Takes position in world space, while scale_k is relative to the parent; VINSTA takes both
// relative to the parent.
GameObject* VLab::INSTA(GameObject* tmpl, GameObject* path_ob, Vec3 position, float scale_k,
                        const std::string& name_ob) {
    GameObject* c =
        World::current().instantiate(require(tmpl, "template"), require(path_ob, "parent"));
    c->localScale = Vec3{1, 1, 1} * scale_k;
    c->setPosition(position);
    c->name = name_ob;
    return c;
}

GameObject* VLab::VINSTA(GameObject* tmpl, GameObject* path_ob, Vec3 position, float scale_k,
                         const std::string& name_ob) {
    GameObject* c =
        World::current().instantiate(require(tmpl, "template"), require(path_ob, "parent"));
    c->localScale = Vec3{1, 1, 1} * scale_k;
    c->localPosition = position;
    c->name = name_ob;
    return c;
}

// The draw lies between 0 and 100, so 30 comes out true about three times in ten, and 0 or less
// gives false.
bool VLab::VRANDOM_bool(float procent) {
    return World::current().random.range(0.0f, 100.0f) < procent;
}

Routine VLab::transLERP(Ref<GameObject> Ob, Vec3 v_end, float speed) {
    return moveTowards(
        Ob, v_end, speed, [](GameObject& o) { return o.position(); },
        [](GameObject& o, Vec3 p) { o.setPosition(p); },
        [](Vec3 a, Vec3 b) { return Vec3::distance(a, b); });
}

Routine VLab::transLERPlocal(Ref<GameObject> Ob, Vec3 v_end, float speed) {
    return moveTowards(
        Ob, v_end, speed, [](GameObject& o) { return o.localPosition; },
        [](GameObject& o, Vec3 p) { o.localPosition = p; },
        [](Vec3 a, Vec3 b) { return Vec3::distance(a, b); });
}

Routine VLab::Vscale(Ref<GameObject> ob, float f_end, float speed) {
    // The end test looks at the x scale alone; z is driven to 1.
    return moveTowards(
        ob, Vec3{f_end, f_end, 1}, speed, [](GameObject& o) { return o.localScale; },
        [](GameObject& o, Vec3 s) { o.localScale = s; },
        [](Vec3 a, Vec3 b) { return std::fabs(a.x - b.x); });
}

Vec2 VLab::ScreenSizeInWorldCoords() {
    Camera* cam = require(Camera::main(), "main camera");
    Vec3 ll = cam->viewportToWorld({0, 0, 0});
    Vec3 lr = cam->viewportToWorld({1, 0, 0});
    Vec3 ur = cam->viewportToWorld({1, 1, 0});
    return {Vec3::distance(ll, lr), Vec3::distance(lr, ur)};
}

// For 75.5 with ":" and ".", kol 0 gives 76, kol 1 gives 1:15, kol 2 gives 01:15.50 and any other
// value gives 75.5. Whole seconds are rounded for kol 0 but cut off for 1 and 2.
std::string VLab::Vtime(float time, int kol, const std::string& one_razdel,
                        const std::string& two_razdel) {
    char buf[64];
    switch (kol) {
        case 0:
            std::snprintf(buf, sizeof buf, "%.0f", std::round(double(time)));
            return buf;
        case 1: {
            long minutes = long(std::floor(time / 60.0f));
            long seconds = long(time) % 60;
            std::snprintf(buf, sizeof buf, "%ld%s%02ld", minutes, one_razdel.c_str(), seconds);
            return buf;
        }
        case 2: {
            long minutes = long(std::floor(time / 60.0f));
            long seconds = long(time) % 60;
            double frac = double(time) - std::floor(double(time));
            long hundredths = long(std::round(frac * 100));
            std::snprintf(buf, sizeof buf, "%02ld%s%02ld%s%02ld", minutes, one_razdel.c_str(),
                          seconds, two_razdel.c_str(), hundredths);
            return buf;
        }
        default:
            std::snprintf(buf, sizeof buf, "%g", double(time));
            return buf;
    }
}
