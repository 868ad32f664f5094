// How large the tiles of a board size would be in the window as it is now, worked out
// the way the game screen fits its board (model::fitBoard): the cells at their design
// pitch, the band between the screen's top strip (level, money, bars, pause) and its
// bottom strip (the bonuses), the ring inside the view, the board turned upright on a
// tall view. A size is offered only where its tiles come to kLeastTilePoints or more.
// The strips' depths follow the game screen's layout numbers (scenes/GameScene.cpp); a
// test holds the two together on the classic board.
#pragma once
#include "data/PlayerChoices.h"
#include "engine/base/Math.h"

namespace eng {
class World;
}

namespace board_fit {

// Logical pixels on the desktop, CSS pixels in a browser.
inline constexpr float kLeastTilePoints = 32;

struct View {
    eng::Rect world;               // the view in world units
    int screenW = 0, screenH = 0;  // the drawable, in device pixels
    float scaleFactor = 1;         // device pixels per design pixel (the HUD's paddings)
    float pixelRatio = 1;          // device pixels per logical (CSS) pixel
    float textScale = 1;           // the player's text size (the combo count's height)
};
// The view the screens are laid out for now.
View current(eng::World& w);

// The edge of one tile of `size`, in logical pixels. Every mode draws its board in the
// same band: Relaxed hides the time bar but keeps the combo bar, the deeper of the two.
float tilePoints(choices::BoardSize size, const View& v);
inline bool offered(choices::BoardSize size, const View& v) {
    return tilePoints(size, v) >= kLeastTilePoints;
}

}  // namespace board_fit
