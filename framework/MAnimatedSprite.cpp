/*
 * The play() calls set the range or sequence, and update() derives the frame to show from the
 * accumulated time and fps rather than counting frames, so a slow frame skips images instead of
 * slowing the animation. Frame numbers come in 1-based and are kept 0-based. When a run ends,
 * finish() stops it and fire() hands out the stored callback once.
 */
#include "framework/MAnimatedSprite.h"

#include <algorithm>

#include "engine/World.h"

using namespace eng;

void MAnimatedSprite::start() {
    sr = gameObject()->getComponent<SpriteRenderer>();
    _current = 0;
    // A sequence wins over a range, and a range needs both its ends set.
    if (!framesSequence.empty())
        play(framesSequence, once, nullptr);
    else if (firstFrame != -1 && lastFrame != -1)
        play(firstFrame, lastFrame, once, nullptr);
    else
        showCurrentFrame();
}

void MAnimatedSprite::play(int startFrame, int endFrame, bool once_, Func complete) {
    _startFrame = startFrame - 1;
    playing = false;
    // An end of 0 or less means the last frame: with 8 frames, play(3, 0, ...) covers indices 2 to
    // 7.
    if (endFrame <= 0) endFrame = int(frames.size());
    once = once_;
    _endFrame = endFrame - 1;
    if (once_) _complete = std::move(complete);
    _current = _startFrame;
    showCurrentFrame();
    playing = true;
}

void MAnimatedSprite::play(const std::vector<int>& seq, bool once_, Func complete) {
    sequence = seq;
    playing = false;
    if (seq.empty()) return;
    int first = seq[0];
    if (first >= 1 && first <= int(frames.size())) {
        _current = first - 1;
        // This call supplies the first picture, the once flag and the callback; its range is not
        // followed, since update() looks at the sequence first.
        play(first, 0, once_, std::move(complete));
    }
}

void MAnimatedSprite::showCurrentFrame() {
    if (frames.empty() || _current < 0 || _current >= int(frames.size())) return;
    const Image& img = frames[size_t(_current)];
    if (img == _currentFrame) return;
    // An empty entry is remembered as current but leaves the previous picture on the sprite.
    _currentFrame = img;
    if (img)
        if (auto* r = sr.get()) r->sprite = img;
}

void MAnimatedSprite::fire() {
    if (!_complete) return;
    Func f = std::move(_complete);
    _complete = nullptr;  // cleared first, so the callback may start a new play
    f(this);
}

void MAnimatedSprite::finish() {
    playing = false;
    sequence.reset();
    fire();
}

void MAnimatedSprite::update() {
    if (paused || !playing) return;
    time += world().time.deltaTime;
    int n = int(time * fps);
    if (sequence && !sequence->empty()) {
        const auto& seq = *sequence;
        int entry = seq[size_t(n) % seq.size()];
        int target = entry - 1;
        if (_current == target) {
            showCurrentFrame();
        } else if (_current == seq.back() - 1 && once) {
            finish();
        } else if (entry >= 1 && entry <= int(frames.size())) {
            _current = target;
            showCurrentFrame();
        } else {
            // An entry outside the frames ends the run, even a looping one.
            finish();
        }
        return;
    }
    int span = _endFrame - _startFrame + 1;
    if (span <= 0) return;
    // Frames 3 to 6 give start 2 and span 4; at 12 fps after 1.5 s, n is 18 and the target is 2 +
    // 18 % 4 = 4.
    int target = _startFrame + (n % span);
    if (_current == target) {
        showCurrentFrame();
    } else if (_current == _endFrame && once) {
        finish();
    } else {
        _current = target;
        showCurrentFrame();
    }
}

void MAnimatedSprite::stop(bool complete) {
    playing = false;
    if (complete) fire();
}

void MAnimatedSprite::completeOnce() {
    playing = false;
    fire();
}

void MAnimatedSprite::gotoAndStop(int frame) {
    // The outer max comes last, so an empty frame list yields index 0 and not -1.
    _current = std::max(std::min(int(frames.size()) - 1, frame - 1), 0);
    showCurrentFrame();
}

void MAnimatedSprite::dispose() {
    sequence.reset();
    frames.clear();
    world().destroy(gameObject());
}

void MAnimatedSprite::fields(FieldVisitor& v) {
    MSprite::fields(v);
    v.field("frames", frames);
    v.field("fps", fps);
    v.field("firstFrame", firstFrame);
    v.field("lastFrame", lastFrame);
    v.field("framesSequence", framesSequence);
    v.field("once", once);
    v.field("playing", playing);
    v.field("paused", paused);
    v.field("_current", _current);
    v.field("_startFrame", _startFrame);
    v.field("_endFrame", _endFrame);
    v.field("time", time);
}
