/*
 * Draws a deal or a reshuffle again and again until the solver clears the board or the redraw cap
 * is reached. Both loops share one generator across tries, so each redraw continues its sequence.
 * The result carries the draw kept, the number thrown away and whether the solver cleared it.
 */
#include "model/ClearableDeal.h"

#include <vector>

#include "model/LevelRules.h"
#include "model/Solver.h"

namespace model {

bool solverClears(std::span<const CellState> cells, int rows, int cols, const Rules* rules) {
    return solve(cells, rows, cols, kClearableBudget, rules).answer == SolveAnswer::Clear;
}

ClearableDeal dealClearable(int rows, int cols, int kinds, eng::Random& rnd, const Rules* rules) {
    const int cells = rows * cols;
    ClearableDeal out;
    std::vector<CellState> board(static_cast<size_t>(cells), CellState{});
    for (;;) {
        out.deal = dealPairs(cells / 2, cells, kinds, rnd);
        // Icon 0 marks a cell left without a tile, so it becomes inactive for the solver.
        for (int n = 0; n < cells; ++n)
            board[size_t(n)] = {out.deal.icons[size_t(n)], out.deal.icons[size_t(n)] != 0};
        if (solverClears(board, rows, cols, rules)) return out;
        // The cap is tested after solving, so 20 redraws mean up to 21 boards are tried.
        if (out.redraws == kClearableRedraws) {
            out.clears = false;
            return out;
        }
        ++out.redraws;
    }
}

ClearableReshuffle reshuffleClearable(std::span<CellState> cells, eng::Random& rnd, int rows,
                                      int cols, const Rules* rules) {
    const std::vector<CellState> before(cells.begin(), cells.end());
    ClearableReshuffle out;
    for (;;) {
        // Each try starts from the original board; otherwise swaps of rejected tries would pile up
        // in `cells` and the plan would no longer lead from the old board to the new one.
        std::copy(before.begin(), before.end(), cells.begin());
        out.plan = reshuffle(cells, rnd, rows, cols);
        if (solverClears(cells, rows, cols, rules)) return out;
        if (out.redraws == kClearableRedraws) {
            out.clears = false;
            return out;
        }
        ++out.redraws;
    }
}

}  // namespace model
