// The accessibility panel and the plate on the settings panel that opens it.
#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"

namespace scene {

// Puts an "Accessibility" plate on an overlay (the settings, the pause) at `y` and builds
// the panel it opens (hidden) in the overlay's place. Over a game the panel hides the
// board as the pause does (`coverBoard`).
eng::GameObject* accessOverlay(eng::World& w, eng::GameObject* fromLayer, float y,
                               bool coverBoard = false);

}  // namespace scene
