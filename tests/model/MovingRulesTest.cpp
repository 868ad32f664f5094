// Rules whose tiles move after a removal: the solver searches them whole and stays exact
// (checked against a brute force over every order), and Play applies and undoes the move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "model/MoveScan.h"
#include "model/Play.h"
#include "model/Solver.h"
#include "tests/support/BruteClear.h"

namespace model {
namespace {

using testing_support::bruteClears;

// Tiles fall down their column into the places a removal emptied.
class FallingRules : public ClassicRules {
  public:
    bool removalsOnlyOpen() const override { return false; }
    void afterRemoval(Board& b, int, int, std::vector<TileMove>& moved) const override {
        for (int j = 0; j < b.cols(); ++j) {
            int to = b.rows() - 1;
            for (int i = b.rows() - 1; i >= 0; --i) {
                const int from = b.place(i, j);
                if (!b.at(from).active) continue;
                const int dest = b.place(to, j);
                if (dest != from) {
                    b.set(dest, b.at(from).icon, true);
                    b.set(from, 0, false);
                    moved.push_back({from, dest});
                }
                --to;
            }
        }
    }
};

// Falling tiles that join only side by side: far more positions are stuck.
class NeighbourFallingRules : public FallingRules {
  public:
    bool join(const Grid<int>&, int x1, int y1, int x2, int y2, std::vector<int>& l_x,
              std::vector<int>& l_y) const override {
        if (std::abs(x1 - x2) + std::abs(y1 - y2) != 1) return false;
        l_x = {x1, x2};
        l_y = {y1, y2};
        return true;
    }
    bool joins(const Grid<int>& g, int x1, int y1, int x2, int y2) const override {
        std::vector<int> lx, ly;
        return join(g, x1, y1, x2, y2, lx, ly);
    }
};

TEST(MovingRules, SolverAgreesWithBruteForceOnSmallBoards) {
    const FallingRules falling;
    const NeighbourFallingRules neighbours;
    eng::Random rnd;
    int clear = 0, stuck = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Rules& rules = trial % 2 ? static_cast<const Rules&>(neighbours) : falling;
        const Shape shape{4, 3 + trial % 2};
        Board b(shape);
        Deal d = dealPairs(shape.places() / 2, shape.places(), 3 + trial % 4, rnd);
        for (int n = 0; n < b.places(); ++n)
            b.set(n, d.icons[size_t(n)], d.icons[size_t(n)] != 0);
        const bool truth = bruteClears(b, rules);
        SolveResult r = solve(b.cells(), b.rows(), b.cols(), 1'000'000, &rules);
        ASSERT_NE(r.answer, SolveAnswer::Unknown);
        EXPECT_EQ(r.answer == SolveAnswer::Clear, truth) << "trial " << trial;
        (truth ? clear : stuck)++;
        if (r.answer != SolveAnswer::Clear) continue;
        // The order names places as they are at each step, after the falls before it.
        Play p;
        p.rules = &rules;
        p.beginLevel();
        p.board = b;
        for (const SolvedPair& pair : r.order) {
            ASSERT_EQ(p.tap(pair.a).kind, TapResult::Selected);
            ASSERT_EQ(p.tap(pair.b).kind, TapResult::Removed);
        }
        EXPECT_EQ(p.check(), MoveOutcome::Wins);
    }
    // Both answers occur, so the comparison means something.
    EXPECT_GT(clear, 10);
    EXPECT_GT(stuck, 10);
}

TEST(MovingRules, PlayMovesTilesAndUndoPutsThemBack) {
    const FallingRules falling;
    Play p;
    p.rules = &falling;
    p.beginLevel();
    // Column 0: B over A over A; the A pair goes and B falls to the bottom.
    Board b(Shape{2, 3});
    b.set(b.place(0, 0), 2, true);
    b.set(b.place(1, 0), 1, true);
    b.set(b.place(2, 0), 1, true);
    b.set(b.place(2, 1), 2, true);
    p.board = b;
    p.tap(b.place(1, 0));
    TapResult r = p.tap(b.place(2, 0));
    ASSERT_EQ(r.kind, TapResult::Removed);
    ASSERT_EQ(r.removal.moved.size(), 1u);
    EXPECT_EQ(r.removal.moved[0].from, b.place(0, 0));
    EXPECT_EQ(r.removal.moved[0].to, b.place(2, 0));
    EXPECT_EQ(p.board.at(b.place(2, 0)).icon, 2);
    EXPECT_FALSE(p.board.at(b.place(0, 0)).active);
    ASSERT_TRUE(p.undo().has_value());
    EXPECT_EQ(p.board, b);
}

TEST(MovingRules, ClassicRulesKeepTheFastSolver) {
    // The same position through the classic rules given by name and by default.
    eng::Random rnd;
    Deal d = dealPairs(35, 70, 20, rnd);
    std::vector<CellState> cells;
    for (int icon : d.icons)
        cells.push_back({icon, icon != 0});
    SolveResult byDefault = solve(cells, 7, 10);
    SolveResult named = solve(cells, 7, 10, kSolveBudget, &classicRules());
    EXPECT_EQ(byDefault.answer, named.answer);
    EXPECT_EQ(byDefault.nodes, named.nodes);
}

}  // namespace
}  // namespace model
