/*
 * Derives the strip from the shorter screen side: 720 pixels give 112.5 of height.
 */
#include "framework/MBanner.h"

#include <algorithm>

#include "engine/World.h"

using namespace eng;

void MBanner::resize() {
    World& w = World::current();
    _width = float(std::min(w.screenWidth, w.screenHeight));
    _height = _width * 50.0f / 320.0f;
}
