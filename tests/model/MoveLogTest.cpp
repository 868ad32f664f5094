// The day's move log: its times are read off the level clock as the replay sets it, it
// keeps the replay's least gap between taps, and what it saves comes back whole (and
// nothing else does).
#include <gtest/gtest.h>

#include "model/MoveLog.h"

using model::MoveLog;

TEST(MoveLogTest, TimesAreTheClocksOwnAndNeverGoBack) {
    MoveLog log;
    log.start(255.0f);
    EXPECT_EQ(log.clockEndMs(), 255000);
    log.tap(253.5f, 0, 4);
    log.tap(253.46f, 0, 8);  // 40 ms later
    EXPECT_FALSE(log.tapAllowed(253.43f)) << "30 ms after the last tap";
    EXPECT_TRUE(log.tapAllowed(253.42f));
    log.bonus(250.0f, model::Bonus::Time);
    log.clockSet(310.0f);  // the clock after the extra time
    EXPECT_EQ(log.clockEndMs(), 5000 + 310000);
    log.undo(309.0f);
    // A clock read back a little high (a saved float) never takes the log back.
    log.bonus(309.2f, model::Bonus::Hint);
    EXPECT_EQ(log.json(),
              R"([[1500,"tap",0,4],[1540,"tap",0,8],[5000,"time"],[6000,"undo"],[6000,"hint"]])");
    // The screen's lost selection: a tap on it, no sooner than the gap allows.
    log.deselect(309.0f, 2, 3);
    EXPECT_EQ(log.moves().back(), (MoveLog::Move{6000, MoveLog::Kind::Tap, 2, 3}));
    log.deselect(309.0f, 2, 3);
    EXPECT_EQ(log.moves().back().ms, 6040);
}

TEST(MoveLogTest, WhatIsSavedComesBackWhole) {
    MoveLog log;
    log.start(255.0f);
    log.tap(254.0f, 6, 9);
    log.bonus(253.0f, model::Bonus::Bomb);
    log.bonus(252.0f, model::Bonus::Shuffle);
    log.undo(251.0f);
    log.bonus(250.5f, model::Bonus::Time);
    log.clockSet(310.5f);
    std::optional<MoveLog> back = MoveLog::load(log.save());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->moves(), log.moves());
    EXPECT_EQ(back->clockEndMs(), log.clockEndMs());
    EXPECT_EQ(back->json(), log.json());
    // The tap gap goes on from the saved last tap.
    MoveLog tapped;
    tapped.start(10.0f);
    tapped.tap(9.0f, 0, 0);
    EXPECT_FALSE(MoveLog::load(tapped.save())->tapAllowed(8.99f));
    EXPECT_TRUE(MoveLog::load(tapped.save())->tapAllowed(8.96f));
    EXPECT_TRUE(MoveLog::load("255000 []"));

    for (const char* bad : {"", "[]", "abc []", "-5 []", "255000 [", "255000 [[1,\"tap\",0]]",
                            "255000 [[1,\"jump\"]]", "255000 [[5,\"hint\"],[4,\"hint\"]]",
                            "255000 [[1,\"tap\",-1,0]]", "255000 [[1,\"hint\"]] x",
                            "255000 [[1,\"hint\"][2,\"hint\"]]", "255000 [[1,\"hint]]"})
        EXPECT_FALSE(MoveLog::load(bad)) << bad;
}

TEST(MoveLogTest, ALogLongerThanTheReplayTakesIsMarked) {
    MoveLog log;
    log.start(255.0f);
    for (size_t k = 0; k <= MoveLog::kMostMoves; ++k)
        log.undo(255.0f);
    EXPECT_TRUE(log.overflowed());
    EXPECT_EQ(log.moves().size(), MoveLog::kMostMoves);
    std::optional<MoveLog> back = MoveLog::load(log.save());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->overflowed());
}
