/*
 * Runs delayed calls and looping colour swings from two lists that update walks. Ended entries are
 * only marked dead and are swept out after each walk, so a callback can kill tweens without
 * shifting the list under the loop. New entries are timed from the clocks the last update stored.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

float Tweens::easeInOutSine(float t) {
    return -(std::cos(3.14159265f * t) - 1) / 2;
}

void Tweens::delayedCall(const std::string& id, float seconds, std::function<void()> fn) {
    delayed_.push_back({id, realtime_ + seconds, std::move(fn), false});
}

std::string Tweens::colorLoop(Ref<UIImage> image, Color to, float seconds) {
    std::string id = "color" + std::to_string(nextId_++);
    // A missing image gets a default colour that is never shown, as the next update drops the
    // loop.
    Color from = image ? image->color : Color{};
    loops_.push_back({id, image, from, to, seconds, gameTime_, false});
    return id;
}

void Tweens::kill(const std::string& id) {
    for (auto& d : delayed_)
        if (d.id == id) d.dead = true;
    for (auto& l : loops_)
        if (l.id == id) l.dead = true;
}

bool Tweens::isActive(const std::string& id) const {
    for (auto& d : delayed_)
        if (d.id == id && !d.dead) return true;
    for (auto& l : loops_)
        if (l.id == id && !l.dead) return true;
    return false;
}

double Tweens::secondsUntilDue(double realtime, double timeScale) const {
    double due = std::numeric_limits<double>::infinity();
    // A running swing needs a new colour each frame, so there is no time to rest.
    for (const auto& l : loops_)
        if (!l.dead && l.image && l.seconds > 0 && timeScale > 0) return 0;
    for (const auto& d : delayed_)
        if (!d.dead) due = std::min(due, std::max(0.0, d.due - realtime));
    return due;
}

void Tweens::update(double realtime, double gameTime) {
    realtime_ = realtime;
    gameTime_ = gameTime;
    // A call may start or kill tweens; walk by index over what was due now.
    size_t n = delayed_.size();
    for (size_t i = 0; i < n; ++i) {
        if (delayed_[i].dead || realtime < delayed_[i].due) continue;
        delayed_[i].dead = true;
        // Moved out first, because fn may add a delayed call and make the vector move its entries
        // while fn runs.
        auto fn = std::move(delayed_[i].fn);
        if (fn) fn();
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](auto& d) { return d.dead; }),
                   delayed_.end());
    for (auto& l : loops_) {
        if (l.dead) continue;
        UIImage* img = l.image.get();
        if (!img) {
            l.dead = true;
            continue;
        }
        if (l.seconds <= 0) {
            img->color = l.to;
            continue;
        }
        // With seconds 2, a time 3 s after the start gives phase 1.5, so t is 0.5 on the way back.
        double phase = std::fmod((gameTime - l.start) / l.seconds, 2.0);
        float t = float(phase <= 1 ? phase : 2 - phase);  // forward, then back
        img->color = Color::lerp(l.from, l.to, easeInOutSine(t));
    }
    loops_.erase(std::remove_if(loops_.begin(), loops_.end(), [](auto& l) { return l.dead; }),
                 loops_.end());
}

}  // namespace eng
