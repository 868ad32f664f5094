/*
 * Keeps the playing state of sounds and passes changes on to the world's audio output when there
 * is one. Sources enter the world's list in awake and leave it in onDestroy; advanceAll and
 * suspendAll work through that list. Whether a pause came from the game or from the window is kept
 * in suspended_, so that only the latter is undone on return.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <vector>

#include "engine/World.h"

namespace eng {

void AudioSource::setVolume(float v) {
    volume_ = v;
    if (auto* out = world().audio()) out->volumeChanged(*this);
}

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    position_ = 0;
    if (auto* out = world().audio()) out->play(*this);
    if (world().audioSuspended) {
        // The output has already been told to play, so pausing now leaves it a sound to resume
        // later. The mark makes suspendAll pick it up.
        pause();
        suspended_ = true;
    }
}

void AudioSource::stop() {
    bool was = playing_;
    suspended_ = false;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    if (was)
        if (auto* out = world().audio()) out->stop(*this);
}

void AudioSource::pause() {
    if (!playing_) return;
    if (paused_) {
        suspended_ = false;  // the game wants it paused: it stays so on return
        return;
    }
    paused_ = true;
    if (auto* out = world().audio()) out->pause(*this);
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    if (world().audioSuspended) {
        suspended_ = true;  // resumes with the window
        return;
    }
    suspended_ = false;
    paused_ = false;
    if (auto* out = world().audio()) out->resume(*this);
}

void AudioSource::suspendAll(World& w, bool suspended) {
    if (w.audioSuspended == suspended) return;
    if (suspended) {
        for (AudioSource* a : w.audioSources)
            if (a->isPlaying()) {
                a->pause();
                a->suspended_ = true;
            }
        w.audioSuspended = true;
    } else {
        // Must be cleared before the loop, because unPause only marks the source while this flag
        // is set.
        w.audioSuspended = false;
        for (AudioSource* a : w.audioSources)
            if (a->suspended_) a->unPause();
    }
}

void AudioSource::advance(float dt) {
    if (!playing_ || paused_) return;
    position_ += dt;
    float len = clip ? clip->length : 0;
    if (position_ >= len) {
        // Wraps by whole lengths, so a step longer than the clip is fine: position 7.5 with length
        // 3 becomes 1.5. A length of 0 stops the source even when it loops, which also avoids the
        // division.
        if (loop && len > 0)
            position_ -= len * float(int(position_ / len));
        else
            stop();
    }
}

void AudioSource::advanceAll(World& w, float dt) {
    // Only the sources that play move on, read through references from a copy of the
    // list: an ending clip may change the list. Most frames none or only the music plays.
    std::vector<Ref<AudioSource>> walk;
    for (AudioSource* a : w.audioSources)
        if (a->playing_ && !a->paused_) walk.emplace_back(a);
    for (auto& r : walk)
        if (AudioSource* a = r.get(); a && a->gameObject()->activeInHierarchy()) a->advance(dt);
}

void AudioSource::awake() {
    world().audioSources.push_back(this);
}

void AudioSource::onDestroy() {
    if (playing_)
        if (auto* out = world().audio()) out->stop(*this);
    playing_ = false;
    auto& v = world().audioSources;
    // The list holds raw pointers, so a destroyed source must leave it; the others keep their
    // order.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::fields(FieldVisitor& v) {
    std::string c = clip ? clip->path : "";
    v.field("clip", c);
    v.field("volume", volume_);
    v.field("loop", loop);
    bool p = isPlaying();
    v.field("isPlaying", p);
    v.field("paused", paused_);
}

}  // namespace eng
