// Builds the scene "Game".
#pragma once
#include "engine/World.h"

namespace scene {
void buildGame(eng::World& w);
}
