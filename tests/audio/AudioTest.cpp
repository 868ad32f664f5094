// Sound and music channels: registration, the class-wide volumes, music that survives
// scene loads without doubling.
#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "data/BaseProfile.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

class AudioTest : public WorldTest {
  protected:
    void SetUp() override {
        MSound::_volume = 0;
        MMusic::_volume = 0;
        MMusic::musics.reset();
    }
    MSound* sound(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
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
    frames(1);
    EXPECT_EQ(MSound::sounds->size(), 1u);
}

TEST_F(AudioTest, FreshInstallPlaysAtFullVolume) {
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
    world.time.maximumDeltaTime = 1;
    world.frame(0.05f);
    EXPECT_GT(a->source()->position(), 0);
    a->play();
    EXPECT_EQ(a->source()->position(), 0);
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
    MSound::resumeAll();
    EXPECT_TRUE(a->source()->isPaused());
    MSound::volume(1);
    MSound::pauseAll();
    MSound::resumeAll();
    EXPECT_TRUE(a->source()->isPaused());  // it was not playing, so not paused again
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
    MMusic* first = (*MMusic::musics)["music"].get();
    ASSERT_NE(first, nullptr);
    first->play();
    world.loadScene("MusicScene");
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
    p.soundVolume(0);
    EXPECT_FLOAT_EQ(world.store().getFloat("soundVolume"), 0);
    EXPECT_FLOAT_EQ(sound("Click")->source()->volume(), 0);
}

}  // namespace
