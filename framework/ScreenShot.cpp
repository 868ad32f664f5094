#include "framework/ScreenShot.h"

#include "engine/World.h"

void ScreenShot::start() {
    world().destroyComponent(this);  // frees this component: nothing may follow
}
