// The game's random generator lives with the plain rules' base (engine/base/Random.h).
#pragma once
#include "engine/base/Random.h"
