// How the tiles of a board move after each removal: the movements a level can have, their
// names (as the driver shows them), and the rules that play them.
//
// A movement closes the gaps of the lines a removal touched, in its direction, and
// nothing else: a tile slides only along its own line, keeps its order in that line and
// never jumps over another tile. The lines are
// - down, up: the column of each removed place; its tiles slide to the bottom (top) row;
// - left, right: the row of each removed place; its tiles slide to the first (last)
//   column;
// - in: the row of each removed place; the columns close up on the centre: its left half
//   slides right and its right half slides left, each towards the middle line;
// - out: the same row, halves apart: the left half slides left, the right half right;
// - rows-in, rows-out: the same for the column of each removed place, its top half and
//   bottom half sliding towards the middle row (top down, bottom up) or apart.
// A tile never crosses the middle: each half closes up on its own side. On an odd count
// the middle line belongs to the first half (the left, or the top), so that "in" leaves no
// hole at the centre and every place of the line can move.
// Two removed places in one line close up in one pass; in two lines each line in turn,
// the first removed place's line first (its first half, then its second). Every tile moved is
// listed from -> to in the order made, each to a place empty at that moment, so the list taken back
// newest first (as Play::undo does) gives the board back exactly. Starting from a full deal every
// line stays closed up, so a movement never leaves a gap that a later one would have to close.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "model/Rules.h"

namespace model {

enum class Movement { None, Down, Up, Left, Right, In, Out, RowsIn, RowsOut };

// Every movement, in the order above.
inline constexpr Movement kMovements[] = {
    Movement::None, Movement::Down, Movement::Up,     Movement::Left,    Movement::Right,
    Movement::In,   Movement::Out,  Movement::RowsIn, Movement::RowsOut,
};

// "none", "down", "up", "left", "right", "in", "out", "rows-in", "rows-out".
std::string_view movementName(Movement m);
// The movement of a name; none for a name that is not one of them.
std::optional<Movement> movementFromName(std::string_view name);

// The classic two-turn path; after a removal the tiles move by `movement`.
class MovingRules : public ClassicRules {
  public:
    explicit MovingRules(Movement movement) : movement_(movement) {}
    Movement movement() const { return movement_; }

    void afterRemoval(Board& board, int a, int b, std::vector<TileMove>& moved) const override;
    // Tiles that move can close a path that was open: only "none" keeps the shortcuts.
    bool removalsOnlyOpen() const override { return movement_ == Movement::None; }

  private:
    Movement movement_;
};

// The one shared rule set of each movement. "none" is the classic rule set itself, so a
// level without movement plays exactly as the classic game (and its fast move check).
const Rules& movementRules(Movement m);

}  // namespace model
