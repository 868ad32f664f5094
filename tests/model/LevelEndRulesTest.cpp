#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "model/LevelEnd.h"

namespace model {
namespace {

TEST(LevelEndRules, OutcomeFollowsCountFindAndScore) {
    struct Case {
        MoveScanResult scan;
        int SCORE;
        MoveOutcome outcome;
    };
    const Case cases[] = {
        {{0, false, -1, -1}, 0, MoveOutcome::Wins},
        {{0, false, -1, -1}, 5000, MoveOutcome::Wins},
        {{3, true, 1, 2}, 0, MoveOutcome::PlayOn},
        {{2, false, 1, 2}, 999, MoveOutcome::Lose},
        {{2, false, 1, 2}, 1000, MoveOutcome::NoMoves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.scan.count << " SCORE " << c.SCORE);
        EXPECT_EQ(moveOutcome(c.scan, c.SCORE), c.outcome);
    }
}

TEST(LevelEndRules, TheClockRunsOutAtZero) {
    struct Case {
        float timer1;
        bool out;
    };
    const Case cases[] = {{0.01f, false}, {0, true}, {-0.02f, true}, {300, false}};
    for (const Case& c : cases)
        EXPECT_EQ(clockRanOut(c.timer1), c.out) << c.timer1;
}

// Only more money than the stored best is a record; it keeps the levels completed in
// the game that made it.
TEST(LevelEndRules, RecordOnlyForMoreMoneyThanStored) {
    struct Case {
        const char* name;
        int SCORE;
        int LEVEL;  // the level of the game when it ends
        int storedMoney;
        std::optional<Record> record;
    };
    const Case cases[] = {
        {"FirstRecord", 850, 4, 0, Record{850, 3}},
        {"EqualIsNoRecord", 850, 4, 850, std::nullopt},
        {"LessIsNoRecord", 500, 9, 850, std::nullopt},
        {"OneMore", 851, 2, 850, Record{851, 1}},
        {"NothingEarnedAtLevelOne", 0, 1, 0, std::nullopt},
        // A damaged store holding a negative best counts as 0.
        {"DamagedStoredBest", 10, 1, -40, Record{10, 0}},
        {"LargestMoney", INT_MAX, 70, INT_MAX - 1, Record{INT_MAX, 69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Record> r = beatenRecord(c.SCORE, levelsCompleted(c.LEVEL), c.storedMoney);
        ASSERT_EQ(r.has_value(), c.record.has_value());
        if (!r) continue;
        EXPECT_EQ(r->money, c.record->money);
        EXPECT_EQ(r->levels, c.record->levels);
    }
}

}  // namespace
}  // namespace model
