// The journey's plan: for each level, how its tiles move after a removal, how many kinds
// it deals and how long its clock runs. The first levels teach one movement at a time,
// two levels each, with few kinds; then each of the middle movements gets its own pair
// of levels; from level 19 on the movements come in a mixed cycle of eight, each level
// unlike the one before, while the kinds keep rising to the most.
//
//   level   movement   kinds          level    movement            kinds
//   1-2     none       9              11-12    in                  14
//   3-4     down       10             13-14    out                 15
//   5-6     up         11             15-16    rows-in             16
//   7-8     left       12             17-18    rows-out            17
//   9-10    right      13             19 on    down, in, left, rows-out, up, out,
//                                              right, rows-in, then again
//   kinds: 9 on levels 1-2, then one more every two levels (level 3: 10, level 5: 11, ...),
//   20 from level 23 on.
//
// The clock is the classic level's, for the classic board's 35 pairs, scaled by the
// board's pairs, with a quarter second per pair more on a moving level (the slide that
// blocks taps).
#pragma once
#include "model/Board.h"
#include "model/Movement.h"

namespace model {

// The level from which the journey mixes its movements.
inline constexpr int kJourneyMixFrom = 19;
// The longest slide after a removal, taps blocked meanwhile.
inline constexpr float kSlideSeconds = 0.25f;

struct JourneyLevel {
    Movement movement = Movement::None;
    int kinds = 0;
    bool operator==(const JourneyLevel&) const = default;
};

// Level n, 1-based (anything below 1 counts as level 1).
JourneyLevel journeyLevel(int n);
// The full clock of level n on a board of `shape`, in seconds.
float journeyTime(int n, Shape shape);

}  // namespace model
