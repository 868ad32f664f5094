// Sound and music channels: registration, the class-wide volumes, music that survives
// scene loads without doubling.
#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "data/BaseProfile.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Checks the sound and music channels through a real world: sounds register in a class-wide list
// at the shared volume, and music is kept by name across scene loads. Volumes and registries are
// static, so they outlive the world of a single test, and SetUp puts the volumes and the music
// list into a known silent state. Tests that need audible sound therefore raise the volume first.
class AudioTest : public WorldTest {
  protected:
    void SetUp() override {
        MSound::_volume = 0;
        MMusic::_volume = 0;
        MMusic::musics.reset();
    }
    MSound* sound(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        // The source goes on before MSound, so there is one to take the volume when MSound
        // registers.
        auto* src = o->addComponent<AudioSource>();
        src->clip = Resources::loadClip("sounds/Click");
        return o->addComponent<MSound>();
    }
};

TEST_F(AudioTest, SoundsRegisterAtTheCurrentVolumeAndFollowIt) {
    MSound::volume(1);
    MSound* a = sound("Click");
    EXPECT_FLOAT_EQ(a->source()->volume(), 1);
    MSound::volume(0);
    EXPECT_FLOAT_EQ(a->source()->volume(), 0);
    MSound* b = sound("win");
    EXPECT_FLOAT_EQ(b->source()->volume(), 0);  // registers at the volume in force
    ASSERT_TRUE(MSound::sounds);
    EXPECT_EQ(MSound::sounds->size(), 2u);
    world.destroy(a->gameObject());
    // The entry leaves the list by the time a frame has run after destroy, taking the count from 2
    // to 1.
    frames(1);
    EXPECT_EQ(MSound::sounds->size(), 1u);
}

TEST_F(AudioTest, FreshInstallPlaysAtFullVolume) {
    // SetUp left both volumes at 0, so the 1s checked below come from this call.
    MApplication::instance();
    EXPECT_FLOAT_EQ(MSound::volume(), 1);
    EXPECT_FLOAT_EQ(MMusic::volume(), 1);
}

TEST_F(AudioTest, PlayRestartsAndStopByNameTakesTheFirstOnly) {
    MSound::volume(1);
    MSound* a = sound("snd_tik");
    MSound* b = sound("snd_tik");
    a->play();
    b->play();
    // Keeps the cap on a frame's delta above the 0.05 step, so the position moves by the whole
    // step.
    world.time.maximumDeltaTime = 1;
    world.frame(0.05f);
    EXPECT_GT(a->source()->position(), 0);
    a->play();
    // No frame runs between play and this check, so a restart reads exactly 0.
    EXPECT_EQ(a->source()->position(), 0);
    // Both sounds share the name; a registered first, so b plays on until stopAll.
    MSound::stop("snd_tik");
    EXPECT_FALSE(a->source()->isPlaying());
    EXPECT_TRUE(b->source()->isPlaying());
    MSound::stopAll();
    EXPECT_FALSE(b->source()->isPlaying());
}

TEST_F(AudioTest, VolumeChangeBetweenPauseAndResumeForgetsThePaused) {
    MSound::volume(1);
    MSound* a = sound("a");
    a->play();
    MSound::pauseAll();
    EXPECT_TRUE(a->source()->isPaused());
    MSound::volume(0.5f);
    // The volume change emptied the list that pauseAll made, so resumeAll finds nothing to resume
    // and a stays paused.
    MSound::resumeAll();
    EXPECT_TRUE(a->source()->isPaused());
    MSound::volume(1);
    MSound::pauseAll();
    MSound::resumeAll();
    EXPECT_TRUE(a->source()->isPaused());  // it was not playing, so not paused again
    // Only a fresh play makes a count as playing again; with no volume change between, the pause
    // and resume now pair up.
    a->play();
    MSound::pauseAll();
    MSound::resumeAll();
    EXPECT_TRUE(a->source()->isPlaying());
}

