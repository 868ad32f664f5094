/*
 * Binds the overlay's buttons and keeps their look in step with the stored state. The volume
 * buttons go through showVolume and switchVolume, while the check box writes the store first and
 * then redraws from it. Both ways of closing hide settingsLayer and clear
 * SettingsState::isSettings together.
 */
#include "level/Settings.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/SettingsState.h"
#include "level/VolumeSwitch.h"

using namespace eng;

void Settings::InitGui() {
    MButton* sound = getButton("B_sound");
    MButton* music = getButton("B_music");
    showVolume(sound, VolumeKind::Sound);
    showVolume(music, VolumeKind::Music);
    sound->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Sound); };
    music->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Music); };
    showSolvable();
    getButton("B_solvable")->onClick = [this](MButton*) {
        getSound("Click")->play();
        SettingsStore& st = world().store();
        // Only an exact 1 counts as on: 1 becomes 0, and 0 or another value becomes 1.
        st.setInt(Keys::solvable, st.getInt(Keys::solvable) == 1 ? 0 : 1);
        showSolvable();
    };
    getButton("B_back_S")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(settingsLayer.get(), "settingsLayer")->setActive(false);
        SettingsState::isSettings = false;
    };
}

void Settings::showSolvable() {
    // The mark is looked up by name as a child of the button, so it has to be parented there, as
    // settingsOverlay does.
    GameObject* mark =
        require(getButton("B_solvable")->gameObject()->child("solvable_mark"), "solvable_mark");
    mark->setActive(world().store().getInt(Keys::solvable) == 1);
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
