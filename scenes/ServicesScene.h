// Scene data of the services: the advertising controller, the privacy-policy consent
// dialog and the cross-promotion panel, with their settings from the services config.
#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"

namespace scene {

// Adds the three services to the scene being built (the main menu).
void addServices(eng::World& w);
// Opens `pauseObj` whenever a full-screen advert comes on screen.
void addFullScreenPause(eng::World& w, eng::GameObject* pauseObj);
// The game's time stands still while a full-screen advert is on screen: a hidden pause
// object that holds the time scale at 0, opened by the advert and closed with it.
void addAdvertPause(eng::World& w);

}  // namespace scene
