/*
 * Computes the cost and effect of each bonus from values passed in, keeping no state of its own. A
 * purchase is first checked against the price and then charged through addMoney, which bounds the
 * result. The bomb and the reshuffle read the board as a flat list, row by row, and find active
 * cells by repeated random draws, so the order of the draws decides the outcome.
 */
#include "model/Bonuses.h"

#include <cassert>
#include <utility>

namespace model {

int price(Bonus b) {
    switch (b) {
        case Bonus::Hint:
            return kHintPrice;
        case Bonus::Bomb:
            return kBombPrice;
        case Bonus::Time:
            return kTimePrice;
        case Bonus::Shuffle:
            return kShufflePrice;
    }
    return kShufflePrice;
}

bool affordable(Bonus b, int SCORE) {
    return SCORE >= price(b);
}

int afterPurchase(Bonus b, int SCORE, bool mode_god) {
    // The price is widened to 64 bits before it is negated, as addMoney expects; 2500 less a bomb
    // at 2000 leaves 500.
    return mode_god ? SCORE : addMoney(SCORE, -int64_t(price(b)));
}

float withExtraTime(float timer1) {
    return timer1 + kExtraTime;
}

BombPick bombPair(std::span<const CellState> cells, eng::Random& rnd, int rows, int cols) {
    assert(cells.size() == size_t(rows * cols));
    BombPick pick;
    for (int n = 0; n < kBombAttempts; ++n) {
        int c = rnd.range(0, cols);
        int r = rnd.range(0, rows);
        int first = r * cols + c;
        const CellState& drawn = cells[size_t(first)];
        if (!drawn.active) continue;
        // The scan starts at cell 0 rather than after the drawn cell, so the partner may lie
        // before it.
        for (int other = 0; other < rows * cols; ++other) {
            const CellState& o = cells[size_t(other)];
            if (other == first || !o.active || o.icon != drawn.icon) continue;
            return {true, first, other, n};
        }
    }
    return pick;
}

Reshuffle reshuffle(std::span<CellState> cells, eng::Random& rnd, int rows, int cols) {
    assert(cells.size() == size_t(rows * cols));
    Reshuffle out;
    out.swaps.reserve(kShuffleSwaps);
    for (int n = 0; n < kShuffleAttempts; ++n) {
        int c1 = rnd.range(0, cols);
        int r1 = rnd.range(0, rows);
        int c2 = rnd.range(0, cols);
        int r2 = rnd.range(0, rows);
        int a = r1 * cols + c1;
        int b = r2 * cols + c2;
        if (!cells[size_t(a)].active || !cells[size_t(b)].active) continue;
        // Both places are active here, so a swap moves icons about but leaves the pattern of gaps
        // unchanged.
        std::swap(cells[size_t(a)], cells[size_t(b)]);
        out.swaps.push_back({a, b});
        // madeAt is set at the last wanted swap alone; when attempts run out first, the swaps
        // already made still stand and are listed.
        if (int(out.swaps.size()) == kShuffleSwaps) {
            out.madeAt = n;
            break;
        }
    }
    return out;
}

}  // namespace model
