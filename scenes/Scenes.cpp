#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "screens/ContrastTheme.h"

namespace scene {
void buildMenu(eng::World& w);
void buildLeaderboard(eng::World& w);
}  // namespace scene

void registerScenes() {
    // Each screen as built, then the high-contrast theme where the player chose it.
    auto themed = [](void (*build)(eng::World&)) {
        return [build](eng::World& w) {
            build(w);
            contrast::apply(w);
        };
    };
    eng::World::registerScene("Menu", themed(scene::buildMenu));
    eng::World::registerScene("Game", themed(scene::buildGame));
    eng::World::registerScene("Level", themed(scene::buildLevel));
    eng::World::registerScene("Leaderboard", themed(scene::buildLeaderboard));
}
