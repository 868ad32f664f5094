// The accessibility panel and the plate on the settings panel that opens it.
#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"

namespace scene {

// Puts an "Accessibility" plate on the settings overlay at `y` and builds the panel it
// opens (hidden) in the overlay's place.
eng::GameObject* accessOverlay(eng::World& w, eng::GameObject* settingsLayer, float y);

}  // namespace scene
