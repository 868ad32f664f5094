// How a level ends, as pure functions: the outcome of the move check, the clock running
// out, and the record kept across games.
#pragma once
#include <optional>

#include "model/MoveScan.h"

namespace model {

enum class MoveOutcome {
    Wins,     // nothing left to pair: the level is won
    PlayOn,   // a move exists
    NoMoves,  // stuck, but rich enough for a bonus: the no-moves layer; the clock stops
    Lose,     // stuck and too poor for any bonus; the clock stops
};

// Below the cheapest bonus (the hint) a stuck board cannot be rescued.
MoveOutcome moveOutcome(const MoveScanResult& scan, int SCORE);

// The level is lost when its clock reaches 0.
bool clockRanOut(float timer1);

// The levels completed in a game that is at `LEVEL` (the one in play, or the next one
// after a win).
int levelsCompleted(int LEVEL);

// The best money of any game, with the levels completed in the game that made it.
struct Record {
    int money = 0;
    int levels = 0;
};
// The new record when `SCORE` beats the stored best money (equal money is no record),
// nothing otherwise.
std::optional<Record> beatenRecord(int SCORE, int levelsDone, int storedMoney);

}  // namespace model
