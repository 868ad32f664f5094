#include "level/Win.h"

#include "audio/MSound.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "services/AdmobController.h"

using namespace eng;

namespace {
SettingsStore& store() {
    return World::current().store();
}

// A won daily game is kept by the day's record; Classic's level stays as it was.
bool dailyGame() {
    Game* g = Game::instance.get();
    return g && g->daily();
}

// The key of the game in play (Classic's own, or under its mode's prefix).
std::string gameKey(const char* name) {
    Game* g = Game::instance.get();
    return g ? g->gameKey(name) : std::string(name);
}

void leaveWonLevel() {
    if (dailyGame()) return;
    store().setInt(gameKey("level"), Game::LEVEL);
    store().setInt(gameKey("money"), Game::SCORE);
    store().setInt(gameKey("new"), 1);
}
}  // namespace

void Win::InitGui() {
    Games = Game::instance;
    getButton("B_menu_W")->onClick = [this](MButton*) {
        getSound("Click")->play();
        if (dailyGame()) {
            AdmobController::SceneLoading();
            world().loadScene("Menu");
            return;
        }
        require(Games.get(), "game screen")->saveBoard();
        leaveWonLevel();
        AdmobController::SceneLoading();
        world().loadScene("Menu");
    };
    getButton("B_next_W")->onClick = [this](MButton*) {
        getSound("Click")->play();
        if (dailyGame()) {
            require(Games.get(), "game screen")->againDaily();
            AdmobController::SceneLoading();
            return;
        }
        store().setInt(gameKey("new"), 0);
        Game* g = require(Games.get(), "game screen");
        g->START(2);
        require(winlayer.get(), "winlayer")->setActive(false);
        g->bonus_on();
        AdmobController::SceneLoading();
    };
}

void Win::update() {
    // Leaving the window keeps the win: the next start deals the next level afresh.
    if (world().input.focusLost()) leaveWonLevel();
    if (!world().input.takeEscape()) return;
    leaveWonLevel();
    AdmobController::SceneLoading();
    world().loadScene("Menu");
}

void Win::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("Games", Games);
    v.field("winlayer", winlayer);
}
