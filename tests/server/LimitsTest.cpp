// The rate limits: a bucket per key that refills with time, in a table that never
// grows past its bound; and the cap on replays at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "server/Limits.h"

using namespace server;
using namespace std::chrono_literals;

TEST(LimitsTest, ABucketEmptiesAndRefills) {
    RateLimiter r(3, 60, 100);  // 3 at once, one a second
    auto t = RateLimiter::Clock::now();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(r.allow("a", t)) << k;
    EXPECT_FALSE(r.allow("a", t));
    EXPECT_TRUE(r.allow("b", t)) << "keys are apart";
    EXPECT_FALSE(r.allow("a", t + 500ms));
    EXPECT_TRUE(r.allow("a", t + 1000ms));
    EXPECT_FALSE(r.allow("a", t + 1000ms));
    // Never more than the burst, however long it rested.
    auto later = t + 1h;
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(r.allow("a", later));
    EXPECT_FALSE(r.allow("a", later));
}

TEST(LimitsTest, TheTableKeepsItsBoundDroppingTheOldest) {
    RateLimiter r(1, 1, 50);
    auto t = RateLimiter::Clock::now();
    EXPECT_TRUE(r.allow("kept", t));
    for (int k = 0; k < 1000; ++k) {
        r.allow("key" + std::to_string(k), t);
        r.allow("kept", t);  // used all along: stays, empty
        EXPECT_LE(r.size(), 50u);
    }
    EXPECT_FALSE(r.allow("kept", t)) << "a busy key was dropped and got a fresh bucket";
    EXPECT_TRUE(r.allow("key0", t)) << "an old key was dropped: a fresh bucket";
}

TEST(LimitsTest, ReplaySlotsCapWhatRunsAtOnce) {
    ReplaySlots s(2);
    EXPECT_TRUE(s.acquire(0ms));
    EXPECT_TRUE(s.acquire(0ms));
    EXPECT_FALSE(s.acquire(20ms));
    s.release();
    EXPECT_TRUE(s.acquire(0ms));
}
