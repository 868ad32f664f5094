// The setting "Only boards that can be cleared" in play: the deal with it off and on.
#include <gtest/gtest.h>

#include <vector>

#include "board/ClearableDeal.h"
#include "board/Solver.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace testing_support;

class ClearableBoardTest : public GameScreenTest {
  protected:
    std::vector<int> dealtIcons() {
        std::vector<int> icons;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                icons.push_back(gl(i, j)->icon);
        return icons;
    }
    std::vector<board::CellState> dealtCells() {
        std::vector<board::CellState> cells;
        for (int icon : dealtIcons())
            cells.push_back({icon, icon != 0});
        return cells;
    }
    static std::vector<int> plainDeal(uint64_t seed) {
        eng::Random rnd;
        rnd.seed(seed);
        return board::dealPairs(35, 70, 20, rnd).icons;
    }
    void startLevel60(int solvable, uint64_t seed) {
        // A won level 59 saved: level 60 gets a fresh board.
        savedGame(kLastPair, 60);
        store().setInt(Keys::newLevel, 1);
        store().setInt(Keys::solvable, solvable);
        world.random.seed(seed);
        startGame();
    }
};

uint64_t seedOfAnUnclearableDeal() {
    for (uint64_t seed = 1; seed < 2000; ++seed) {
        std::vector<board::CellState> cells;
        for (int icon : [&] {
                 eng::Random rnd;
                 rnd.seed(seed);
                 return board::dealPairs(35, 70, 20, rnd).icons;
             }())
            cells.push_back({icon, icon != 0});
        if (!board::solverClears(cells, 7, 10)) return seed;
    }
    return 0;
}

TEST_F(ClearableBoardTest, OffDealsExactlyThePlainBoardOfTheSeed) {
    const uint64_t seed = seedOfAnUnclearableDeal();
    ASSERT_NE(seed, 0u);
    startLevel60(0, seed);
    EXPECT_EQ(dealtIcons(), plainDeal(seed));
}

TEST_F(ClearableBoardTest, OnDealsAgainUntilTheSolverClears) {
    const uint64_t seed = seedOfAnUnclearableDeal();
    ASSERT_NE(seed, 0u);
    startLevel60(1, seed);
    EXPECT_NE(dealtIcons(), plainDeal(seed));
    EXPECT_EQ(board::solve(dealtCells(), 7, 10).answer, board::SolveAnswer::Clear);
    // The board dealt is the one saved.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(store().getInt(Keys::icon(i, j)), gl(i, j)->icon);
}

TEST_F(ClearableBoardTest, OnKeepsAFirstDealThatClears) {
    startLevel60(1, 3);
    ASSERT_TRUE(board::solverClears(dealtCells(), 7, 10));
    EXPECT_EQ(dealtIcons(), plainDeal(3));
}

}  // namespace
