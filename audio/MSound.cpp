/*
 * Drives sound effects singly through their audio sources and together through a shared list of
 * raw pointers. A sound enters the list in awake, taking the current volume, and must leave it in
 * onDestroy, since the static calls use the pointers unchecked. pauseAll notes in soundsResume
 * what it paused; resumeAll and a volume change both empty those notes.
 */
#include "audio/MSound.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace eng;

AudioSource* MSound::source() const {
    return require(gameObject()->getComponent<AudioSource>(), "audio of ", gameObject()->name);
}

void MSound::awake() {
    if (!sounds) sounds = std::make_unique<std::vector<MSound*>>();
    source()->setVolume(_volume);
    if (std::find(sounds->begin(), sounds->end(), this) == sounds->end()) sounds->push_back(this);
}

void MSound::onDestroy() {
    if (sounds) sounds->erase(std::remove(sounds->begin(), sounds->end(), this), sounds->end());
    soundsResume.erase(std::remove(soundsResume.begin(), soundsResume.end(), this),
                       soundsResume.end());
}

void MSound::play() {
    source()->play();
}
void MSound::stop() {
    source()->stop();
}

void MSound::volume(float v) {
    _volume = v;
    if (!sounds) return;
    soundsResume.clear();  // a new volume forgets what pauseAll paused
    for (auto* s : *sounds)
        s->source()->setVolume(v);
}

void MSound::stop(const std::string& name) {
    if (!sounds) return;
    for (auto* s : *sounds)
        if (s->gameObject()->name == name) {
            s->stop();
            return;
        }
}

void MSound::stopAll() {
    if (!sounds) return;
    for (auto* s : *sounds)
        s->stop();
}

void MSound::pauseAll() {
    if (!sounds) return;
    // Only sounds playing at this moment are paused and noted, so a silent one gains no entry for
    // resumeAll.
    for (auto* s : *sounds)
        if (s->source()->isPlaying()) {
            s->source()->pause();
            soundsResume.push_back(s);
        }
}

void MSound::resumeAll() {
    // A paused source goes on where it was paused.
    for (auto* s : soundsResume)
        s->source()->unPause();
    soundsResume.clear();
}
