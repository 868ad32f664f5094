// The four bonuses as pure functions: their prices, which the money affords, what
// buying one leaves, and what the extra time, the bomb and the reshuffle do to the
// board. The random generator is passed in and used in the order given, so a seed
// gives the same result every time. The hint needs no rule of its own: it removes the
// pair the move check found, as a tap would.
#pragma once
#include <span>
#include <vector>

#include "engine/base/Random.h"
#include "model/LevelRules.h"
#include "model/MoveScan.h"

namespace model {

enum class Bonus { Hint, Bomb, Time, Shuffle };

inline constexpr int kHintPrice = 1000;
inline constexpr int kBombPrice = 2000;
inline constexpr int kTimePrice = 3000;
inline constexpr int kShufflePrice = 3000;
// Seconds the extra-time bonus adds; the clock has no upper bound.
inline constexpr float kExtraTime = 60;
// The bomb and the reshuffle draw places at random instead of listing the active
// cells, up to these many attempts.
inline constexpr int kBombAttempts = 999999;
inline constexpr int kShuffleAttempts = 99999;
inline constexpr int kShuffleSwaps = 41;

int price(Bonus b);
// A button opens once the money reaches its price, free mode or not.
bool affordable(Bonus b, int SCORE);
// The money after buying `b`; free mode pays nothing. Only an affordable bonus is
// bought, so the money stays at 0 or above.
int afterPurchase(Bonus b, int SCORE, bool mode_god);
float withExtraTime(float timer1);

// The bomb's pick on a board of rows x cols cells (the classic 7 x 10 by default) (row by row): per
// attempt a column then a row drawn at random; an active cell there is paired with the first other
// active cell of its icon, row by row. `found` is false when every attempt failed (an empty board),
// and `attempt` is then kBombAttempts.
struct BombPick {
    bool found = false;
    int first = -1;    // the cell drawn (row * kColumns + column)
    int partner = -1;  // the cell of the same icon found for it
    int attempt = kBombAttempts;
};
BombPick bombPair(std::span<const CellState> cells, eng::Random& rnd, int rows = kRows,
                  int cols = kColumns);

// The reshuffle on a board of rows x cols cells (the classic 7 x 10 by default): per attempt two
// places drawn (column, row, column, row); when both hold an icon they swap, a place drawn twice
// swapping with itself. It stops at the kShuffleSwaps-th swap. `cells` is changed as
// the board is; `swaps` lists the swaps in order for the cell objects.
struct Swap {
    int a = 0;
    int b = 0;
};
struct Reshuffle {
    std::vector<Swap> swaps;
    int madeAt = kShuffleAttempts;  // the attempt of the last swap, or kShuffleAttempts
};
Reshuffle reshuffle(std::span<CellState> cells, eng::Random& rnd, int rows = kRows,
                    int cols = kColumns);

}  // namespace model
