// The connection search behind `PUTIN`: can the cell at padded column `x1`, row `y1`
// be joined to the target at `x2`, `y2` by at most three straight segments through
// empty places (0 in `m_pole`, ring included)? Candidates are tried in a fixed order
// (first segment up, down, right, left; shortest first segment first), so the path
// kept is decided by the board alone. Icons are never compared: callers pass pairs of
// equal icons, two different places on the grid.
//
// On success `l_x`/`l_y` hold the path as padded columns and rows, from the first cell
// to the target, each entry a neighbour of the one before; after a failure their
// content means nothing. Once both lists have pathCapacity() room, a search never
// allocates.
#pragma once
#include <cstddef>
#include <vector>

#include "model/Grid.h"

namespace model {

bool findPath(const Grid<int>& m_pole, int x1, int y1, int x2, int y2, std::vector<int>& l_x,
              std::vector<int>& l_y);

// Removes the last `coun` entries one at a time; nothing for coun <= 0, and it stops
// early if the list runs empty.
void L_DEL(std::vector<int>& list, int coun);

// The longest list a search on this grid can build; reserve it once in the caller.
std::size_t pathCapacity(const Grid<int>& m_pole);

}  // namespace model
