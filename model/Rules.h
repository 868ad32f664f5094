// The rules a board is played by: whether and by which path two places join, what the
// board does after a removal, whether removals only ever open paths, and the deal of a
// fresh board. The classic game's two-turn rule, with tiles that stay where they are, is
// the first; a variant (tiles that fall, another deal) is a subclass.
#pragma once
#include <vector>

#include "engine/base/Random.h"
#include "model/Board.h"
#include "model/Deal.h"
#include "model/UndoHistory.h"

namespace model {

class Rules {
  public:
    virtual ~Rules() = default;

    // Whether padded places (x1, y1) and (x2, y2) join on `m_pole`; on true `l_x`/`l_y`
    // hold the path as padded columns and rows, first place first.
    virtual bool join(const Grid<int>& m_pole, int x1, int y1, int x2, int y2,
                      std::vector<int>& l_x, std::vector<int>& l_y) const = 0;
    // Whether they join, without the path (the move check and the solver ask this).
    virtual bool joins(const Grid<int>& m_pole, int x1, int y1, int x2, int y2) const;

    // What the board does once the pair at places a and b has been taken off: tiles
    // moved, appended to `moved` in the order made. Nothing for tiles that stay.
    virtual void afterRemoval(Board& board, int a, int b, std::vector<TileMove>& moved) const {}

    // Whether removing a pair can only open paths, never close one: the solver's
    // shortcuts (safe removals, a joinable pair staying joinable) hold only then.
    virtual bool removalsOnlyOpen() const { return true; }

    // The deal of a fresh board of `shape` with `kinds` kinds; `clearable` redraws until
    // the solver finds a clearing order (within its limits).
    virtual Deal deal(Shape shape, int kinds, eng::Random& rnd, bool clearable,
                      bool* clears = nullptr, int* redraws = nullptr) const;
};

// Paths of at most three straight segments through empty places or the ring; nothing
// moves after a removal.
class ClassicRules : public Rules {
  public:
    bool join(const Grid<int>& m_pole, int x1, int y1, int x2, int y2, std::vector<int>& l_x,
              std::vector<int>& l_y) const override;
    bool joins(const Grid<int>& m_pole, int x1, int y1, int x2, int y2) const override;
};

// The one classic rule set, shared.
const Rules& classicRules();

}  // namespace model