TEST_F(AudioTest, MusicSurvivesSceneLoadsAndASecondCopyRemovesItself) {
    World::registerScene("MusicScene", [](World& w) {
        GameObject* m = w.createObject("music");
        m->addComponent<AudioSource>()->clip = Resources::loadClip("sounds/music");
        m->addComponent<MMusic>();
    });
    world.loadSceneNow("MusicScene");
    // The list is keyed by the object's name, the same name that stop takes below.
    MMusic* first = (*MMusic::musics)["music"].get();
    ASSERT_NE(first, nullptr);
    first->play();
    world.loadScene("MusicScene");
    // Gives the queued load and the second copy's removal time to finish; the first object must
    // remain, still playing.
    frames(2);
    EXPECT_EQ(world.findAll<MMusic>().size(), 1u);
    EXPECT_EQ(world.findFirst<MMusic>(), first);
    EXPECT_TRUE(first->source()->isPlaying());
    EXPECT_EQ(MMusic::musics->size(), 1u);
    MMusic::volume(0.25f);
    EXPECT_FLOAT_EQ(first->source()->volume(), 0.25f);
    MMusic::stop("music");
    EXPECT_FALSE(first->source()->isPlaying());
}

TEST_F(AudioTest, SoundSwitchSavesAndTheNextSceneRegistersSilent) {
    BaseProfile p;
    MSound::volume(p.soundVolume());
    MSound::volume(0);
    // The live volume and the saved one are set separately: this call writes the store, while the
    // new sound below takes the live value.
    p.soundVolume(0);
    EXPECT_FLOAT_EQ(world.store().getFloat("soundVolume"), 0);
    EXPECT_FLOAT_EQ(sound("Click")->source()->volume(), 0);
}

}  // namespace

namespace {

// The backend's side: which sources it was told to pause and resume.
class RecordingOutput : public AudioOutput {
  public:
    // One entry per call, verb then object name, in the order the calls arrive, so a test can
    // compare whole sequences.
    std::vector<std::string> calls;
    void play(AudioSource& s) override { note("play", s); }
    void stop(AudioSource& s) override { note("stop", s); }
    void pause(AudioSource& s) override { note("pause", s); }
    void resume(AudioSource& s) override { note("resume", s); }
    void volumeChanged(AudioSource&) override {}

  private:
    void note(const char* what, AudioSource& s) {
        calls.push_back(std::string(what) + " " + s.gameObject()->name);
    }
};

TEST_F(AudioTest, AWindowThatGoesAwayHoldsTheSoundAndGivesBackWhatPlayed) {
    RecordingOutput out;
    backend.output = &out;
    world.setBackend(&backend);
    auto source = [&](const std::string& name, bool loop) {
        auto* a = world.createObject(name)->addComponent<AudioSource>();
        a->clip = std::make_shared<AudioClipInfo>(AudioClipInfo{name, "", 30});
        a->loop = loop;
        return a;
    };
    AudioSource* music = source("music", true);
    AudioSource* held = source("held", false);  // paused by the game itself
    AudioSource* later = source("later", false);
    AudioSource* pausedWhileAway = source("pausedWhileAway", false);
    music->play();
    held->play();
    held->pause();
    pausedWhileAway->play();
    frames(30);
    float at = music->position();
    // Drops the play and pause calls of the setup, so the next comparison sees only what
    // suspendAll causes.
    out.calls.clear();

    AudioSource::suspendAll(world, true);
    // held is absent because the game had already paused it, and later because it has not started.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"pause music", "pause pausedWhileAway"}));
    EXPECT_TRUE(music->isPaused());
    frames(60);
    EXPECT_FLOAT_EQ(music->position(), at);
    later->play();  // a sound started meanwhile waits
    EXPECT_FALSE(later->isPlaying());
    pausedWhileAway->pause();  // the game pauses one that the window's leave paused
    held->unPause();           // and wants another back: it comes with the window
    EXPECT_FALSE(held->isPlaying());

    out.calls.clear();
    AudioSource::suspendAll(world, false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(later->isPlaying());
    EXPECT_TRUE(held->isPlaying());
    EXPECT_TRUE(pausedWhileAway->isPaused());
    // held comes before later although later was asked for first: the order is that of creation,
    // not of the requests.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"resume music", "resume held", "resume later"}));
    frames(6);
    // Six frames from a restart would fall short of the 30 played before, so passing the old
    // position shows that the music carried on.
    EXPECT_GT(music->position(), at);
    // out dies with this test body while the fixture's world lives on, so the world must let go of
    // the backend first.
    world.setBackend(nullptr);
}

}  // namespace
