// State of one sound player: clip, volume, playing / paused, position. Playing restarts
// from the beginning. The sound itself is made by the backend's audio output, which is
// told of every change; without one the state still runs on real time.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/base/Resources.h"

namespace eng {

class AudioSource;
class World;

// The backend side of sound.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void play(AudioSource& s) = 0;
    virtual void stop(AudioSource& s) = 0;
    virtual void pause(AudioSource& s) = 0;
    virtual void resume(AudioSource& s) = 0;
    virtual void volumeChanged(AudioSource& s) = 0;
};

class AudioSource : public ComponentT<AudioSource> {
  public:
    std::shared_ptr<const AudioClipInfo> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float v);
    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float position() const { return position_; }
    // Runs the clock of a playing clip; a clip that is not looped stops at its end.
    void advance(float realSeconds);
    // The frame's clock step: advances every source on an active object, in the order
    // they first woke. What a clip's end changes (a source added, destroyed or
    // deactivated) counts from that moment; an added one starts on the next frame.
    static void advanceAll(World& world, float realSeconds);
    // The window went away (minimised, hidden) or came back: every source that plays is
    // paused, and exactly those resume; what the game had paused stays paused. A sound
    // started meanwhile waits paused for the return.
    static void suspendAll(World& world, bool suspended);
    bool isSuspended() const { return suspended_; }

    void awake() override;
    void onDestroy() override;
    void fields(FieldVisitor& v) override;
    int channel = -1;  // backend bookkeeping

  private:
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    bool suspended_ = false;  // paused by suspendAll, not by the game
};

}  // namespace eng
