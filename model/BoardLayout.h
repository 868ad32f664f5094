// Where the board is drawn: how large and where it sits in the view, and, on a view
// taller than wide, the board turned a quarter (7 columns by 10 rows) so an upright
// phone gets tiles as large as its width allows. Only the drawing turns: the grid, the
// path search, the saved board and the cell names stay as they are. Pure maths, tested
// without a scene.
#pragma once
#include "engine/base/Math.h"

namespace model {

// The board as it lies in its builder, before fitting: the centre of its cells and the
// pitch from one cell to the next, in the builder's local units.
struct BoardGeometry {
    eng::Vec2 centre{0, 0};
    float pitchX = 1, pitchY = 1;
    int columns = 10, rows = 7;
};

// Turned clockwise: the top row becomes the right column, the left column the top row.
inline constexpr float kTurn = -90;

// Where padded place (row, col) lies relative to the board's centre, in the builder's
// local units; the ring is row 0 and rows + 1, column 0 and columns + 1.
eng::Vec2 placeOffset(const BoardGeometry& g, int row, int col, bool turned);

// A path piece's rotation as drawn: the board's rotation turned with the board.
float drawnRotation(float boardRotation, bool turned);

// An arrow the player sees (right +x, down +y) as a step on the board (columns, rows).
struct Step {
    int dcol, drow;
};
Step boardStep(int seenRight, int seenDown, bool turned);

// The space the board may take: the view, and the band between the top and bottom
// strips of controls (world units).
struct BoardRoom {
    eng::Rect view;
    float bandTop = 0, bandBottom = 0;
    // The field's rim around the cells, in the builder's units (it grows with the board),
    // and the air kept between the rim and the strips, in world units.
    float rim = 0, air = 0;
};
struct BoardFit {
    bool turned = false;
    float scale = 1;
    eng::Vec2 centre{0, 0};  // world position of the board's centre
};
// The cells lie inside the band, the ring inside the view, centred across the view and
// in the band. Lying flat the board never grows past its design size at the design
// height, so a wide window keeps the designed look; turned it fills the width.
BoardFit fitBoard(const BoardGeometry& g, const BoardRoom& room);

}  // namespace model
