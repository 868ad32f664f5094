// Deals and reshuffles that the solver can clear: the deal (or the reshuffle) of the
// plain rules, with the same draws, drawn again until the solver finds a clearing
// order. "Unknown" counts as not cleared. After kClearableRedraws tries the last one is
// kept. With only plain draws and no redraw, the result is the plain rule's exactly.
#pragma once
#include <span>

#include "engine/base/Random.h"
#include "model/Bonuses.h"
#include "model/Deal.h"
#include "model/MoveScan.h"

namespace model {

// A draw that the solver cannot clear is rare (about one deal in sixty at 20 kinds),
// so a few redraws almost never run out.
inline constexpr int kClearableRedraws = 20;
// Positions the solver may expand per draw: keeps a deal within a few milliseconds.
inline constexpr long kClearableBudget = 5000;

struct ClearableDeal {
    Deal deal;
    int redraws = 0;     // draws thrown away
    bool clears = true;  // false: the cap was hit, the last draw is kept
};

class Rules;

// A full deal of `rows` x `cols` cells (the list of cells is the board row by row),
// cleared by `rules` (the classic rule when none is given).
ClearableDeal dealClearable(int rows, int cols, int kinds, eng::Random& rnd,
                            const Rules* rules = nullptr);

struct ClearableReshuffle {
    Reshuffle plan;  // swaps to apply to the board as it was
    int redraws = 0;
    bool clears = true;
};

// The reshuffle of a board of rows x cols; `cells` ends as the plan leaves it.
ClearableReshuffle reshuffleClearable(std::span<CellState> cells, eng::Random& rnd,
                                      int rows = kRows, int cols = kColumns,
                                      const Rules* rules = nullptr);

bool solverClears(std::span<const CellState> cells, int rows, int cols,
                  const Rules* rules = nullptr);

}  // namespace model
