// The game in play as plain state: the level and its board, the selection, the level
// clock, the combo chain, the money, the free-bonus mode and the undo history, with the
// operations a player makes (tap, bonus, undo), the passing of time (tick) and the move
// check that follows a removal. Each operation says what happened; it changes nothing
// else and never sees an object, a renderer or the world's clock: time is given to it.
// The names of the fields follow the game screen's (LEVEL, SCORE, timer1, ...), noted
// beside each.
#pragma once
#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "model/Board.h"
#include "model/Bonuses.h"
#include "model/LevelEnd.h"
#include "model/LevelRules.h"
#include "model/Rules.h"
#include "model/UndoHistory.h"
#include "model/Ways.h"

namespace model {

inline constexpr Shape kClassicShape{kColumns, kRows};

// A pair taken off the board: its places, the path drawn (padded columns and rows; none
// for the bomb), the chain's step and the money it brought, and the tiles the rules moved.
struct Removal {
    int a = -1, b = -1;
    std::vector<int> l_x, l_y;
    ChainStep step;
    std::vector<TileMove> moved;
};

struct TapResult {
    enum Kind {
        Ignored,     // not a tile on the board, or the board has ended
        Selected,    // the first of a pair (or a new first, replacing one of another icon)
        Deselected,  // the selected tile tapped again
        Refused,     // two equal tiles that do not join; the selection is cleared
        Removed,     // two equal tiles joined and taken off
    };
    Kind kind = Ignored;
    int place = -1;
    int other = -1;  // the selected tile before the tap (Selected, Refused, Removed)
    Removal removal;
};

struct BonusResult {
    bool bought = false;  // false: the money does not reach its price, or the board ended
    int price = 0;        // what was paid (0 in the free mode)
    std::optional<Removal> removal;  // the hint's or the bomb's pair
    int bombAttempt = 0;             // the bomb's draws until it found its pair
    Reshuffle reshuffle;             // the reshuffle's swaps
    bool reshuffleClears = true;
};

struct TickResult {
    bool lostByTime = false;  // the clock reached 0 this tick
    bool chainEnded = false;  // the combo window closed this tick
};

class Play {
  public:
    // ---- state ----
    int LEVEL = 1;
    int SCORE = 0;                             // the money
    bool mode_god = false;                     // bonuses cost nothing
    bool play_on = false;                      // the level clock runs
    float timer1 = float(kFirstLevelTime);     // the level clock, seconds left
    float tim_count = float(kFirstLevelTime);  // the level's full time
    float timer2 = kComboWindow;               // the combo window, seconds left
    float clockPace = 1;           // the level clock runs at 1 / clockPace (a slower clock: 1.5, 2)
    int combo = 0;                 // removals in the chain
    bool play_combo = false;       // the combo window counts down
    int ico_count = kFewestKinds;  // kinds dealt
    Board board{kClassicShape};
    int selected = -1;   // the place of the first tile of a pair, -1 for none
    bool ended = false;  // won or lost
    UndoHistory undo_;
    const Rules* rules = &classicRules();
    // The way this game is played: its levels' kinds, clocks and rules, its shape.
    WayPlan plan;
    // The path lists of the last search (padded columns and rows; after a failed search
    // their content means nothing), and the pair the last move check probed.
    std::vector<int> l_x, l_y;
    int PRO1 = -1, PRO2 = -1;
    bool turn_on = false;  // the last move check found a joinable pair

    // A new game: level 1, no money.
    void newGame();
    // Sets the level's numbers for a board at LEVEL: kinds, full time, a full clock, no
    // chain, the clock running, nothing to take back.
    void beginLevel();
    // The rules of LEVEL under the plan (the movement of a Journey level); beginLevel
    // leaves the rules as they are set.
    void useLevelRules() { rules = &plan.rules(LEVEL); }
    // Deals a fresh board of this level's kinds.
    Deal deal(eng::Random& rnd, bool clearable, bool* clears = nullptr);

    TapResult tap(int place);
    // Takes the pair at a, b off the board as a tap (or the hint, or the bomb) does:
    // the undo step, the rules' movement, the chain and the money. No check of a path.
    Removal remove(int a, int b, bool byBomb, std::vector<int> l_x = {}, std::vector<int> l_y = {});
    // The chain's step for one removal and its money.
    ChainStep chain(bool byBomb);
    // The hint joins the pair the last move check found (none if it has gone since).
    BonusResult bonus(Bonus b, eng::Random& rnd, bool clearable = false);
    TickResult tick(float dt);
    // The combo bar's length: the window left while a chain counts down, else none.
    float comboBarLength() const { return play_combo ? comboBar(timer2) : 0.0f; }
    bool canUndo() const { return !undo_.empty() && !ended; }
    // Takes the last removal back: the pair returns, the chain is as it was before it,
    // and the money loses what the removal brought (a bonus bought since stays paid).
    std::optional<UndoStep> undo();

    // The move check after a change of the board: won (nothing left), play on, stuck
    // with the money for a bonus (the clock stops while the no-moves layer shows), or
    // lost. A won or lost board ends. `scan` gets the pair probed last.
    MoveOutcome check(MoveScanResult* scan = nullptr);
    // After a win: the next level's number (the board is dealt anew).
    void advance() { LEVEL = nextCount(LEVEL); }

  private:
    void reservePaths();
};

}  // namespace model
