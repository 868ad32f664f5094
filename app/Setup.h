// Puts a world together from the command line: assets, language, data folder, screen,
// random seed, and the registered scenes.
#pragma once
#include "app/Options.h"
#include "engine/World.h"

void setUpWorld(eng::World& world, const Options& options);
// Runs a headless session: the script's commands, or the first scene for a while.
int runHeadless(const Options& options);
