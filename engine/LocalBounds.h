// The world-space box around a rectangle given in an object's local units (its sprite,
// its text, its collider), turned and scaled with the object.
#pragma once
#include "engine/base/Math.h"

namespace eng {

class GameObject;

Bounds worldBoundsOfLocalRect(const GameObject& o, float x0, float y0, float x1, float y1);

}  // namespace eng
