#include "scenes/Scenes.h"

#include "engine/World.h"

namespace scene {
void buildMenu(eng::World& w);
}

void registerScenes() {
    eng::World::registerScene("Menu", scene::buildMenu);
}
