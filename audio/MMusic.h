// Background music: survives scene loads. The first music object registered under a
// name stays; a later one of the same name stops and destroys itself at once.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Ref.h"

class MMusic : public eng::ComponentT<MMusic> {
  public:
    static inline std::unique_ptr<std::map<std::string, eng::Ref<MMusic>>> musics;
    static inline float _volume = 0;

    void awake() override;
    void play();
    eng::AudioSource* source() const;

    static float volume() { return _volume; }
    static void volume(float v);
    static void stop(const std::string& name);
    static void stopAll();
    // Each screen has its own track: stops every other registered music and starts the
    // one named `name` unless it is already playing (a screen loaded again plays on).
    static void playOnly(const std::string& name);
};
