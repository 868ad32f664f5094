/*
 * Searches depth first for an order of pair removals that empties the board. The constructor
 * settles odd counts at once and otherwise enters the first position; run() then plays the top
 * frame's next pair, or drops the frame and remembers its board once its pairs are spent. While
 * the search goes on, line_ holds one pair fewer than stack_ holds frames.
 */
#include "model/MovingSolver.h"

#include <map>

#include "model/Rules.h"

namespace model {

MovingSolver::MovingSolver(std::span<const CellState> cells, int rows, int cols, const Rules& rules,
                           long budget)
    : rules_(rules), budget_(budget) {
    Board b(Shape{cols, rows});
    std::map<int, int> counts;
    for (int n = 0; n < rows * cols; ++n) {
        const CellState& c = cells[size_t(n)];
        const bool on = c.active && c.icon != 0;
        b.set(n, on ? c.icon : 0, on);
        if (on) ++counts[c.icon];
    }
    // Tiles leave two at a time with equal icons, so three of a kind would always leave one over.
    for (const auto& [icon, count] : counts)
        if (count % 2 != 0) {  // a kind of an odd number of tiles never clears
            done_ = true;
            answer_ = SolveAnswer::Stuck;
            return;
        }
    enter(std::move(b));
}

std::string MovingSolver::key(const Board& b) const {
    std::string k(size_t(b.places()), '\0');
    for (int n = 0; n < b.places(); ++n)
        k[size_t(n)] = b.at(n).active ? char(b.at(n).icon) : '\0';
    return k;
}

// Every position entered counts as a node. A board already known as hopeless still gets a frame,
// only without moves, so run() drops it like a spent one and line_ stays in step.
void MovingSolver::enter(Board board) {
    ++nodes_;
    if (board.left() == 0) {
        done_ = true;
        answer_ = SolveAnswer::Clear;
        return;
    }
    Frame f;
    if (!hopeless_.contains(key(board))) {
        const Grid<int>& pole = board.padded();
        for (int a = 0; a < board.places(); ++a) {
            if (!board.at(a).active) continue;
            // Starting after a lists each pair once, with the lower place first.
            for (int c = a + 1; c < board.places(); ++c)
                if (board.at(c).active && board.at(c).icon == board.at(a).icon &&
                    rules_.joins(pole, board.paddedCol(a), board.paddedRow(a), board.paddedCol(c),
                                 board.paddedRow(c)))
                    f.moves.push_back({a, c});
        }
    }
    f.board = std::move(board);
    stack_.push_back(std::move(f));
}

bool MovingSolver::run(long slice) {
    const long start = nodes_;
    while (!done_ && nodes_ - start < slice) {
        if (nodes_ >= budget_) {
            done_ = true;
            answer_ = SolveAnswer::Unknown;
            break;
        }
        Frame& f = stack_.back();
        if (f.next < f.moves.size()) {
            SolvedPair p = f.moves[f.next++];
            Board next = f.board;
            next.take(p.a);
            next.take(p.b);
            moved_.clear();
            rules_.afterRemoval(next, p.a, p.b, moved_);
            line_.push_back(p);
            // The push inside may move the frames and leave f dangling, so p and next are copies
            // and f is not used afterwards.
            enter(std::move(next));
            continue;
        }
        hopeless_.insert(key(f.board));
        stack_.pop_back();
        if (stack_.empty()) {
            done_ = true;
            answer_ = SolveAnswer::Stuck;
            break;
        }
        line_.pop_back();
    }
    return done_;
}

SolveResult MovingSolver::result() const {
    SolveResult r;
    r.nodes = nodes_;
    r.answer = done_ ? answer_ : SolveAnswer::Unknown;
    if (r.answer == SolveAnswer::Clear) r.order = line_;
    return r;
}

}  // namespace model
