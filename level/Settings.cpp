#include "level/Settings.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/SettingsState.h"
#include "level/VolumeSlider.h"
#include "level/VolumeSwitch.h"

using namespace eng;

void Settings::InitGui() {
    MButton* sound = getButton("B_sound");
    MButton* music = getButton("B_music");
    sound->onClick = [this](MButton* b) {
        switchVolume(*this, b, VolumeKind::Sound);
        showSliders();
    };
    music->onClick = [this](MButton* b) {
        switchVolume(*this, b, VolumeKind::Music);
        showSliders();
    };
    showSliders();
    showSolvable();
    auto solvable = [this](MButton*) {
        getSound("Click")->play();
        SettingsStore& st = world().store();
        st.setInt(Keys::solvable, st.getInt(Keys::solvable) == 1 ? 0 : 1);
        showSolvable();
    };
    getButton("B_solvable")->onClick = solvable;
    getButton("B_solvable_label")->onClick = solvable;
    // Where the window cannot fill the screen (a browser page, no window at all) the row
    // is not offered.
    Platform& p = world().platform;
    for (const char* name : {"B_fullscreen", "L_fullscreen", "B_fullscreen_label"})
        if (GameObject* o = world().find(name)) o->setActive(p.canFullscreen);
    if (p.canFullscreen) {
        auto full = [this](MButton*) {
            getSound("Click")->play();
            Platform& pl = world().platform;
            bool on = !pl.fullscreen;
            pl.requestFullscreen(on);
            pl.fullscreen = on;  // as asked; the window tells the truth at its next poll
            world().store().setInt(Keys::fullscreen, on ? 1 : 0);
            showFullscreen();
        };
        getButton("B_fullscreen")->onClick = full;
        getButton("B_fullscreen_label")->onClick = full;
        showFullscreen();
    }
    getButton("B_back_S")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(settingsLayer.get(), "settingsLayer")->setActive(false);
        SettingsState::isSettings = false;
    };
}

void Settings::showSliders() {
    for (auto* s :
         require(settingsLayer.get(), "settingsLayer")->getComponentsInChildren<VolumeSlider>())
        s->show();
}

void Settings::showSolvable() {
    GameObject* mark =
        require(getButton("B_solvable")->gameObject()->child("solvable_mark"), "solvable_mark");
    mark->setActive(world().store().getInt(Keys::solvable) == 1);
}

void Settings::showFullscreen() {
    shownFull_ = world().platform.fullscreen;
    GameObject* mark = require(getButton("B_fullscreen")->gameObject()->child("fullscreen_mark"),
                               "fullscreen_mark");
    mark->setActive(shownFull_);
}

void Settings::update() {
    // F11 may switch full screen while the overlay is open: the box follows.
    Platform& p = world().platform;
    if (p.canFullscreen && p.fullscreen != shownFull_ && world().find("B_fullscreen"))
        showFullscreen();
    if (!world().input.takeEscape()) return;
    require(settingsLayer.get(), "settingsLayer")->setActive(false);
    SettingsState::isSettings = false;
}

void Settings::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("settingsLayer", settingsLayer);
}
