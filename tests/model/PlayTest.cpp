// The game in play, on the model alone: taps, refusals, the chain, each bonus, undo,
// the clock, and whole levels won and lost, with no world or scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Play.h"
#include "model/Solver.h"

namespace model {
namespace {

// A board drawn row by row: '.' is an empty place, 'A' icon 1, 'B' icon 2, ...
Board picture(const std::vector<std::string>& rows) {
    Board b(Shape{int(rows[0].size()), int(rows.size())});
    for (int i = 0; i < b.rows(); ++i)
        for (int j = 0; j < b.cols(); ++j) {
            char c = rows[size_t(i)][size_t(j)];
            b.set(b.place(i, j), c == '.' ? 0 : c - 'A' + 1, c != '.');
        }
    return b;
}

Play playing(const std::vector<std::string>& rows, int money = 0) {
    Play p;
    p.beginLevel();
    p.board = picture(rows);
    p.SCORE = money;
    return p;
}

TEST(PlayTap, EachKindOfTap) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        TapResult::Kind last;
        int left;
        int money;
    };
    // A B A at the top, B below the middle: A-A joins over the top ring.
    const std::vector<std::string> rows = {"ABA.", "....", ".B.C", "...C"};
    const Case cases[] = {
        {"first tap selects", {0}, TapResult::Selected, 6, 0},
        {"same tile again deselects", {0, 0}, TapResult::Deselected, 6, 0},
        {"another icon moves the selection", {0, 1}, TapResult::Selected, 6, 0},
        {"an equal pair that joins goes", {0, 2}, TapResult::Removed, 4, 10},
        {"an empty place is ignored", {3}, TapResult::Ignored, 6, 0},
        {"neighbours join", {11, 15}, TapResult::Removed, 4, 10},
        {"two chained removals earn 10 then 20", {0, 2, 11, 15}, TapResult::Removed, 2, 30},
    };
    for (const Case& c : cases) {
        Play p = playing(rows);
        TapResult r;
        for (int t : c.taps)
            r = p.tap(t);
        EXPECT_EQ(r.kind, c.last) << c.what;
        EXPECT_EQ(p.board.left(), c.left) << c.what;
        EXPECT_EQ(p.SCORE, c.money) << c.what;
    }
}

TEST(PlayTap, RefusedPairKeepsBoardAndClearsSelection) {
    // The two A are walled in by B on every side that leads out.
    Play p = playing({"BBBBB", "BABAB", "BBBBB"});
    EXPECT_EQ(p.tap(6).kind, TapResult::Selected);
    TapResult r = p.tap(8);
    EXPECT_EQ(r.kind, TapResult::Refused);
    EXPECT_EQ(r.other, 6);
    EXPECT_EQ(p.selected, -1);
    EXPECT_EQ(p.board.left(), 15);
    EXPECT_EQ(p.SCORE, 0);
}

TEST(PlayTap, RemovalGivesThePathFromFirstToSecond) {
    Play p = playing({"A..A"});
    p.tap(0);
    TapResult r = p.tap(3);
    ASSERT_EQ(r.kind, TapResult::Removed);
    ASSERT_FALSE(r.removal.l_x.empty());
    EXPECT_EQ(r.removal.l_x.front(), 1);  // padded column of the first tile
    EXPECT_EQ(r.removal.l_x.back(), 4);
    EXPECT_EQ(p.board.padded()(1, 1), 0);
}

TEST(PlayChain, WindowKeepsAndEndsTheChain) {
    Play p = playing({"AABBCC"});
    p.tap(0), p.tap(1);
    EXPECT_EQ(p.combo, 1);
    EXPECT_TRUE(p.play_combo);
    p.tick(4.9f);
    p.tap(2), p.tap(3);
    EXPECT_EQ(p.combo, 2);
    EXPECT_EQ(p.SCORE, 30);
    EXPECT_FLOAT_EQ(p.timer2, kComboWindow);  // the second removal sets the window afresh
    TickResult t = p.tick(5.01f);
    EXPECT_TRUE(t.chainEnded);
    EXPECT_EQ(p.combo, 0);
    p.tap(4), p.tap(5);
    EXPECT_EQ(p.SCORE, 40);  // a new chain: 10 again
}

