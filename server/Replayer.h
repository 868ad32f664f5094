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
//   - The board: one eng::Random, seeded with params.seed, deals a full board of
//     params.rows x params.cols with params.kinds kinds by model::dealClearable. The same
//     generator then serves, in play order, each bomb (model::bombPair) and each
//     reshuffle (model::reshuffleClearable); nothing else draws from it (the look of a
//     drawn path must come from another generator).
//   - Times: Move::ms is the level clock's time since the deal, in milliseconds: it
//     stands still while the game is paused or the no-moves panel is up. It never goes
//     back (equal is allowed); taps are at least kMinTapGapMs apart.
//   - Money starts at params.startMoney; the clock at params.clockSeconds, +60 s per time
//     bonus. A move at or after the moment the clock reaches 0 is refused.
//   - A tap (row, col) must hit a cell still on the board. Selection as in the game:
//     a first tap selects, a tap on the selected cell deselects, a tap on another icon
//     moves the selection, a tap on a cell of the same icon tries the pair and clears
//     the selection; the pair goes when model::findPath joins it, else nothing changes.
//   - A removal's chain: the window is 5 s from the removal that (re)started it; a
//     removal at or after the window's end starts a new chain; points and window by
//     model::chainStep (the bomb's own step included).
//   - Bonuses need the money for their price (model::affordable), are blocked for
//     kBonusBlockMs after the previous bonus, and clear the selection. Hint: the pair
//     model::scanMoves finds on the board of that moment goes as a tapped pair would
//     (nothing when there is none; the price stays paid). Bomb: model::bombPair.
//     Time: +60 s. Reshuffle: model::reshuffleClearable; it empties the undo history.
//   - Undo takes back the last removal (tap, hint or bomb) still in the history: the
//     pair returns, the money loses that removal's points, the chain is what it was
//     before it, with the window's time that was left then. A bonus's price and effect
//     stand. Refused: undo with nothing to take back, and undo while the money is below
//     the removal's points (they were spent; the game must not offer undo then).
//   - After every change of the board, the move scan decides: an empty board is won;
//     no joinable pair with money below the hint's price is lost ("stuck"); no joinable
//     pair with more money stops nothing in the log (the clock is stopped by the panel,
//     which log times already leave out) and only bonuses and undo can go on.
//   - The game ends won, stuck, or on time (the clock reached 0). The log's end says
//     which and when: its outcome must be the one the replay reached, its ms no earlier
//     than the last move; for a game lost on time, within kEndSlackMs after the clock
//     reached 0. Any move after the game ended is refused.
//   - The Verdict's score is the money at the end, timeLeft the clock left then (0 for a
//     game lost on time), bonusesUsed the bonuses bought, bestCombo the longest chain.
//   - A refusal's reason names the first rule broken and the move's index.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace server {

inline constexpr const char* kModes[] = {"classic", "journey"};
// The rules a log is replayed under; a change of any rule that can change a score is a
// new version (and a new day's seed).
inline constexpr int kRulesVersion = 1;
inline constexpr int kMaxMoves = 20000;
inline constexpr int64_t kMinTapGapMs = 40;
inline constexpr int64_t kBonusBlockMs = 500;
inline constexpr int64_t kEndSlackMs = 1000;

struct DailyParams {
    std::string date;  // YYYY-MM-DD, UTC
    std::string mode;  // "classic" or "journey"
    int rulesVersion = kRulesVersion;
    uint64_t seed = 0;
    int rows = 7;
    int cols = 10;
    int level = 1;             // the level whose kinds and clock the day uses
    int kinds = 9;             // icon kinds dealt
    float clockSeconds = 300;  // the level clock at the deal
    int startMoney = 0;
    std::string movement = "none";  // Journey: how tiles move after a removal
    bool replayable = true;         // false: this server cannot verify the mode yet
};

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
