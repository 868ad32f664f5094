/*
 * Decides from the move check, money and clock how a level stands and whether a record falls.
 */
#include "model/LevelEnd.h"

#include "model/Bonuses.h"
#include "model/LevelRules.h"

namespace model {

MoveOutcome moveOutcome(const MoveScanResult& scan, int SCORE) {
    // Tested before turn_on, so a board with nothing left wins even when no move is reported.
    if (scan.count == 0) return MoveOutcome::Wins;
    if (scan.turn_on) return MoveOutcome::PlayOn;
    return affordable(Bonus::Hint, SCORE) ? MoveOutcome::NoMoves : MoveOutcome::Lose;
}

bool clockRanOut(float timer1) {
    return timer1 <= 0;
}

int levelsCompleted(int LEVEL) {
    return LEVEL - 1;
}

std::optional<Record> beatenRecord(int SCORE, int levelsDone, int storedMoney) {
    // A negative stored value counts as 0, so a score of 0 sets no record.
    if (SCORE <= storedRecord(storedMoney)) return std::nullopt;
    return Record{SCORE, levelsDone};
}

}  // namespace model
