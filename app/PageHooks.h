// The browser page's test build (PAIRLINK_WEB_TEST_HOOKS) answers the driver's commands
// from the page's script, as Module.pairlinkCommand("dump"), so a browser test can find
// equal tiles and read the store. A normal build installs nothing.
#pragma once
#include "engine/Backend.h"
#include "engine/World.h"

void installPageHooks(eng::World& world, eng::Backend& backend);
