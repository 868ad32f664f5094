/*
 * Stores the tiles twice, as cells and as the padded grid, and set writes both so that they cannot
 * drift apart.
 */
#include "model/Board.h"

#include <algorithm>

namespace model {

Board::Board(Shape shape)
    : shape_(shape),
      cells_(size_t(std::max(0, shape.places())), CellState{}),
      pole_(std::max(0, shape.rows) + 2, std::max(0, shape.cols) + 2, 0) {}

void Board::set(int place, int icon, bool active) {
    cells_[size_t(place)] = {icon, active};
    // On 10 columns, place 13 goes to padded row 2, column 4. An inactive tile leaves 0, whatever
    // its icon.
    pole_(paddedRow(place), paddedCol(place)) = active ? icon : 0;
}

int Board::left() const {
    return int(std::count_if(cells_.begin(), cells_.end(),
                             [](const CellState& c) { return c.active && c.icon != 0; }));
}

bool Board::operator==(const Board& o) const {
    if (shape_ != o.shape_) return false;
    for (size_t n = 0; n < cells_.size(); ++n) {
        if (cells_[n].active != o.cells_[n].active) return false;
        // Icons count only where a tile still stands.
        if (cells_[n].active && cells_[n].icon != o.cells_[n].icon) return false;
    }
    return true;
}

}  // namespace model
