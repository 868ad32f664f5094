// The menu's panel of the day's games (screens/DailyChoice.h), hidden until Daily is tapped.
#pragma once
#include "engine/World.h"

namespace scene {

eng::GameObject* dailyChoiceLayer(eng::World& w);

}  // namespace scene
