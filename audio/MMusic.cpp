/*
 * Keeps one lasting music object per name and controls them together through a shared map. awake
 * either claims the name and detaches the object, so that it can outlive scene loads, or destroys
 * the newcomer when the name is already held. The static calls skip empty references, and before
 * the first awake they do nothing beyond storing the volume.
 */
#include "audio/MMusic.h"

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace eng;

AudioSource* MMusic::source() const {
    return require(gameObject()->getComponent<AudioSource>(), "audio of ", gameObject()->name);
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

void MMusic::playOnly(const std::string& name) {
    if (!musics) return;
    MMusic* track = nullptr;
    for (auto& [n, m] : *musics) {
        if (!m) continue;
        if (n == name)
            track = m.get();
        else
            m->source()->stop();
    }
    // A name that is not registered leaves track null, so the call has stopped all registered
    // music and starts nothing.
    if (track && !track->source()->isPlaying()) track->play();
}
