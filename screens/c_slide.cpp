/*
 * Scrolls one object sideways with the finger and lets it coast after the release. A press sets
 * the left limit and the starting points, later frames ease the object towards the dragged place,
 * and the release turns the drag's length and duration into a speed for INERC. The x reached is
 * stored under Keys::lastPosition at the release and during the fling.
 */
#include "screens/c_slide.h"

#include <algorithm>

#include "data/Keys.h"
#include "engine/Camera.h"
#include "engine/World.h"

using namespace eng;

namespace {
Vec3 pointerInWorld() {
    Vec2 s = World::current().input.pointer();
    return require(Camera::main(), "main camera")->screenToWorld({s.x, s.y, 0});
}

// One step of `obj` towards x, keeping its y and z.
void moveTowardsX(GameObject& obj, float x, float t) {
    Vec3 at = obj.position();
    obj.setPosition(Vec3::lerp(at, {x, at.y, at.z}, t));
}
}  // namespace

// With min = -80, an x of 5 becomes 0 and -100 becomes -80.
float c_slide::clampX(float x) const {
    // max before min: a view wider than the strip leaves 0 as the only place.
    return std::min(std::max(x, min), 0.0f);
}

void c_slide::onPointerDown() {
    // Taken anew at each press, so it follows the view's width: 20 gives -76.05.
    min = ScreenSizeInWorldCoords().x - 9.6f - 86.45f;
    V_DownPoint = pointerInWorld();
    DownPoint = require(use.get(), "scrolled object")->position();
    b_inerciya_on = true;
    t_scrol = 0;
    held_ = true;
    pressFrame_ = world().time.frameCount;
}

void c_slide::update() {
    if (!held_ || world().time.frameCount == pressFrame_) return;
    DragPoint = pointerInWorld();
    float dt = world().time.deltaTime;
    moveTowardsX(*require(use.get(), "scrolled object"),
                 clampX(DownPoint.x + DragPoint.x - V_DownPoint.x), dt * 10);
    t_scrol += dt;
}

void c_slide::onPointerUp() {
    held_ = false;
    V_UpPoint = pointerInWorld();
    // False until the first press, so a release without one stores and flings nothing.
    if (!b_inerciya_on) return;
    world().store().setFloat(Keys::lastPosition,
                             require(use.get(), "scrolled object")->position().x);
    // The finger lifted: an earlier fling stops; without a drag there is no speed to go on.
    stopRoutine("INERC");
    if (t_scrol <= 0) return;
    t_inerciya = 3;
    // The average over the whole drag: 4 units in 0.5 s give 8 units per second. The test above
    // also keeps this from dividing by zero.
    s_inerciya = (V_UpPoint.x - V_DownPoint.x) / t_scrol;
    startRoutine(INERC(), "INERC");
}

Routine c_slide::INERC() {
    for (int i = 0; i < 300; ++i) {
        GameObject* o = require(use.get(), "scrolled object");
        float dt = world().time.deltaTime;
        // At speed 8 with 3 s left the target is 2.4 ahead, and a frame of 0.02 s moves 0.048 of
        // it; the steps shrink with t_inerciya.
        moveTowardsX(*o, clampX(o->position().x + s_inerciya * t_inerciya * 0.1f), dt);
        t_inerciya -= dt;
        if (t_inerciya <= 0) co_return;
        world().store().setFloat(Keys::lastPosition, o->position().x);
        co_await Wait(0.01f);
    }
}

void c_slide::onDisable() {
    held_ = false;
}

void c_slide::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("use", use);
    v.field("V_DownPoint", V_DownPoint);
    v.field("DownPoint", DownPoint);
    v.field("DragPoint", DragPoint);
    v.field("V_UpPoint", V_UpPoint);
    v.field("t_inerciya", t_inerciya);
    v.field("t_scrol", t_scrol);
    v.field("b_inerciya_on", b_inerciya_on);
    v.field("s_inerciya", s_inerciya);
    v.field("min", min);
}
