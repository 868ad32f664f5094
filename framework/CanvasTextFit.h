// Keeps the best-fitting canvas texts under its object readable: each fits from no less than
// 12 logical px (at the player's text size), and one whose line is too wide there is
// wrapped to its place instead of shrinking. Followed as the window, the display's
// pixel ratio, the text size or a text changes.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {
class UIText;
class World;
}  // namespace eng

// What a fit of canvas texts was last made for: the window, its pixel ratio, the text
// size and the texts. It keeps each text as the game gave it, not as a fit wrapped it,
// so that every fit starts from the given text.
class CanvasTextsSeen {
  public:
    // Whether anything changed since the last fit (always true for the first).
    bool stale(const eng::World& w, const std::vector<eng::UIText*>& texts);
    // The texts are others than last time (their sizes as made are to be read again).
    bool newSet() const { return newSet_; }
    const std::string& given(size_t i) const { return given_[i]; }
    // After a fit: what the texts show now.
    void fitted(const std::vector<eng::UIText*>& texts);

  private:
    bool seen_ = false, newSet_ = false;
    int width_ = 0, height_ = 0;
    float ratio_ = 0, scale_ = 0;
    std::vector<std::string> given_, shown_;
};

// Puts `source` on a best-fitting canvas text: its own lines where they fit its place at
// the least size, else wrapped anew at the largest size whose lines fit; false when not
// even the least does (then it holds the lines wrapped at the least size).
bool wrapToPlace(eng::UIText& t, const std::string& source);

class CanvasTextFit : public eng::ComponentT<CanvasTextFit> {
  public:
    static constexpr float kLeastPixels = 12;

    void onEnable() override { fit(); }
    void update() override { fit(); }
    // A fit follows what changes in frames that run anyway (a resize, a new text).
    bool ticksOnDemand() const override { return true; }

  private:
    void fit();

    CanvasTextsSeen seen_;
    std::vector<int> baseMin_;  // each text's least size as made
};
