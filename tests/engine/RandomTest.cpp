// The game's generator draws the same numbers from a seed with every standard library:
// the daily deal must be the same board on the desktop (libstdc++), in the browser
// (libc++) and on the leaderboard server that replays it.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"

TEST(RandomTest, ASeedGivesTheseDrawsEverywhere) {
    eng::Random r;
    r.seed(6214656724666684940ull);
    std::vector<int> ints;
    for (int k = 0; k < 12; ++k)
        ints.push_back(r.range(0, 18));
    EXPECT_EQ(ints, (std::vector<int>{3, 8, 17, 0, 5, 1, 11, 9, 2, 15, 13, 7}));
    const float floats[] = {74.840889f, 90.5031433f, 63.7993164f, 82.192894f};
    for (float f : floats)
        EXPECT_EQ(r.range(0.0f, 100.0f), f);
}

TEST(RandomTest, DrawsStayInTheirRangeAndSpreadEvenly) {
    eng::Random r;
    r.seed(42);
    EXPECT_EQ(r.range(7, 7), 7);
    EXPECT_EQ(r.range(7, 3), 7);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
    int counts[3] = {0, 0, 0};
    for (int k = 0; k < 30000; ++k) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    bool low = false, high = false;
    for (int k = 0; k < 10000; ++k) {
        int v = r.range(INT_MIN, INT_MAX);
        low |= v < 0;
        high |= v > 0;
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(low && high);
}
