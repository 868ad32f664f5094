/*
 * Checks that deals and reshuffles made to be clearable really are, by giving the resulting boards
 * to the solver. Most tests run a second generator from the same seed through the plain dealPairs
 * or reshuffle, which shows what the clearable version started from and whether it had to do more.
 */
#include "model/ClearableDeal.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/LevelRules.h"
#include "model/Solver.h"

namespace model {
namespace {

std::vector<CellState> cellsOf(const Deal& d) {
    std::vector<CellState> cells;
    // Icon 0 stands for a cell without a tile, so it becomes inactive.
    for (int icon : d.icons)
        cells.push_back({icon, icon != 0});
    return cells;
}

// The first seed whose plain deal of 20 kinds the solver cannot clear.
uint64_t seedOfAnUnclearableDeal() {
    for (uint64_t seed = 1; seed < 2000; ++seed) {
        // A fresh generator for each seed lets the caller repeat the deal from the returned seed
        // alone.
        eng::Random rnd;
        rnd.seed(seed);
        Deal d = dealPairs(35, 70, 20, rnd);
        if (!solverClears(cellsOf(d), kRows, kColumns)) return seed;
    }
    // The search starts at 1, so 0 can only mean that no seed was found.
    return 0;
}

TEST(ClearableDeal, EveryDealClearsAndAClearableFirstDrawIsKept) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        eng::Random rnd, plain;
        rnd.seed(seed);
        plain.seed(seed);
        ClearableDeal c = dealClearable(kRows, kColumns, 20, rnd);
        ASSERT_TRUE(c.clears) << seed;
        EXPECT_EQ(solve(cellsOf(c.deal), kRows, kColumns, 1000000).answer, SolveAnswer::Clear);
        // Equal seeds make this the first draw that dealClearable saw; 35 pairs fill all 70 cells.
        Deal first = dealPairs(35, 70, 20, plain);
        if (c.redraws == 0) {
            EXPECT_EQ(c.deal.icons, first.icons) << seed;
            EXPECT_EQ(c.deal.veroy, first.veroy) << seed;
        }
    }
}

TEST(ClearableDeal, AnUnclearableDrawIsDealtAgain) {
    const uint64_t seed = seedOfAnUnclearableDeal();
    ASSERT_NE(seed, 0u);
    eng::Random rnd, plain;
    rnd.seed(seed);
    plain.seed(seed);
    ClearableDeal c = dealClearable(kRows, kColumns, 20, rnd);
    // The first draw is known to fail, so at least one more must follow.
    EXPECT_GE(c.redraws, 1);
    EXPECT_TRUE(c.clears);
    EXPECT_NE(c.deal.icons, dealPairs(35, 70, 20, plain).icons);
    EXPECT_EQ(solve(cellsOf(c.deal), kRows, kColumns).answer, SolveAnswer::Clear);
}

TEST(ClearableDeal, ReshuffleLeavesABoardThatClears) {
    // The cross of a and b in the corner cannot be cleared as it stands.
    std::vector<CellState> cells(size_t(kRows * kColumns));
    // Row, column and icon of each tile; {1, 0, 2} puts icon 2 at index 10.
    const int taken[][3] = {{0, 0, 1}, {0, 1, 2}, {1, 0, 2}, {1, 1, 1}};
    for (const auto& t : taken)
        cells[size_t(t[0] * kColumns + t[1])] = {t[2], true};
    ASSERT_EQ(solve(cells, kRows, kColumns).answer, SolveAnswer::Stuck) << "fixture";
    int plainLeftItStuck = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::vector<CellState> board = cells;
        eng::Random rnd;
        rnd.seed(seed);
        std::vector<CellState> plainBoard = cells;
        eng::Random plain;
        plain.seed(seed);
        reshuffle(plainBoard, plain);
        // The comparison adds 1 for a stuck board and 0 otherwise.
        plainLeftItStuck += solve(plainBoard, kRows, kColumns).answer == SolveAnswer::Stuck;
        ClearableReshuffle r = reshuffleClearable(board, rnd);
        EXPECT_TRUE(r.clears);
        EXPECT_EQ(solve(board, kRows, kColumns).answer, SolveAnswer::Clear) << seed;
        // The plan applied to the board as it was gives the board it left.
        std::vector<CellState> replay = cells;
        for (const Swap& s : r.plan.swaps)
            std::swap(replay[size_t(s.a)], replay[size_t(s.b)]);
        for (size_t n = 0; n < replay.size(); ++n)
            EXPECT_EQ(replay[n].icon, board[n].icon) << seed;
    }
    // Of the six ways to lay two a and two b on these four places, two are the cross. If no seed
    // gave it, the checks above could pass without reshuffleClearable doing anything extra.
    EXPECT_GT(plainLeftItStuck, 0) << "the plain reshuffle should sometimes leave the cross";
}

}  // namespace
}  // namespace model
