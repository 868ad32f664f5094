/*
 * Stops the world's clock while the component is enabled. InitGui gives each button its action:
 * resuming, by button or Escape, hides pauselayer and sets the time scale to 1, while the menu and
 * restart buttons store a flag and load a scene.
 */
#include "level/Pause.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "level/VolumeSwitch.h"
#include "services/AdmobController.h"

using namespace eng;

void Pause::onEnable() {
    world().time.timeScale = 0;
}
void Pause::onDisable() {
    // The scale goes to a fixed 1, whatever it was before the pause.
    world().time.timeScale = 1;
}

void Pause::InitGui() {
    MButton* sound = getButton("B_sound_P");
    MButton* music = getButton("B_music_P");
    showVolume(sound, VolumeKind::Sound);
    showVolume(music, VolumeKind::Music);
    sound->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Sound); };
    music->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Music); };
    getButton("B_back_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(pauselayer.get(), "pauselayer")->setActive(false);
        world().time.timeScale = 1;
    };
    getButton("B_menu_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        // Stored before the load is requested, so the next scene can read it: 0 here, 1 for a
        // restart.
        world().store().setInt(Keys::newgames, 0);
        world().loadScene("Menu");
        AdmobController::SceneLoading();
    };
    getButton("B_restart_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        world().store().setInt(Keys::newgames, 1);
        world().loadScene("Game");
        AdmobController::SceneLoading();
    };
}

void Pause::update() {
    if (!world().input.takeEscape()) return;
    require(pauselayer.get(), "pauselayer")->setActive(false);
    world().time.timeScale = 1;
}

void Pause::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("pauselayer", pauselayer);
}
