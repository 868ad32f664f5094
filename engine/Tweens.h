// The tween layer: delayed calls with an id on real time (they run while the game is
// paused), kill by id, and colour tweens of a canvas image with a sine in-out ease that
// loop forward and back on game time.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/UIImage.h"

namespace eng {

class Tweens {
  public:
    // Calls fn after `seconds` of real time, unless killed first.
    void delayedCall(const std::string& id, float seconds, std::function<void()> fn);
    // Swings the image's colour to `to` and back, `seconds` each way, for as long as the
    // image exists. Returns the tween's id.
    std::string colorLoop(Ref<UIImage> image, Color to, float seconds);
    // Ends every tween with that id; the killed calls never fire.
    void kill(const std::string& id);
    bool isActive(const std::string& id) const;
    // Real seconds from `realtime` until the next delayed call; 0 while a colour loop
    // runs on a moving game clock, infinite when nothing waits.
    double secondsUntilDue(double realtime, double timeScale) const;
    // Advances everything; run once per frame by the engine.
    void update(double realtime, double gameTime);

    // The sine in-out ease.
    static float easeInOutSine(float t);

  private:
    struct Delayed {
        std::string id;
        double due = 0;
        std::function<void()> fn;
        bool dead = false;
    };
    struct ColorLoop {
        std::string id;
        Ref<UIImage> image;
        Color from, to;
        float seconds = 0;
        double start = -1;
        bool dead = false;
    };
    std::vector<Delayed> delayed_;
    std::vector<ColorLoop> loops_;
    double realtime_ = 0, gameTime_ = 0;
    int nextId_ = 1;
};

}  // namespace eng
