// Sound clocks: which sources run their clocks in a frame, and what a clip's end may
// change while the clocks are being run.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/AudioSource.h"
#include "engine/World.h"
#include "engine/WorldService.h"
#include "tests/support/TestBackend.h"

using namespace eng;

namespace {

// Tells the test when a source is stopped, so a clip's end can change the world.
class HookOutput : public AudioOutput {
  public:
    std::function<void(AudioSource&)> onStop;
    void play(AudioSource&) override {}
    void stop(AudioSource& s) override {
        if (onStop) onStop(s);
    }
    void pause(AudioSource&) override {}
    void resume(AudioSource&) override {}
    void volumeChanged(AudioSource&) override {}
};

constexpr float kStep = 0.0625f;

// Runs right after the clocks (services begin their frame then), before this frame's
// destroys free anything.
struct AfterClocks : WorldService {
    explicit AfterClocks(World&) {}
    std::function<void()> run;
    void beginFrame() override {
        if (run) run();
    }
};

class AudioClockTest : public ::testing::Test {
  protected:
    AudioClockTest() {
        backend.output = &out;
        w.setBackend(&backend);
        w.service<AfterClocks>().run = [this] {
            seen.clear();
            for (auto& [name, s] : watched)
                seen[name] = s->position();
        };
    }
    ~AudioClockTest() override { out.onStop = nullptr; }
    AudioSource* source(const std::string& name, float length, GameObject* parent = nullptr) {
        auto* a = w.createObject(name, parent)->addComponent<AudioSource>();
        a->clip = std::make_shared<AudioClipInfo>(AudioClipInfo{name, "", length});
        a->play();
        watched[name] = a;
        return a;
    }
    void frame() { w.frame(kStep); }

    HookOutput out;
    testing_support::TestBackend backend;
    World w;
    std::map<std::string, AudioSource*> watched;  // erased by the test once freed
    std::map<std::string, float> seen;            // positions right after this frame's clocks
};

TEST_F(AudioClockTest, AClockRunsOnlyWhileItsObjectIsActive) {
    GameObject* parent = w.createObject("parent");
    AudioSource* song = source("song", 10, parent);
    AudioSource* own = source("own", 10);
    frame();
    EXPECT_FLOAT_EQ(song->position(), kStep);
    parent->setActive(false);  // an inactive parent holds the child's clock too
    own->gameObject()->setActive(false);
    frame();
    frame();
    EXPECT_FLOAT_EQ(song->position(), kStep);
    EXPECT_FLOAT_EQ(own->position(), kStep);
    EXPECT_TRUE(song->isPlaying());
    parent->setActive(true);
    own->gameObject()->setActive(true);
    frame();
    EXPECT_FLOAT_EQ(song->position(), 2 * kStep);
    EXPECT_FLOAT_EQ(own->position(), 2 * kStep);

    // Played before its object ever woke: the clock starts with the object.
    GameObject* late = w.createObject("late");
    late->setActive(false);
    AudioSource* lateSound = source("lateSound", 10, late);
    frame();
    EXPECT_FLOAT_EQ(seen["lateSound"], 0);
    late->setActive(true);
    frame();
    EXPECT_FLOAT_EQ(seen["lateSound"], kStep);

    // Waiting to be destroyed: the clock stops at once; the source goes at the frame's end.
    w.destroy(parent);
    w.destroy(own->gameObject());
    frame();
    EXPECT_FLOAT_EQ(seen["song"], 4 * kStep);
    EXPECT_FLOAT_EQ(seen["own"], 4 * kStep);
    watched.erase("song");
    watched.erase("own");
    EXPECT_EQ(w.audioSources, (std::vector<AudioSource*>{lateSound}));
    frame();
    EXPECT_FLOAT_EQ(seen["lateSound"], 3 * kStep);
}

TEST_F(AudioClockTest, WhatAClipsEndChangesTakesEffectWithinTheSameStep) {
    // Clocks run in the order the sources first became active, not in tree order.
    GameObject* lastObj = w.createObject("lastObj");
    lastObj->setActive(false);
    source("last", kStep / 2, lastObj);  // ends in the same step, after the first
    source("first", kStep / 2);
    AudioSource* gone = source("gone", 10);
    AudioSource* hidden = source("hidden", 10);
    AudioSource* removed = source("removed", 10);
    source("kept", 10);
    lastObj->setActive(true);
    std::vector<std::string> stopped;
    out.onStop = [&](AudioSource& s) {
        stopped.push_back(s.clip->path);
        if (s.clip->path != "first") return;
        w.destroy(gone->gameObject());
        hidden->gameObject()->setActive(false);
        watched.erase("removed");
        w.destroyComponent(removed);
        source("newcomer", 10);  // its clock waits for the next frame
    };
    frame();
    // "removed" and "gone" stop as they are destroyed: at once, and at the frame's end.
    EXPECT_EQ(stopped, (std::vector<std::string>{"first", "removed", "last", "gone"}));
    EXPECT_FLOAT_EQ(seen["gone"], 0);
    EXPECT_FLOAT_EQ(seen["hidden"], 0);
    EXPECT_FLOAT_EQ(seen["kept"], kStep);  // neither skipped nor run twice
    EXPECT_FLOAT_EQ(seen["newcomer"], 0);
    watched.erase("gone");
    out.onStop = nullptr;
    frame();
    EXPECT_FLOAT_EQ(seen["kept"], 2 * kStep);
    EXPECT_FLOAT_EQ(seen["newcomer"], kStep);
    EXPECT_FLOAT_EQ(seen["hidden"], 0);
}

}  // namespace
