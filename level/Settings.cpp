/*
 * Wires the overlay's controls and keeps what they show in step with the stored values. A handler
 * changes the value first, then redraws its display by reading that value back, so nothing is
 * copied here except the full-screen state last drawn, which update compares with the platform's.
 * Language and text size go further: they load the scene again, and SettingsState carries the open
 * overlay and the pressed button's name across the load to the static reopen, which has to run
 * once the new scene's objects exist.
 */
#include "level/Settings.h"

#include <algorithm>
#include "audio/MSound.h"

#include "data/Keys.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/World.h"
#include "framework/ButtonFocus.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/SettingsState.h"
#include "level/VolumeSlider.h"
#include "level/VolumeSwitch.h"

using namespace eng;

void Settings::InitGui() {
    MButton* sound = getButton("B_sound");
    MButton* music = getButton("B_music");
    // The switch and the slider share one volume, so the sliders are redrawn after a switch;
    // otherwise the fill and knob would stay at the old value.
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
        // Any stored value but 1 counts as off, here and in showSolvable, so the next press turns
        // it to 1.
        st.setInt(Keys::solvable, st.getInt(Keys::solvable) == 1 ? 0 : 1);
        showSolvable();
    };
    getButton("B_solvable")->onClick = solvable;
    getButton("B_solvable_label")->onClick = solvable;
    // Where the window cannot fill the screen (a browser page, no window at all) the row
    // is not offered.
    Platform& p = world().platform;
    if (!p.canFullscreen) {
        // The rows below move up into its place.
        GameObject* full = world().find("L_fullscreen");
        GameObject* lang = world().find("L_language");
        // With the full-screen label at y -1.0 and the language label at -1.6, lift is 0.6: each
        // object listed rises by 0.6 and the spacing between the rows is kept. If either label is
        // missing, lift is 0 and nothing moves.
        float lift = full && lang ? full->localPosition.y - lang->localPosition.y : 0;
        for (const char* name : {"L_language", "B_language", "B_language_value", "L_textsize",
                                 "B_textsize", "B_textsize_value", "B_access", "L_access"})
            if (GameObject* o = world().find(name)) o->localPosition.y += lift;
    }
    for (const char* name : {"B_fullscreen", "L_fullscreen", "B_fullscreen_label"})
        if (GameObject* o = world().find(name)) o->setActive(p.canFullscreen);
    if (p.canFullscreen) {
        auto full = [this](MButton*) {
            getSound("Click")->play();
            Platform& pl = world().platform;
            // Flipped from the platform's present state rather than the stored key, because F11
            // can change the one without this handler running.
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
    getButton("B_language")->onClick = [this](MButton*) {
        getSound("Click")->play();
        int at = choices::languageIndex(world().platform.language);
        // The last language steps round to the first.
        int next = (at + 1) % int(choices::kLanguages.size());
        choices::chooseLanguage(world(), choices::kLanguages[size_t(next)].english);
        showAgain("B_language");
    };
    getButton("B_textsize")->onClick = [this](MButton*) {
        getSound("Click")->play();
        const auto& sizes = choices::kTextSizes;
        auto at = std::find(sizes.begin(), sizes.end(), choices::textSizePercent(world().store()));
        // A stored size that is not in the list starts again at the first one. Otherwise the next
        // is taken, wrapping at the end: 125 steps to 150, and 150 to 100.
        size_t next = at == sizes.end() ? 0 : size_t(at - sizes.begin() + 1) % sizes.size();
        choices::chooseTextSize(world(), sizes[next]);
        showAgain("B_textsize");
    };
    showChoices();
    getButton("B_back_S")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(settingsLayer.get(), "settingsLayer")->setActive(false);
        SettingsState::isSettings = false;
    };
}

void Settings::showChoices() {
    int at = choices::languageIndex(world().platform.language);
    // A language outside the list gives a negative index; its name is then shown as the platform
    // holds it, instead of indexing the list with it.
    Localize::instance().Fit(
        getLabel("B_language_value"),
        at < 0 ? world().platform.language : choices::kLanguages[size_t(at)].own);
    Localize::instance().Fit(getLabel("B_textsize_value"),
                             std::to_string(choices::textSizePercent(world().store())) + " %");
}

void Settings::showAgain(const std::string& button) {
    // Every label is built, translated and fitted as a start in this language and size
    // would have them: the screen is loaded again (its state lives in the store), with
    // the overlay open and the focus where it was.
    SettingsState::reopen = true;
    // Stored before the load and outside this object, since the screen that handles the press is
    // replaced by the new one.
    SettingsState::refocus = button;
    world().loadScene(world().sceneName());
}

void Settings::reopen(eng::GameObject* layer) {
    if (!SettingsState::reopen) return;
    // Cleared before anything else, so that a later ordinary load of the scene leaves the overlay
    // closed.
    SettingsState::reopen = false;
    layer->setActive(true);
    SettingsState::isSettings = true;
    std::string name = std::move(SettingsState::refocus);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    SettingsState::refocus.clear();
    // If the new screen has no object of that name, the focus stays as the scene set it up.
    if (GameObject* b = layer->world().find(name))
        for (auto* f : layer->world().findAll<ButtonFocus>()) {
            f->focused = b;
            f->active = true;
        }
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
    // Remembered so that update redraws the box only when the platform's state differs from the
    // one drawn.
    shownFull_ = world().platform.fullscreen;
    GameObject* mark = require(getButton("B_fullscreen")->gameObject()->child("fullscreen_mark"),
                               "fullscreen_mark");
    mark->setActive(shownFull_);
}

void Settings::update() {
    // F11 may switch full screen while the overlay is open: the box follows.
    Platform& p = world().platform;
    // The button is looked up first because showFullscreen requires it.
    if (p.canFullscreen && p.fullscreen != shownFull_ && world().find("B_fullscreen"))
        showFullscreen();
    // Comes after the box check: this returns in each frame without an Escape, which would leave
    // the box stale.
    if (!world().input.takeEscape()) return;
    require(settingsLayer.get(), "settingsLayer")->setActive(false);
    SettingsState::isSettings = false;
}

void Settings::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("settingsLayer", settingsLayer);
}
