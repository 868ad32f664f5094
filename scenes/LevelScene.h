// Builds the scene "Level", the level-selection pager.
#pragma once
#include "engine/World.h"

namespace scene {
void buildLevel(eng::World& w);
}
