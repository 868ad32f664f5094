// Taps as a player makes them, queued on the world's input for its next frame: a press
// and a release at a point of the world (seen through the main camera), at the centre
// of a named object's collider, or at the centre of a canvas object's rectangle. They
// run no frame themselves. Shared by the tests and the benchmarks (no test framework).
#pragma once
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "engine/base/Errors.h"

namespace testing_support {

inline void queueTapAtScreen(eng::World& world, eng::Vec2 screen) {
    world.input.queuePointer(eng::PointerEventType::Down, screen);
    world.input.queuePointer(eng::PointerEventType::Up, screen);
}

inline void queueTapAt(eng::World& world, eng::Vec3 point) {
    eng::Vec3 s = eng::require(eng::Camera::main(), "main camera")->worldToScreen(point);
    queueTapAtScreen(world, {s.x, s.y});
}

// The active object so named must exist and have a collider.
inline void queueTap(eng::World& world, const std::string& name) {
    eng::GameObject* o = eng::require(world.find(name), name);
    queueTapAt(world,
               eng::require(o->getComponent<eng::BoxCollider2D>(), "collider")->bounds().center());
}

// The active canvas object so named must exist.
inline void queueCanvasTap(eng::World& world, const std::string& name) {
    eng::GameObject* o = eng::require(world.find(name), name);
    eng::Rect r = eng::require(o->getComponent<eng::RectTransform>(), "rect")->screenRect();
    queueTapAtScreen(world, {r.x + r.width / 2, r.y + r.height / 2});
}

}  // namespace testing_support
