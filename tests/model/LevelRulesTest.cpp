/*
 * Checks the scoring arithmetic by tables: how a removal lengthens the chain and what it pays, how
 * the time left in the window becomes a bar, and how money is added without overflow.
 */
#include "model/LevelRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace model {
namespace {

TEST(LevelRules, ChainStepByTapAndByBomb) {
    struct Case {
        const char* name;
        int combo;
        bool byBomb;
        ChainStep expected;
    };
    // combo is the chain before the step, and the points are ten times the chain after it, so 3
    // becomes 4 and pays 40. At INT_MAX the chain stays put and the points need 64 bits.
    const Case cases[] = {
        {"FirstByTapStartsTheWindow", 0, false, {1, true, false, false, 10}},
        {"SecondByTapPopsUp", 1, false, {2, true, true, true, 20}},
        {"ThirdByTapShowsTheCount", 2, false, {3, true, false, true, 30}},
        {"FirstByBombStartsNoWindow", 0, true, {1, false, false, false, 10}},
        {"SecondByBombPlaysNoPopUp", 1, true, {2, true, false, true, 20}},
        {"FourthByBomb", 3, true, {4, true, false, true, 40}},
        {"LongestChainStays", INT_MAX, false, {INT_MAX, true, false, true, 10 * int64_t(INT_MAX)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainStep s = chainStep(c.combo, c.byBomb);
        EXPECT_EQ(s.combo, c.expected.combo);
        EXPECT_EQ(s.restartWindow, c.expected.restartWindow);
        EXPECT_EQ(s.popUp, c.expected.popUp);
        EXPECT_EQ(s.showCount, c.expected.showCount);
        EXPECT_EQ(s.points, c.expected.points);
    }
}

TEST(LevelRules, ComboBarShowsTheShareOfTheFiveSecondWindow) {
    struct Case {
        float timer2;
        float bar;
    };
    // The bar is timer2 / 5 and is not cut off below zero: -0.5 gives -0.1.
    const Case cases[] = {{5, 1}, {2.5f, 0.5f}, {0, 0}, {-0.5f, -0.1f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(comboBar(c.timer2), c.bar) << "timer2 " << c.timer2;
}

TEST(LevelRules, MoneySaturatesBetweenZeroAndTheLargestInt) {
    struct Case {
        int money;
        int64_t amount;
        int result;
    };
    // 500 - 3000 stops at 0, and INT_MAX - 5 + 10 stops at INT_MAX instead of wrapping.
    const Case cases[] = {
        {0, 10, 10},
        {1000, -1000, 0},
        {500, -3000, 0},
        {INT_MAX - 5, 10, INT_MAX},
        {INT_MAX, chainPoints(INT_MAX), INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addMoney(c.money, c.amount), c.result) << c.money << " + " << c.amount;
}

}  // namespace
}  // namespace model
