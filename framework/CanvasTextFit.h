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
}

// Puts `source` on a best-fitting canvas text: its own lines where they fit its place at
// the least size, else wrapped anew at the largest size whose lines fit; false when not
// even the least does (then it holds the lines wrapped at the least size).
bool wrapToPlace(eng::UIText& t, const std::string& source);

class CanvasTextFit : public eng::ComponentT<CanvasTextFit> {
  public:
    static constexpr float kLeastPixels = 12;

    void onEnable() override { fit(); }
    void update() override { fit(); }

  private:
    void fit();

    bool fitted_ = false;
    int width_ = 0, height_ = 0;
    float ratio_ = 0, scale_ = 0;
    std::vector<std::string> source_, shown_;  // each text as given, and as last put
    std::vector<int> baseMin_;                 // each text's least size as made
};
