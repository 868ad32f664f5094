#include "model/Deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace model {
namespace {

TEST(DealRules, IconKindsFollowTheLevelBetweenNineAndTwenty) {
    struct Case {
        int level;
        int kinds;
    };
    const Case cases[] = {{1, 9}, {2, 10},  {11, 19},      {12, 20},    {13, 20},
                          {0, 9}, {-40, 9}, {INT_MAX, 20}, {INT_MIN, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(iconKinds(c.level), c.kinds) << "level " << c.level;
}

// Every kind dealt fills an even number of cells, and its weight is 50 halved once per
// pair of it: what the deal promises, whatever the seed.
TEST(DealRules, PairsOfOneKindAndWeightsHalvedPerPair) {
    struct Case {
        const char* name;
        int pairs;
        int cells;
        int kinds;
        uint64_t seed;
    };
    const Case cases[] = {
        {"LevelOne", 35, 70, 9, 1},
        {"LevelOneOtherSeed", 35, 70, 9, 77},
        {"MostKinds", 35, 70, 20, 5},
        {"OneCellLeftOut", 35, 71, 9, 3},
        {"NoPairs", 0, 70, 9, 2},
        // The list runs out: the pairs left over get no cell, and no cell is dealt twice.
        {"MorePairsThanCells", 3, 4, 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Random rnd;
        rnd.seed(c.seed);
        Deal d = dealPairs(c.pairs, c.cells, c.kinds, rnd);
        ASSERT_EQ(d.icons.size(), size_t(c.cells));
        ASSERT_EQ(d.veroy.size(), size_t(c.kinds));
        std::vector<int> count(size_t(c.kinds) + 1, 0);
        for (int icon : d.icons) {
            ASSERT_GE(icon, 0);
            ASSERT_LE(icon, c.kinds);
            ++count[size_t(icon)];
        }
        EXPECT_EQ(count[0], std::max(0, c.cells - 2 * c.pairs)) << "cells without an icon";
        for (int k = 1; k <= c.kinds; ++k) {
            EXPECT_EQ(count[size_t(k)] % 2, 0) << "kind " << k;
            if (2 * c.pairs > c.cells) continue;  // a pair without cells still halved its weight
            EXPECT_FLOAT_EQ(d.veroy[size_t(k - 1)],
                            kDealWeight * std::pow(0.5f, float(count[size_t(k)] / 2)))
                << "kind " << k;
        }
        // The same seed deals the same board.
        eng::Random again;
        again.seed(c.seed);
        EXPECT_EQ(dealPairs(c.pairs, c.cells, c.kinds, again).icons, d.icons);
    }
}

// One kind: its weight soon stands so low that all draws of a pair say no; the kind is
// then taken all the same, without halving.
TEST(DealRules, APairRefusedByEveryDrawStillTakesTheLastKind) {
    eng::Random rnd;
    rnd.seed(9);
    Deal d = dealPairs(35, 70, 1, rnd);
    EXPECT_EQ(d.icons, std::vector<int>(70, 1));
    EXPECT_GT(d.veroy[0], kDealWeight * std::pow(0.5f, 35.0f));
}

}  // namespace
}  // namespace model
