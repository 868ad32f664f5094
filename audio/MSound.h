// A sound effect: a scene object with an audio source and this component. Every sound
// registers when its object is first activated and leaves when destroyed; one global
// volume, kept here, applies to all of them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"

class MSound : public eng::ComponentT<MSound> {
  public:
    static inline std::unique_ptr<std::vector<MSound*>> sounds;
    static inline std::vector<MSound*> soundsResume;
    static inline float _volume = 0;

    void awake() override;
    void onDestroy() override;
    // Starts from the beginning; a playing sound starts over.
    void play();
    void stop();
    eng::AudioSource* source() const;

    static float volume() { return _volume; }
    static void volume(float v);
    static void stop(const std::string& name);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
};
