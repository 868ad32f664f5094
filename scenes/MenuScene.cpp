// The main menu.
#include "engine/World.h"
#include "framework/MScene.h"
#include "scenes/Common.h"

using namespace eng;

namespace scene {

void buildMenu(World& w) {
    camera(w);
    GameObject* bg = background(w, "ui/background");
    GameObject* screen = w.createObject("Menu");
    screen->addComponent<MScene>()->back = bg;
}

}  // namespace scene
