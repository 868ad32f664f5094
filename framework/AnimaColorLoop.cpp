/*
 * Looks up the image on its own object once at start and leaves the pulsing to the world's tweens;
 * without an image nothing runs.
 */
#include "framework/AnimaColorLoop.h"

#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/World.h"

using namespace eng;

void AnimaColorLoop::start() {
    image = gameObject()->getComponent<UIImage>();
    if (!image) return;
    world().tweens.colorLoop(image, color, timeAnimation);
}

void AnimaColorLoop::fields(FieldVisitor& v) {
    v.field("color", color);
    v.field("timeAnimation", timeAnimation);
    v.field("image", image);
}
