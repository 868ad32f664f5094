// What the server needs of the game's rules: the day's parameters for a date and mode,
// and a replay of a move log that says whether the log is a game the rules allow and
// what it scored. The server never reads a score from a client; it stores what
// replay() computed.
//
// The contract a replayer must keep (the game's own daily game must follow the same, or
// its honest logs are refused):
//
// paramsFor(date, mode)
//   - date is "YYYY-MM-DD" (already checked to be a real calendar date), mode is one of
//     kModes. Pure and deterministic: the same arguments give the same DailyParams on
//     every machine, every run (docs/SERVER.md gives the derivation).
//
// replay(params, log)
//   - Pure and deterministic, safe to call from many threads at once, no I/O. Any log,
//     however hostile, ends in a Verdict: no crash, no exception, bounded time (the log
//     is at most kMaxMoves entries).
//   - The game is model::Play, the one the game screen plays; the replayer only feeds it
//     the log and keeps what the screen keeps around it (its selection, its move checks,
//     the no-moves panel). Where a rule is named below, Play decides it.
//   - The deal, as the screen deals a fresh board: Play at params.level (beginLevel),
//     then params.kinds kinds and a clock of params.clockSeconds, money
//     params.startMoney; one eng::Random seeded with params.seed deals by Play::deal with
//     clearable boards (params.rows x params.cols). The same generator then serves, in
//     play order, each bomb and each reshuffle (Play::bonus, clearable); nothing else
//     draws from it (the look of a drawn path must come from another generator).
//   - Times: Move::ms is the level clock's time since the deal, in milliseconds: it
//     stands still while the game is paused or the no-moves panel is up. It never goes
//     back (equal is allowed); taps are at least kMinTapGapMs apart. Before each move
//     (and each move check) Play::tick takes the clock to that time: the step is what
//     brings Play's clock to the log's time, so rounding never builds up and the clock
//     reaches 0 at the millisecond the log's times say. A move at or after that moment
//     is refused. The combo window counts down by the same steps.
//   - A tap (row, col) must hit a cell still on the board (the screen's empty places
//     take no tap). Selection as the screen keeps it: a first tap selects, a tap on the
//     selected cell deselects, a tap on another icon moves the selection, a tap on a
//     cell of the same icon tries the pair with Play::tap and clears the selection. The
//     selection stays through the bomb, extra time and undo, follows its tile through a
//     reshuffle's swaps, and is cleared by the hint; a selected tile the bomb took makes
//     the next tap on its icon only clear the selection.
//   - The move check (Play::check) runs 0.2 s after each change, as the screen's does:
//     after a tried pair (joined or not), a hint, a bomb that took a pair, a reshuffle,
//     an undo, and the deal. Each check started runs, in order; one due at a move's own
//     time runs after that move. Won and lost are decided there, so the game ends at its
//     check; the checks still due when the log ends run then. A check that finds no
//     joinable pair with the money for a hint puts up the panel, which the log's times
//     leave out: play goes on at once, with bonuses and undo.
//   - Chain, points and money: Play's (model::chainStep, the 5 s window).
//   - Bonuses: Play::bonus. They need the money for their price (model::affordable) and
//     are blocked for kBonusBlockMs after the previous bonus. The hint joins the pair the
//     last move check probed (Play::PRO1, PRO2), if both are still on the board; it is
//     refused when that check found no joinable pair (the screen does not sell it then).
//     Time: +60 s on the clock. Reshuffle: empties the undo history.
//   - Undo (Play::undo) takes back the last removal (tap, hint or bomb) still in the
//     history: the pair returns, the chain is what it was before it with the window's
//     time that was left then, and the money loses that removal's points, saturating at
//     0 (when the points were spent, less is taken back: the game does the same). A
//     bonus's price and effect stand. Refused: undo with nothing to take back.
//   - The game ends won (the check saw an empty board), stuck (no joinable pair, money
//     below the hint's price), or on time. The log's end says which and when: its
//     outcome must be the one the replay reached, its ms no earlier than the last move;
//     for a game lost on time, within kEndSlackMs after the clock reached 0. Any move
//     after the game ended is refused.
//   - The Verdict's score is the money at the end, timeLeft the clock left at the check
//     that ended it (0 for a game lost on time), bonusesUsed the bonuses bought,
//     bestCombo the longest chain.
//   - A refusal's reason names the first rule broken and the move's index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Daily.h"

namespace server {

using model::kDailyModes;
inline constexpr const auto& kModes = model::kDailyModes;
// The rules a log is replayed under (a new version is a new day's seed).
inline constexpr int kRulesVersion = model::kDailyRulesVersion;
inline constexpr int kMaxMoves = 20000;
inline constexpr int64_t kMinTapGapMs = 40;
inline constexpr int64_t kBonusBlockMs = 500;
inline constexpr int64_t kEndSlackMs = 1000;

using DailyParams = model::DailyParams;

struct Move {
    enum class Kind { Tap, Bonus, Undo };
    enum class BonusKind { Hint, Bomb, Time, Shuffle };
    int64_t ms = 0;
    Kind kind = Kind::Tap;
    int row = 0, col = 0;  // Tap
    BonusKind bonus = BonusKind::Hint;
};

enum class Outcome { Won, Stuck, Time };

struct GameLog {
    std::vector<Move> moves;
    int64_t endMs = 0;
    Outcome outcome = Outcome::Won;
};

struct Verdict {
    bool ok = false;
    std::string reason;  // why the log was refused (empty when ok)
    int score = 0;       // the money at the end
    int64_t timeLeftMs = 0;
    int bonusesUsed = 0;
    int bestCombo = 0;
    Outcome outcome = Outcome::Won;
};

class GameReplayer {
  public:
    virtual ~GameReplayer() = default;
    virtual DailyParams paramsFor(const std::string& date, const std::string& mode) = 0;
    virtual Verdict replay(const DailyParams& params, const GameLog& log) = 0;
};

const char* outcomeName(Outcome o);
bool outcomeFromName(const std::string& name, Outcome& out);

}  // namespace server
