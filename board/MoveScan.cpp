/*
 * Tries pairs of active cells with equal icons, in order of place, and stops at the first pair
 * findPath can join.
 */
#include "board/MoveScan.h"

#include <cassert>

#include "board/PathSearch.h"

namespace board {

MoveScanResult scanMoves(std::span<const CellState> cells, const Grid<int>& m_pole,
                         std::vector<int>& l_x, std::vector<int>& l_y) {
    const int x_size = m_pole.cols() - 2;
    const int y_size = m_pole.rows() - 2;
    assert(cells.size() == static_cast<size_t>(x_size * y_size));
    MoveScanResult scan;
    const int total = x_size * y_size;
    for (int a = 0; a < total && !scan.turn_on; ++a) {
        if (!cells[a].active) continue;
        for (int b = 0; b < total && !scan.turn_on; ++b) {
            if (b == a || !cells[b].active || cells[b].icon != cells[a].icon) continue;
            // The pair is stored before the test, so it means a move only if turn_on is true.
            scan.PRO1 = a;
            scan.PRO2 = b;
            // On a board 10 wide, place 13 is column 4, row 2 of the padded grid.
            scan.turn_on = findPath(m_pole, a % x_size + 1, a / x_size + 1, b % x_size + 1,
                                    b / x_size + 1, l_x, l_y);
            ++scan.count;
        }
    }
    return scan;
}

}  // namespace board
