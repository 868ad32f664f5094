// Sound through SDL2_mixer: every AudioSource that plays gets a mixer channel of its
// own (looping ones loop until stopped), except a long looping clip (the music), which
// is streamed from its file as the mixer's one music stream instead of being decoded
// whole; a second such clip takes the stream over. A channel belongs to the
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

namespace eng {
class World;
}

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

    // Decodes the sound of one source the world holds (shown or not) that has never
    // played, so that no sound is decoded for the first time in play; false once there
    // is none left (until the world's objects change).
    bool preloadOne(const World& world);
    // Frees the channels whose sound has ended (and silences those of destroyed
    // sources); run once a frame.
    void update();
    // The source whose sound a channel plays, or null.
    AudioSource* owner(int channel) const;
    int busyChannels() const;
    // The source the music stream plays, or null.
    AudioSource* streamOwner() const { return stream_.get(); }
    // Clips this long or longer that loop are streamed.
    static constexpr float kStreamSeconds = 8;

  private:
    bool owns(const AudioSource& s) const;
    bool streams(const AudioSource& s) const { return stream_.get() == &s; }
    static bool streamed(const AudioSource& s);
    void playStream(AudioSource& s);
    void stopStream();
    void release(int channel);
    int freeChannel();
    Mix_Chunk* chunk(const std::string& file);

    bool open_ = false;
    std::vector<Ref<AudioSource>> owners_;  // by channel
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> musics_;
    Ref<AudioSource> stream_;
    void rest(bool on);
    SDL_AudioDeviceID device_ = 0;  // the device the mixer opened
    bool idle_ = false;             // the device rests while nothing plays
    uint64_t preloadedTree_ = 0;    // the world's tree when nothing was left to preload
};

}  // namespace eng::sdl
