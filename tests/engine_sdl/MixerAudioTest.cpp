// Sound on SDL_mixer with the dummy audio driver: channels follow their sources, an
// ended sound frees its channel for good, loops keep going.
#include <SDL.h>

#include <set>

#include "engine/sdl/MixerAudio.h"
#include "tests/engine_sdl/SdlTestSupport.h"
#include "tests/support/TestBackend.h"

using namespace eng;
using namespace sdltest;

namespace {

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(audio.isOpen());
        backend.output = &audio;
        world.setBackend(&backend);
    }
    void TearDown() override { world.setBackend(nullptr); }

    AudioSource* source(std::shared_ptr<const AudioClipInfo> clip, bool loop = false) {
        auto* s = world.createObject("sound")->addComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    // Waits (real time, the mixer's clock) until the condition holds or 3 s pass.
    bool waitFor(const std::function<bool()>& done) {
        for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 3000; SDL_Delay(5)) {
            audio.update();
            if (done()) return true;
        }
        return false;
    }

    testing_support::TestBackend backend;
    TempDir dir;
    std::shared_ptr<const AudioClipInfo> blip = writeWAV(dir, "blip", 0.05f);
    std::shared_ptr<const AudioClipInfo> tone = writeWAV(dir, "tone", 2.0f);
    sdl::MixerAudio audio;
    World world;
    // SDL_mixer stamps a pause with SDL's tick count, and a pause stamped 0 (within the
    // first millisecond after the audio starts) reads as not paused.
    Uint32 settled = (SDL_Delay(2), SDL_GetTicks());
};

TEST_F(MixerAudioTest, ChannelFollowsPlayPauseResumeVolumeAndStop) {
    AudioSource* s = source(tone);
    s->setVolume(0.5f);
    s->play();
    int ch = s->channel;
    ASSERT_GE(ch, 0);
    EXPECT_EQ(audio.owner(ch), s);
    EXPECT_TRUE(Mix_Playing(ch));
    EXPECT_EQ(Mix_Volume(ch, -1), 64);
    s->pause();
    EXPECT_TRUE(Mix_Paused(ch));
    s->unPause();
    EXPECT_FALSE(Mix_Paused(ch));
    s->setVolume(1);
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
    s->play();  // playing again restarts on a channel of its own
    EXPECT_EQ(audio.busyChannels(), 1);
    s->stop();
    EXPECT_EQ(s->channel, -1);
    EXPECT_EQ(audio.busyChannels(), 0);
    EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(MixerAudioTest, EndedSoundFreesItsChannelAndNeverTouchesTheNextOne) {
    AudioSource* first = source(blip);
    first->play();
    int ch = first->channel;
    ASSERT_GE(ch, 0);
    ASSERT_TRUE(waitFor([&] { return !Mix_Playing(ch); }));
    EXPECT_EQ(first->channel, -1);
    EXPECT_EQ(audio.owner(ch), nullptr);

    // The engine still thinks the first one plays (no frame ran); its late calls must not
    // reach the sound that now holds the channel.
    AudioSource* next = source(tone);
    next->play();
    EXPECT_EQ(next->channel, ch);
    first->pause();
    first->setVolume(0);
    first->stop();
    EXPECT_TRUE(Mix_Playing(ch));
    EXPECT_FALSE(Mix_Paused(ch));
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(audio.owner(ch), next);
}

TEST_F(MixerAudioTest, LoopingSourceKeepsPlayingPastItsLength) {
    AudioSource* music = source(blip, true);
    music->play();
    int ch = music->channel;
    ASSERT_GE(ch, 0);
    Uint32 start = SDL_GetTicks();
    waitFor([&] { return !Mix_Playing(ch) || SDL_GetTicks() - start > 300; });  // six lengths
    EXPECT_TRUE(Mix_Playing(ch));
    EXPECT_EQ(audio.owner(ch), music);
    EXPECT_EQ(music->channel, ch);
}

// The music is streamed from its file rather than decoded whole: it takes no channel,
// follows pause, volume and stop, hands the stream to the next long loop, and stops
// with a destroyed source. Effects keep their channels beside it.
TEST_F(MixerAudioTest, ALongLoopStreamsAsTheMusic) {
    auto song = writeWAV(dir, "song", sdl::MixerAudio::kStreamSeconds);
    auto other = writeWAV(dir, "other", sdl::MixerAudio::kStreamSeconds + 1);
    AudioSource* music = source(song, true);
    music->setVolume(0.5f);
    music->play();
    EXPECT_EQ(music->channel, -1);
    EXPECT_EQ(audio.streamOwner(), music);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    AudioSource* effect = source(tone);
    effect->play();
    EXPECT_GE(effect->channel, 0);
    music->pause();
    EXPECT_TRUE(Mix_PausedMusic());
    music->unPause();
    EXPECT_FALSE(Mix_PausedMusic());
    music->setVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    AudioSource* next = source(other, true);
    next->play();
    EXPECT_EQ(audio.streamOwner(), next);
    music->stop();  // a late stop from the old owner leaves the new music alone
    EXPECT_TRUE(Mix_PlayingMusic());
    next->stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio.streamOwner(), nullptr);

    next->play();
    world.destroy(next->gameObject());
    world.frame(1.0f / 60);
    audio.update();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(Mix_Playing(effect->channel));
    // A short loop still plays on a channel, decoded.
    AudioSource* shortLoop = source(blip, true);
    shortLoop->play();
    EXPECT_GE(shortLoop->channel, 0);
    EXPECT_EQ(audio.streamOwner(), nullptr);
}

