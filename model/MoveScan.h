// The move check's scan behind `allturn`: probes every ordered pair of active cells
// with equal icons, first cell row-major over the board, second cell over the whole
// board again from its first cell, and stops at the first pair the path search can
// join. It reads the board of one moment and changes nothing but the path lists,
// which it reuses from probe to probe (reserve pathCapacity() in them once).
#pragma once
#include <span>
#include <vector>

#include "model/Grid.h"

namespace model {

// What a board cell shows to the scan: its icon, and whether it is still on the board.
struct CellState {
    int icon = 0;
    bool active = false;
};

struct MoveScanResult {
    int count = 0;         // pairs probed
    bool turn_on = false;  // a joinable pair was found
    // Cell indices (row * columns + column) of the joinable pair found, or of the last
    // pair probed when none was; -1 when nothing was probed.
    int PRO1 = -1;
    int PRO2 = -1;
};

class Rules;

// `cells` holds the board row by row; `m_pole` is the same board padded by the ring.
// Pairs join by `rules` (the classic rule when none is given).
MoveScanResult scanMoves(std::span<const CellState> cells, const Grid<int>& m_pole,
                         std::vector<int>& l_x, std::vector<int>& l_y,
                         const Rules* rules = nullptr);

// The classic rule's answer for two padded places without building the path lists: the
// same candidates in the same order as findPath.
bool pathExists(const Grid<int>& m_pole, int x1, int y1, int x2, int y2);

}  // namespace model
