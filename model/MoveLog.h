// The day's game as the leaderboard server replays it: each tap, bonus and undo with its
// time on the level clock, in milliseconds since the deal. The time is read off the
// clock itself (Play's timer1), the way the replay sets it: the clock's end in log time
// minus what the clock shows. So the log stands still while the clock does (paused, the
// no-moves panel) and the replay's clock runs out at the millisecond the game's did.
//
// The text is the submission's "log" member, [[ms, "tap", row, col], [ms, "hint"], ...],
// kept in the store with the game in play so that a stop and a resume keep it whole.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Bonuses.h"

namespace model {

class MoveLog {
  public:
    // The replay refuses taps closer together, and logs longer than this.
    static constexpr int64_t kMinTapGapMs = 40;
    static constexpr size_t kMostMoves = 20000;

    enum class Kind { Tap, Hint, Bomb, Time, Shuffle, Undo };
    struct Move {
        int64_t ms = 0;
        Kind kind = Kind::Tap;
        int row = 0, col = 0;
        bool operator==(const Move&) const = default;
    };

    // A fresh deal with `clock` seconds on the clock: time 0, nothing played.
    void start(float clock);
    // The log time at which the clock shows `clock` (never before the last move).
    int64_t at(float clock) const;
    // Whether a tap now keeps the replay's least gap after the last one.
    bool tapAllowed(float clock) const;
    void tap(float clock, int row, int col);
    // A tap on the selected tile, as soon after the last tap as the replay allows:
    // clears a selection the screen lost in a stop (a resumed game has none).
    void deselect(float clock, int row, int col);
    void bonus(float clock, Bonus b);
    // After extra time: the clock shows `clock` at the time of the last move.
    void clockSet(float clock);
    void undo(float clock);

    const std::vector<Move>& moves() const { return moves_; }
    // More moves than the replay takes were played: the game cannot be sent.
    bool overflowed() const { return overflowed_; }
    int64_t clockEndMs() const { return clockEndMs_; }

    // The moves as the submission's JSON array.
    std::string json() const;
    // What the store keeps: the clock's end, then the moves ("<ms> <json>").
    std::string save() const;
    // A saved log; nothing when the text is not one that save() wrote.
    static std::optional<MoveLog> load(const std::string& text);
    static const char* name(Kind k);

  private:
    void add(Move m);
    int64_t clockEndMs_ = 0;
    int64_t lastTapMs_ = -1;
    bool overflowed_ = false;
    std::vector<Move> moves_;
};

}  // namespace model