// The one device the mixer opened (it keeps the id to itself).
SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

TEST_F(MixerAudioTest, TheDeviceRestsWhileNothingIsHeardAndWakesForASound) {
    SDL_AudioDeviceID device = mixerDevice();
    ASSERT_NE(device, 0u);
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED);
    // A sound wakes it, and its thread mixes again: the sound plays to its end.
    AudioSource* s = source(blip);
    s->play();
    int ch = s->channel;
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    EXPECT_TRUE(waitFor([&] { return !Mix_Playing(ch); }));
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED);

    // Muted music is not heard either; turned up, it plays on.
    AudioSource* music = source(writeWAV(dir, "song", sdl::MixerAudio::kStreamSeconds), true);
    music->play();
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    music->setVolume(0);
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED);
    music->setVolume(1);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    // Paused sounds (a hidden window's) wait with it, and go on when resumed.
    AudioSource* effect = source(tone);
    effect->play();
    music->pause();
    effect->pause();
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED);
    effect->unPause();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    audio.update();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
}

TEST_F(MixerAudioTest, IdleTimeDecodesEachSoundTheWorldHoldsOnce) {
    AudioSource* hidden = source(blip);
    hidden->gameObject()->setActive(false);  // a panel's sound, not shown yet
    source(blip);                            // the same clip elsewhere
    source(writeWAV(dir, "song", sdl::MixerAudio::kStreamSeconds), true);  // streamed
    EXPECT_TRUE(audio.preloadOne(world));
    EXPECT_FALSE(audio.preloadOne(world));
    source(tone);  // the world changed: one more to decode
    EXPECT_TRUE(audio.preloadOne(world));
    EXPECT_FALSE(audio.preloadOne(world));
    hidden->gameObject()->setActive(true);
    hidden->play();
    EXPECT_GE(hidden->channel, 0);
}

TEST_F(MixerAudioTest, ManySoundsGetChannelsOfTheirOwn) {
    std::set<int> channels;
    for (int i = 0; i < 40; ++i) {
        AudioSource* s = source(tone);
        s->play();
        ASSERT_GE(s->channel, 0);
        channels.insert(s->channel);
    }
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_EQ(audio.busyChannels(), 40);
}

TEST_F(MixerAudioTest, DestroyedSourceIsSilencedAndUnplayableClipIsSkipped) {
    AudioSource* s = source(tone);
    s->play();
    int ch = s->channel;
    world.destroy(s->gameObject());
    audio.update();
    EXPECT_FALSE(Mix_Playing(ch));

    auto broken = std::make_shared<AudioClipInfo>();
    broken->file = dir.file("missing.wav");
    AudioSource* b = source(broken);
    b->play();
    b->play();
    EXPECT_EQ(b->channel, -1);
    EXPECT_EQ(audio.busyChannels(), 0);
}

}  // namespace
