#include "engine/sdl/MixerAudio.h"

#include <SDL.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/base/Log.h"

namespace eng::sdl {

namespace {
// Enough for every effect of a busy moment; more are added when all are taken.
constexpr int kMaxChannels = 256;

int mixerVolume(float v) {
    return int(std::lround(clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(int channels) {
    static bool reported = false;
    bool sdl = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = sdl && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        if (!reported) Log::line(std::string("Sound is off: cannot open audio: ") + SDL_GetError());
        reported = true;
        if (sdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    owners_.resize(size_t(Mix_AllocateChannels(channels)));
    // The mixer keeps the id of the device it opened to itself: it is the one open.
    for (SDL_AudioDeviceID id = 2; id < 64 && !device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
}

// A paused SDL device still wakes its thread for every buffer (of silence); holding
// the device's lock keeps that thread asleep until something plays again. The mixer's
// own calls from this thread still go through: the lock is recursive.
void MixerAudio::rest(bool on) {
    if (on == idle_ || !device_) return;
    idle_ = on;
    if (on) {
        SDL_PauseAudioDevice(device_, 1);
        SDL_LockAudioDevice(device_);
    } else {
        SDL_UnlockAudioDevice(device_);
        SDL_PauseAudioDevice(device_, 0);
    }
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    rest(false);  // the device's thread must be free to end
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [file, m] : musics_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    // The converter leaves the samples in a buffer sized for its worst case (twice
    // them for a mono file); the sound is kept for the whole run, so the slack goes.
    if (c && c->allocated && c->alen > 0)
        if (void* fit = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fit);
    if (!c) Log::line("Sound " + file + " cannot be played: " + Mix_GetError());
    chunks_[file] = c;  // a failure is remembered, so it is reported once
    return c;
}

bool MixerAudio::owns(const AudioSource& s) const {
    return s.channel >= 0 && s.channel < int(owners_.size()) &&
           owners_[size_t(s.channel)].get() == &s;
}

void MixerAudio::release(int ch) {
    if (AudioSource* old = owners_[size_t(ch)].get(); old && old->channel == ch) old->channel = -1;
    owners_[size_t(ch)].reset();
}

int MixerAudio::freeChannel() {
    // A paused sound still holds its channel (Mix_Playing counts it).
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (int(owners_.size()) >= kMaxChannels) return -1;
    int first = int(owners_.size());
    owners_.resize(size_t(Mix_AllocateChannels(first * 2)));
    return int(owners_.size()) > first ? first : -1;
}

bool MixerAudio::streamed(const AudioSource& s) {
    return s.loop && s.clip && s.clip->length >= kStreamSeconds;
}

void MixerAudio::stopStream() {
    if (stream_.get() || Mix_PlayingMusic()) Mix_HaltMusic();
    stream_.reset();
}

void MixerAudio::playStream(AudioSource& s) {
    stopStream();
    const std::string& file = s.clip->file;
    auto it = musics_.find(file);
    if (it == musics_.end()) {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) Log::line("Music " + file + " cannot be played: " + Mix_GetError());
        it = musics_.emplace(file, m).first;  // a failure is remembered, so reported once
    }
    if (!it->second) return;
    Mix_VolumeMusic(mixerVolume(s.volume()));
    if (Mix_PlayMusic(it->second, -1) < 0) {
        Log::line("Music " + file + " cannot be played: " + Mix_GetError());
        return;
    }
    stream_ = &s;
}

void MixerAudio::play(AudioSource& s) {
    if (!open_) return;
    rest(false);
    if (streamed(s)) {
        stop(s);
        playStream(s);
        return;
    }
    if (streams(s)) stopStream();
    if (owns(s)) {
        Mix_HaltChannel(s.channel);
        release(s.channel);
    }
    s.channel = -1;
    Mix_Chunk* c = s.clip ? chunk(s.clip->file) : nullptr;
    if (!c) return;
    int ch = freeChannel();
    if (ch < 0) {
        Log::line("Sound dropped: all " + std::to_string(owners_.size()) + " channels busy");
        return;
    }
    release(ch);  // an ended sound's source forgets the channel
    Mix_Volume(ch, mixerVolume(s.volume()));
    if (Mix_PlayChannel(ch, c, s.loop ? -1 : 0) < 0) {
        Log::line("Sound " + s.clip->file + " cannot be played: " + Mix_GetError());
        return;
    }
    owners_[size_t(ch)] = &s;
    s.channel = ch;
}

void MixerAudio::stop(AudioSource& s) {
    if (streams(s)) stopStream();
    if (owns(s)) {
        Mix_HaltChannel(s.channel);
        release(s.channel);
    }
    s.channel = -1;
}

void MixerAudio::pause(AudioSource& s) {
    if (streams(s)) Mix_PauseMusic();
    if (owns(s)) Mix_Pause(s.channel);
}

void MixerAudio::resume(AudioSource& s) {
    rest(false);
    if (streams(s)) Mix_ResumeMusic();
    if (owns(s)) Mix_Resume(s.channel);
}

void MixerAudio::volumeChanged(AudioSource& s) {
    rest(false);  // muted music may be heard again; the frame's end looks once more
    if (streams(s)) Mix_VolumeMusic(mixerVolume(s.volume()));
    if (owns(s)) Mix_Volume(s.channel, mixerVolume(s.volume()));
}

bool MixerAudio::preloadOne(const World& world) {
    if (!open_ || preloadedTree_ == world.treeVersion()) return false;
    for (AudioSource* s : world.findAll<AudioSource>(true))
        if (s->clip && !streamed(*s) && !chunks_.count(s->clip->file)) {
            chunk(s->clip->file);
            return true;
        }
    preloadedTree_ = world.treeVersion();
    return false;
}

void MixerAudio::update() {
    for (int ch = 0; ch < int(owners_.size()); ++ch) {
        if (!owners_[size_t(ch)]) {
            // A source destroyed while its sound played takes the sound with it.
            if (Mix_Playing(ch)) Mix_HaltChannel(ch);
            owners_[size_t(ch)].reset();
        } else if (!Mix_Playing(ch)) {
            release(ch);
        }
    }
    // A destroyed source takes its music with it (a paused stream still counts as playing).
    if (!stream_.get() && Mix_PlayingMusic()) Mix_HaltMusic();
    if (stream_.get() && !Mix_PlayingMusic()) stream_.reset();
    // With nothing to hear the device rests, so its mixing thread sleeps; paused sounds
    // (a minimised window's) and muted music wait where they are.
    bool music =
        Mix_PlayingMusic() && !Mix_PausedMusic() && !(stream_.get() && stream_->volume() <= 0);
    if (open_ && !idle_ && Mix_Playing(-1) <= Mix_Paused(-1) && !music) rest(true);
}

AudioSource* MixerAudio::owner(int ch) const {
    return ch >= 0 && ch < int(owners_.size()) ? owners_[size_t(ch)].get() : nullptr;
}

int MixerAudio::busyChannels() const {
    int n = 0;
    for (auto& o : owners_)
        n += o ? 1 : 0;
    return n;
}

}  // namespace eng::sdl
