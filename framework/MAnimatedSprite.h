// A sprite that flips through images at a fixed rate, over a range of frames or along
// a sequence of frame numbers, once or looping. Frame numbers are 1-based. The frame on
// show follows the accumulated play time, so a new play continues the old clock.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/MSprite.h"

class MAnimatedSprite : public eng::ComponentT<MAnimatedSprite, MSprite> {
  public:
    using Func = std::function<void(MAnimatedSprite*)>;
    using Image = std::shared_ptr<const eng::Sprite>;

    std::vector<Image> frames;
    float fps = 12;
    int firstFrame = -1;
    int lastFrame = -1;
    std::vector<int> framesSequence;
    bool once = false;
    bool playing = false;
    bool paused = false;

    void start() override;
    void update() override;

    void play(int startFrame, int endFrame, bool once, Func complete);
    void play(const std::vector<int>& frames, bool once, Func complete);
    void stop(bool complete);
    void completeOnce();
    void gotoAndStop(int frame);
    void reset() { gotoAndStop(1); }
    void showCurrentFrame();
    void dispose();
    // Holds the animation; resume() lets it run on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    int currentFrame() const { return _current + 1; }
    int framesTotal() const { return int(frames.size()); }
    float clock() const { return time; }
    void fields(eng::FieldVisitor& v) override;

  private:
    void finish();
    void fire();

    eng::Ref<eng::SpriteRenderer> sr;
    Func _complete;
    int _current = 0;
    int _startFrame = 0;
    int _endFrame = 0;
    Image _currentFrame;
    float time = 0;
    std::optional<std::vector<int>> sequence;
};