TEST(PlayBonus, EachBonus) {
    eng::Random rnd;
    {
        Play p = playing({"AB", "BA"}, 999);  // below the hint's price
        EXPECT_FALSE(p.bonus(Bonus::Hint, rnd).bought);
        EXPECT_EQ(p.SCORE, 999);
    }
    {
        Play p = playing({"A.A", "BCB", "C.."}, 2000);
        ASSERT_EQ(p.check(), MoveOutcome::PlayOn);  // the hint takes the pair it found
        BonusResult r = p.bonus(Bonus::Hint, rnd);
        ASSERT_TRUE(r.bought);
        ASSERT_TRUE(r.removal.has_value());
        EXPECT_EQ(p.board.left(), 4);
        EXPECT_EQ(p.SCORE, 1010);  // paid 1000, the pair earned 10
        // The probed pair has gone and no check ran since: the hint removes nothing.
        const int before = p.board.left();
        EXPECT_TRUE(p.bonus(Bonus::Hint, rnd).bought);
        EXPECT_EQ(p.board.left(), before);
        EXPECT_EQ(p.selected, -1);
    }
    {
        Play p = playing({"BBBBB", "BABAB", "BBBBB"}, 2000);
        BonusResult r = p.bonus(Bonus::Bomb, rnd);
        ASSERT_TRUE(r.removal.has_value());
        EXPECT_TRUE(r.removal->l_x.empty());  // no path: the bomb needs none
        EXPECT_EQ(p.board.left(), 13);
        EXPECT_EQ(p.SCORE, 10);
        EXPECT_EQ(p.combo, 1);
        EXPECT_FALSE(p.play_combo);  // a first removal by the bomb starts no window
    }
    {
        Play p = playing({"AB", "BA"}, 3000);
        p.timer1 = 10;
        EXPECT_TRUE(p.bonus(Bonus::Time, rnd).bought);
        EXPECT_FLOAT_EQ(p.timer1, 10 + kExtraTime);
        EXPECT_EQ(p.SCORE, 0);
    }
    {
        Play p = playing({"AB", "BA"}, 3000);
        p.mode_god = true;
        EXPECT_TRUE(p.bonus(Bonus::Time, rnd).bought);
        EXPECT_EQ(p.SCORE, 3000);  // the free mode pays nothing
    }
}

TEST(PlayBonus, ReshuffleKeepsTheTilesAndEndsUndo) {
    eng::Random rnd;
    Play p;
    p.beginLevel();
    p.deal(rnd, false);
    p.SCORE = 5000;
    MoveScanResult scan;
    ASSERT_EQ(p.check(&scan), MoveOutcome::PlayOn);
    p.selected = scan.PRO1;
    ASSERT_EQ(p.tap(scan.PRO2).kind, TapResult::Removed);
    std::vector<int> before(kMostKinds + 1, 0), after(kMostKinds + 1, 0);
    for (const CellState& c : p.board.cells())
        if (c.active) ++before[size_t(c.icon)];
    BonusResult r = p.bonus(Bonus::Shuffle, rnd);
    EXPECT_EQ(r.reshuffle.swaps.size(), size_t(kShuffleSwaps));
    for (const CellState& c : p.board.cells())
        if (c.active) ++after[size_t(c.icon)];
    EXPECT_EQ(before, after);
    EXPECT_FALSE(p.canUndo());
}

TEST(PlayUndo, TakesBackTheRemovalButNotABonusBoughtSince) {
    eng::Random rnd;
    Play p = playing({"AA.", "BCB", "C.."}, 5000);
    p.tap(0), p.tap(1);
    EXPECT_EQ(p.SCORE, 5010);
    p.bonus(Bonus::Time, rnd);  // 3000 and 60 s
    EXPECT_EQ(p.SCORE, 2010);
    const float clock = p.timer1;
    auto step = p.undo();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(p.SCORE, 2000);  // the pair's 10 only: the time stays bought and paid
    EXPECT_FLOAT_EQ(p.timer1, clock);
    EXPECT_EQ(p.board.left(), 6);
    EXPECT_EQ(p.combo, 0);
    EXPECT_FALSE(p.play_combo);
    EXPECT_FALSE(p.undo().has_value());
}

