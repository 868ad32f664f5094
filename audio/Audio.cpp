/*
 * Registers sound and music components as they awake, so the static calls can reach their audio
 * sources later. The registries are created by the first awake; before that the volume setters
 * only store the value, which awake then applies. Sounds are held as raw pointers, so onDestroy
 * must take them out, while music is held by Ref under its object's name and tested before use.
 * pauseAll fills soundsResume and resumeAll empties it.
 */
#include <algorithm>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace eng;

AudioSource* MSound::source() const {
    return require(gameObject()->getComponent<AudioSource>(), "audio of " + gameObject()->name);
}

void MSound::awake() {
    if (!sounds) sounds = std::make_unique<std::vector<MSound*>>();
    source()->setVolume(_volume);
    // A second awake of the same sound must not add it twice, since the static loops would then
    // visit it twice.
    if (std::find(sounds->begin(), sounds->end(), this) == sounds->end()) sounds->push_back(this);
}

void MSound::onDestroy() {
    if (sounds) sounds->erase(std::remove(sounds->begin(), sounds->end(), this), sounds->end());
    // A sound destroyed between pauseAll and resumeAll must leave this list too, or resumeAll
    // would call through a dangling pointer.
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
    // The list is in order of registration and the search ends at the first match, so of two
    // sounds with one name only the earlier stops.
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

AudioSource* MMusic::source() const {
    return require(gameObject()->getComponent<AudioSource>(), "audio of " + gameObject()->name);
}

void MMusic::awake() {
    if (!musics) musics = std::make_unique<std::map<std::string, Ref<MMusic>>>();
    source()->setVolume(_volume);
    const std::string& name = gameObject()->name;
    auto it = musics->find(name);
    if (it != musics->end() && it->second) {
        source()->stop();
        world().destroy(gameObject());
        return;
    }
    (*musics)[name] = this;
    if (gameObject()->parent()) gameObject()->setParent(nullptr, true);
    gameObject()->dontDestroyOnLoad = true;
}

void MMusic::play() {
    source()->play();
}

void MMusic::volume(float v) {
    _volume = v;
    if (!musics) return;
    for (auto& [n, m] : *musics)
        if (m) m->source()->setVolume(v);
}

void MMusic::stop(const std::string& name) {
    if (!musics) return;
    for (auto& [n, m] : *musics)
        if (m && m->gameObject()->name == name) {
            m->source()->stop();
            return;
        }
}

void MMusic::stopAll() {
    if (!musics) return;
    for (auto& [n, m] : *musics)
        if (m) m->source()->stop();
}
