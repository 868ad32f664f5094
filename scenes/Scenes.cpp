#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace scene {
void buildMenu(eng::World& w);
void buildLeaderboard(eng::World& w);
}  // namespace scene

void registerScenes() {
    eng::World::registerScene("Menu", scene::buildMenu);
    eng::World::registerScene("Game", scene::buildGame);
    eng::World::registerScene("Level", scene::buildLevel);
    eng::World::registerScene("Leaderboard", scene::buildLeaderboard);
}
