// The exact search for rules whose removals may close paths (tiles that move after a
// removal): a plain depth-first search over the orders of removal, each position the
// whole board as the rules leave it, with the positions found hopeless remembered
// (keyed by the whole board, so no shortcut is taken that the rules could break). Its
// order lists each pair by its places at that step, after the movements before it.
// Run in slices like Solver.
#pragma once
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/Board.h"
#include "model/Solver.h"
#include "model/UndoHistory.h"

namespace model {

class Rules;

class MovingSolver {
  public:
    MovingSolver(std::span<const CellState> cells, int rows, int cols, const Rules& rules,
                 long budget);
    bool run(long slice);
    bool done() const { return done_; }
    SolveResult result() const;

  private:
    struct Frame {
        Board board;
        std::vector<SolvedPair> moves;  // pairs joinable here, in board order
        size_t next = 0;
    };
    void enter(Board board);
    std::string key(const Board& b) const;

    const Rules& rules_;
    long budget_;
    long nodes_ = 0;
    bool done_ = false;
    SolveAnswer answer_ = SolveAnswer::Unknown;
    std::vector<Frame> stack_;
    std::vector<SolvedPair> line_;  // the removals that led to the top frame
    std::unordered_set<std::string> hopeless_;
    std::vector<int> lx_, ly_;
    std::vector<TileMove> moved_;
};

}  // namespace model
