// Sound through SDL2_mixer: every AudioSource that plays gets a mixer channel of its
// own (looping ones, music included, loop until stopped). A channel belongs to the
// source that started the sound on it; once that sound ends the channel is free and a
// late stop or pause from the old source never touches a newer sound there. When the
// audio device cannot open, this logs once and stays silent.
#pragma once
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Ref.h"

namespace eng::sdl {

class MixerAudio : public AudioOutput {
  public:
    explicit MixerAudio(int channels = 32);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Whether the device opened; when not, every call does nothing.
    bool isOpen() const { return open_; }

    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    void pause(AudioSource& s) override;
    void resume(AudioSource& s) override;
    void volumeChanged(AudioSource& s) override;

    // Frees the channels whose sound has ended (and silences those of destroyed
    // sources); run once a frame.
    void update();
    // The source whose sound a channel plays, or null.
    AudioSource* owner(int channel) const;
    int busyChannels() const;

  private:
    bool owns(const AudioSource& s) const;
    void release(int channel);
    int freeChannel();
    Mix_Chunk* chunk(const std::string& file);

    bool open_ = false;
    std::vector<Ref<AudioSource>> owners_;  // by channel
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    bool idle_ = false;  // the device is paused while nothing plays
};

}  // namespace eng::sdl
