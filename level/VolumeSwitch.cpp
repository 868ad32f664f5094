/*
 * Reads and writes the two volumes for both the switches and the sliders, with the sound channel
 * and the profile changed together in setVolume so that they agree.
 */
#include "level/VolumeSwitch.h"

#include <algorithm>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "data/BaseProfile.h"
#include "framework/MApplication.h"
#include "framework/MButton.h"
#include "framework/MScene.h"

using namespace eng;

float volumeOf(VolumeKind k) {
    return k == VolumeKind::Sound ? MSound::volume() : MMusic::volume();
}

void setVolume(VolumeKind kind, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    BaseProfile& profile = MApplication::instance().profile;
    if (kind == VolumeKind::Sound) {
        profile.soundVolume(v);
        MSound::volume(v);
    } else {
        profile.musicVolume(v);
        MMusic::volume(v);
    }
}

void showVolume(MButton* b, VolumeKind kind) {
    b->alpha(volumeOf(kind) == 0 ? 0.5f : 1.0f);
}

void switchVolume(MScene& screen, MButton* b, VolumeKind kind) {
    // The earlier level is not remembered: 0.3 switches to 0, and the next press gives 1.
    setVolume(kind, volumeOf(kind) == 0 ? 1.0f : 0.0f);
    showVolume(b, kind);
    screen.getSound("Click")->play();
}
