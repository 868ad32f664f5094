#include "screens/BoardSizeFit.h"

#include <algorithm>

#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "model/BoardLayout.h"

using namespace eng;

namespace board_fit {

namespace {
// The game screen's cell: a 0.64-unit tile with a 0.03 gap, whatever the board's size.
constexpr float kTile = 0.64f, kPitch = 0.67f;
// The field's rim and the air kept to the strips (board/GameLayout.cpp).
constexpr float kRim = 0.22f, kAir = 0.05f;
// Below this view width the bars and the combo count take a row of their own.
constexpr float kNarrowHud = 11.0f;
// The strips, as the game screen aligns them: a padding from the view's edge in design
// pixels (scaled like the HUD), then the control's height in world units.
constexpr float kPausePad = 8, kPauseHeight = 0.72f;
constexpr float kComboPad = 36, kComboPadNarrow = 106, kComboLine = 0.408f;  // 34 px, 1.2 em
constexpr float kBarPad = 22, kBarPadNarrow = 92, kBarsDepth = 0.456f;       // frame and combo bar
constexpr float kBonusPad = 4, kBonusHeight = 0.88f;
}  // namespace

View current(World& w) {
    MApplication& app = MApplication::instance();
    View v;
    v.world = app.worldViewArea;
    v.screenW = w.screenWidth;
    v.screenH = w.screenHeight;
    v.scaleFactor = app.scaleFactor;
    v.pixelRatio = w.input.pixelRatio();
    v.textScale = TextMesh::textScale;
    return v;
}

float tilePoints(choices::BoardSize size, const View& v) {
    if (v.screenH <= 0 || v.world.height <= 0) return 0;
    // World units per design pixel of padding.
    const float pad = v.scaleFactor * v.world.height / float(v.screenH);
    const bool narrow = v.world.width < kNarrowHud;
    const float top =
        std::max({kPausePad * pad + kPauseHeight,
                  (narrow ? kComboPadNarrow : kComboPad) * pad + kComboLine * v.textScale,
                  (narrow ? kBarPadNarrow : kBarPad) * pad + kBarsDepth});
    const float bottom = kBonusPad * pad + kBonusHeight;
    model::BoardGeometry g;
    g.pitchX = g.pitchY = kPitch;
    g.columns = size.cols;
    g.rows = size.rows;
    model::BoardRoom room{v.world, v.world.yMax() - top, v.world.y + bottom, kRim, kAir};
    model::BoardFit fit = model::fitBoard(g, room);
    const float pixelsPerUnit = float(v.screenH) / v.world.height;
    return kTile * fit.scale * pixelsPerUnit / std::max(v.pixelRatio, 0.01f);
}

}  // namespace board_fit
