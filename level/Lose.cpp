/*
 * Sends both buttons and the Escape key through newGameAnd, which stores the new-game mark, loads
 * the scene and then notifies AdmobController. The buttons play a click first; Escape goes to the
 * menu without one.
 */
#include "level/Lose.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "services/AdmobController.h"

using namespace eng;

namespace {
void newGameAnd(const char* scene) {
    World::current().store().setInt(Keys::newgames, 1);
    World::current().loadScene(scene);
    AdmobController::SceneLoading();
}
}  // namespace

void Lose::InitGui() {
    getButton("B_menu_L")->onClick = [this](MButton*) {
        getSound("Click")->play();
        newGameAnd("Menu");
    };
    getButton("B_restart_L")->onClick = [this](MButton*) {
        getSound("Click")->play();
        newGameAnd("Game");
    };
}

void Lose::update() {
    if (world().input.takeEscape()) newGameAnd("Menu");
}