TEST(PlayUndo, BombRemovalTakenBackWithoutRefund) {
    eng::Random rnd;
    Play p = playing({"BBBBB", "BABAB", "BBBBB"}, 2000);
    p.bonus(Bonus::Bomb, rnd);
    EXPECT_EQ(p.SCORE, 10);
    p.undo();
    EXPECT_EQ(p.SCORE, 0);
    EXPECT_EQ(p.board.left(), 15);
}

TEST(PlayEnd, OutcomesOfTheMoveCheck) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int money;
        MoveOutcome outcome;
        bool clockRuns;
        bool ended;
    };
    const Case cases[] = {
        {"empty board wins", {"..", ".."}, 0, MoveOutcome::Wins, false, true},
        {"a move left plays on", {"AA", ".."}, 0, MoveOutcome::PlayOn, true, false},
        // Crossed pairs on a 2 x 2 board: every path needs three turns.
        {"stuck and poor loses", {"AB", "BA"}, 999, MoveOutcome::Lose, false, true},
        {"stuck with a bonus's money waits",
         {"AB", "BA"},
         1000,
         MoveOutcome::NoMoves,
         false,
         false},
    };
    for (const Case& c : cases) {
        Play p = playing(c.rows, c.money);
        EXPECT_EQ(p.check(), c.outcome) << c.what;
        EXPECT_EQ(p.play_on, c.clockRuns) << c.what;
        EXPECT_EQ(p.ended, c.ended) << c.what;
    }
}

TEST(PlayEnd, ClockRunsOutOnce) {
    Play p = playing({"AB", "BA"});
    p.timer1 = 1;
    EXPECT_FALSE(p.tick(0.5f).lostByTime);
    EXPECT_TRUE(p.tick(0.5f).lostByTime);
    EXPECT_FALSE(p.play_on);
    EXPECT_TRUE(p.ended);
    EXPECT_FALSE(p.tick(1).lostByTime);
    EXPECT_EQ(p.tap(0).kind, TapResult::Ignored);
}

// A whole level of the classic game played by the solver's order: every pair goes by
// taps, the money follows the chain, and the empty board wins; the next level has less
// time and more kinds.
TEST(PlayLevel, WholeLevelWonThenNextLevel) {
    eng::Random rnd;
    rnd.seed(42);
    Play p;
    p.newGame();
    p.beginLevel();
    p.deal(rnd, true);
    SolveResult plan = solve(p.board.cells(), p.board.rows(), p.board.cols());
    ASSERT_EQ(plan.answer, SolveAnswer::Clear);
    int64_t expected = 0;
    for (const SolvedPair& pair : plan.order) {
        p.tick(0.5f);
        ASSERT_EQ(p.tap(pair.a).kind, TapResult::Selected);
        TapResult r = p.tap(pair.b);
        ASSERT_EQ(r.kind, TapResult::Removed);
        expected += r.removal.step.points;
        ASSERT_NE(p.check(), MoveOutcome::Lose);
    }
    EXPECT_EQ(p.check(), MoveOutcome::Wins);
    EXPECT_TRUE(p.ended);
    EXPECT_EQ(p.SCORE, expected);
    EXPECT_EQ(p.combo, 35);  // half a second apart: one chain
    p.advance();
    p.beginLevel();
    EXPECT_EQ(p.LEVEL, 2);
    EXPECT_FLOAT_EQ(p.timer1, levelTime(2));
    EXPECT_EQ(p.ico_count, iconKinds(2));
    EXPECT_FALSE(p.ended);
}

TEST(PlayLevel, WholeLevelLostByTime) {
    eng::Random rnd;
    Play p;
    p.newGame();
    p.beginLevel();
    p.deal(rnd, false);
    bool lost = false;
    for (int frame = 0; frame < 60 * 301 && !lost; ++frame)
        lost = p.tick(1.0f / 60).lostByTime;
    EXPECT_TRUE(lost);
    EXPECT_LE(p.timer1, 0);
    EXPECT_EQ(p.tap(0).kind, TapResult::Ignored);
    eng::Random r2;
    EXPECT_FALSE(p.bonus(Bonus::Time, r2).bought);
}

}  // namespace
}  // namespace model
