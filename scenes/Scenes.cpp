#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/GameScene.h"

namespace scene {
void buildMenu(eng::World& w);
}

void registerScenes() {
    eng::World::registerScene("Menu", scene::buildMenu);
    eng::World::registerScene("Game", scene::buildGame);
}
