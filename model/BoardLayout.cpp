#include "model/BoardLayout.h"

#include <algorithm>
#include <cmath>

#include "model/LevelRules.h"

using namespace eng;

namespace model {

namespace {
// The ring keeps this share of the view clear at its edges.
constexpr float kViewMargin = 0.01f;
// The designed view height: lying flat, the board is at most its design size there.
constexpr float kDesignHeight = 7.2f;
}  // namespace

Vec2 placeOffset(const BoardGeometry& g, int row, int col, bool turned) {
    float dx = (float(col - 1) - float(g.columns - 1) * 0.5f) * g.pitchX;
    float dy = -(float(row - 1) - float(g.rows - 1) * 0.5f) * g.pitchY;
    if (!turned) return {dx, dy};
    return {dy, -dx};
}

float drawnRotation(float boardRotation, bool turned) {
    float r = boardRotation + (turned ? kTurn : 0);
    r = std::fmod(r, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

Step boardStep(int seenRight, int seenDown, bool turned) {
    if (!turned) return {seenRight, seenDown};
    // Drawn column = rows - 1 - row, drawn row = column.
    return {seenDown, -seenRight};
}

BoardFit fitBoard(const BoardGeometry& g, const BoardRoom& room) {
    BoardFit f;
    const Rect& v = room.view;
    f.turned = v.height > v.width;
    float cols = float(f.turned ? g.rows : g.columns);
    float rows = float(f.turned ? g.columns : g.rows);
    float px = f.turned ? g.pitchY : g.pitchX;
    float py = f.turned ? g.pitchX : g.pitchY;
    float w = v.width * (1 - 2 * kViewMargin), h = v.height * (1 - 2 * kViewMargin);
    float band = std::max(room.bandTop - room.bandBottom, 0.0f);
    // The cells and the rim around them, which scales with the board, fit the band with
    // its air to spare.
    float k = std::min({w / ((cols + 2) * px), h / ((rows + 2) * py),
                        std::max(band - 2 * room.air, 0.0f) / (rows * py + 2 * room.rim)});
    // A board smaller than the classic one may grow to the classic one's size.
    const float grow = std::max(1.0f, std::min(float(kColumns) / float(std::max(g.columns, 1)),
                                               float(kRows) / float(std::max(g.rows, 1))));
    if (!f.turned) k = std::min(k, v.height / kDesignHeight * grow);
    f.scale = std::max(k, 0.0f);
    float ringHalf = (rows + 2) * py * f.scale * 0.5f;
    float cy = (room.bandTop + room.bandBottom) * 0.5f;
    float lo = v.y + ringHalf, hi = v.yMax() - ringHalf;
    f.centre = {v.x + v.width * 0.5f, lo <= hi ? std::clamp(cy, lo, hi) : v.y + v.height * 0.5f};
    return f;
}

}  // namespace model
