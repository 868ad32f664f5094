/*
 * Freezes time while its object is enabled: onEnable saves the current scale before writing 0, and
 * onDisable writes the saved one back.
 */
#include "level/TimeScaleAndEscapeHandler.h"

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace eng;

void TimeScaleAndEscapeHandler::onEnable() {
    timeScale = world().time.timeScale;
    world().time.timeScale = 0;
}

void TimeScaleAndEscapeHandler::onDisable() {
    world().time.timeScale = timeScale;
}

void TimeScaleAndEscapeHandler::update() {
    if (world().input.takeEscape()) gameObject()->setActive(false);
}
