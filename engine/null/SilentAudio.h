// The null backend's sound output: it takes every call and plays nothing. It counts
// them, so a run can tell its sounds reached a device.
#pragma once
#include "engine/AudioSource.h"

namespace eng::null {

class SilentAudio : public AudioOutput {
  public:
    void play(AudioSource&) override { ++plays_; }
    void stop(AudioSource&) override { ++stops_; }
    void pause(AudioSource&) override { ++pauses_; }
    void resume(AudioSource&) override { ++resumes_; }
    void volumeChanged(AudioSource&) override {}

    int plays() const { return plays_; }
    int stops() const { return stops_; }
    int pauses() const { return pauses_; }
    int resumes() const { return resumes_; }

  private:
    int plays_ = 0, stops_ = 0, pauses_ = 0, resumes_ = 0;
};

}  // namespace eng::null
