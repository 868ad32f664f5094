/*
 * Runs the pause and settings overlays and a small handler that stops the clock while its object
 * is active. Both overlays share the two volume helpers, which read the current volume, flip it
 * and redraw the button. Closing works by deactivating a layer, from a button or from Escape, and
 * the clock or the settings flag is put right at the same time.
 */
#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "framework/MButton.h"
#include "framework/SettingsState.h"
#include "level/Pause.h"
#include "level/Settings.h"
#include "level/TimeScaleAndEscapeHandler.h"
#include "level/VolumeSwitch.h"
#include "services/AdmobController.h"

using namespace eng;

namespace {
float volumeOf(VolumeKind k) {
    return k == VolumeKind::Sound ? MSound::volume() : MMusic::volume();
}
}  // namespace

void showVolume(MButton* b, VolumeKind kind) {
    b->alpha(volumeOf(kind) == 0 ? 0.5f : 1.0f);
}

// Flips between silent and full: a volume of 0.4 goes to 0, and the next press gives 1, not 0.4.
// The profile and the player are both set, so the two agree.
void switchVolume(MScene& screen, MButton* b, VolumeKind kind) {
    float v = volumeOf(kind) == 0 ? 1.0f : 0.0f;
    BaseProfile& profile = MApplication::instance().profile;
    if (kind == VolumeKind::Sound) {
        profile.soundVolume(v);
        MSound::volume(v);
    } else {
        profile.musicVolume(v);
        MMusic::volume(v);
    }
    showVolume(b, kind);
    // Comes after the change, so the click is played under the new setting.
    screen.getSound("Click")->play();
}

// The clock stands still while this component is enabled; onDisable sets it to 1 whatever it was
// before.
void Pause::onEnable() {
    world().time.timeScale = 0;
}
void Pause::onDisable() {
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
        // Set here as well, so that the clock does not depend on onDisable alone.
        world().time.timeScale = 1;
    };
    getButton("B_menu_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        // Leaving for the menu stores 0, while a restart stores 1; either is written before the
        // scene load is asked for.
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

void Settings::InitGui() {
    MButton* sound = getButton("B_sound");
    MButton* music = getButton("B_music");
    showVolume(sound, VolumeKind::Sound);
    showVolume(music, VolumeKind::Music);
    sound->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Sound); };
    music->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Music); };
    getButton("B_back_S")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(settingsLayer.get(), "settingsLayer")->setActive(false);
        // The flag is static and outlives the overlay, so both ways out, this button and Escape in
        // update, must clear it or it would go on reading as open.
        SettingsState::isSettings = false;
    };
}

void Settings::update() {
    if (!world().input.takeEscape()) return;
    require(settingsLayer.get(), "settingsLayer")->setActive(false);
    SettingsState::isSettings = false;
}

void Settings::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("settingsLayer", settingsLayer);
}

// Keeps the scale it finds instead of assuming 1: opened while the clock is already at 0, it puts
// back 0 on closing, so a pause beneath stays in force.
void TimeScaleAndEscapeHandler::onEnable() {
    timeScale = world().time.timeScale;
    world().time.timeScale = 0;
}

void TimeScaleAndEscapeHandler::onDisable() {
    world().time.timeScale = timeScale;
}

void TimeScaleAndEscapeHandler::update() {
    // Deactivating the object is enough, as onDisable then restores the saved scale.
    if (world().input.takeEscape()) gameObject()->setActive(false);
}
