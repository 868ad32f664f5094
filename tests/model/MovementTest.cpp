// The movements after a removal: each against pictures and against a plain step-by-step
// reference, taken back by undo, searched exactly by the solver (against every order), and
// played to the end from a clearable deal.
#include "model/Movement.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "model/ClearableDeal.h"
#include "model/Journey.h"
#include "model/Play.h"
#include "model/Solver.h"
#include "tests/support/BruteClear.h"

namespace model {
namespace {

using testing_support::bruteClears;

constexpr int kRemoved = 99;

// A board drawn as rows: '.' empty, a capital an icon (A = 1, B = 2, ...), '*' a tile of
// the pair being removed.
Board parse(const std::vector<std::string>& picture, std::vector<int>* removed = nullptr) {
    Board b(Shape{int(picture[0].size()), int(picture.size())});
    for (int i = 0; i < b.rows(); ++i)
        for (int j = 0; j < b.cols(); ++j) {
            const char ch = picture[size_t(i)][size_t(j)];
            if (ch == '*') {
                b.set(b.place(i, j), kRemoved, true);
                if (removed) removed->push_back(b.place(i, j));
            } else if (ch != '.') {
                b.set(b.place(i, j), ch - 'A' + 1, true);
            }
        }
    return b;
}

std::string draw(const Board& b) {
    std::string s;
    for (int i = 0; i < b.rows(); ++i) {
        for (int j = 0; j < b.cols(); ++j) {
            const CellState& c = b.at(b.place(i, j));
            s += !c.active ? '.' : c.icon == kRemoved ? '*' : char('A' + c.icon - 1);
        }
        s += '\n';
    }
    return s;
}

// The moves made one by one on `b`: each from a tile to an empty place.
::testing::AssertionResult replay(Board& b, const std::vector<TileMove>& moved) {
    for (const TileMove& m : moved) {
        if (!b.contains(m.from) || !b.contains(m.to) || !b.at(m.from).active || b.at(m.to).active)
            return ::testing::AssertionFailure() << "move " << m.from << " -> " << m.to;
        b.set(m.to, b.at(m.from).icon, true);
        b.set(m.from, 0, false);
    }
    return ::testing::AssertionSuccess();
}

struct Case {
    Movement movement;
    std::vector<std::string> before;  // the pair to remove drawn as '*'
    std::vector<std::string> after;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {Movement::None, {"A*B", "C*D"}, {"A.B", "C.D"}},
        // One column falls; two columns each fall; a column the removal missed keeps its gap.
        {Movement::Down, {"ABCD", "*EFG", "*HIJ"}, {".BCD", ".EFG", "AHIJ"}},
        {Movement::Down, {"ABCD", "*EFG", "HI*J"}, {".B.D", "AECG", "HIFJ"}},
        {Movement::Down, {"ABCD", "*EFG", "*HI."}, {".BCD", ".EFG", "AHI."}},
        {Movement::Up, {"*BCD", "E*FG", "HIJK"}, {"EBCD", "HIFG", "..JK"}},
        {Movement::Up, {"A*", "B*", "CD", "E."}, {"AD", "B.", "C.", "E."}},
        {Movement::Left, {"A*BC", "DEF*"}, {"ABC.", "DEF."}},
        {Movement::Left, {"**AB", "CDEF"}, {"AB..", "CDEF"}},
        {Movement::Right, {"A*BC", "*DEF"}, {".ABC", ".DEF"}},
        {Movement::Right, {"AB*C*"}, {"..ABC"}},
        // The left half closes up on the centre from the left, the right half from the right.
        {Movement::In, {"AB*CDE", "FGHI*K"}, {".ABCDE", "FGHIK."}},
        {Movement::In, {"ABC*D*"}, {"ABCD.."}},
        {Movement::In, {"*BCDE*"}, {".BCDE."}},
        {Movement::In, {"A*BCDE", "FGHIJ*"}, {".ABCDE", "FGHIJ."}},
        // A row that moves closes every gap of it, an old one too.
        {Movement::In, {"A*B.DE", "FGHIJ*"}, {".ABDE.", "FGHIJ."}},
        // An odd row: the middle column belongs to the left half.
        {Movement::In, {"AB*C*"}, {".ABC."}},
        {Movement::In, {"*BC*D"}, {".BCD."}},
        {Movement::In, {"*B*DE"}, {"..BDE"}},
        {Movement::Out, {"A*BC*E"}, {"AB..CE"}},
        {Movement::Out, {"*BCD*E"}, {"BC..DE"}},
        {Movement::Out, {"AB*CD*"}, {"AB..CD"}},
        {Movement::Out, {"A*BC*"}, {"AB..C"}},
        {Movement::Out, {"*BC*D"}, {"BC..D"}},
        {Movement::Out, {"AB*CD", "EF*GH"}, {"AB.CD", "EF.GH"}},
        // Odd columns: the top half (with the middle row) slides down, the bottom half up.
        {Movement::RowsIn, {"AE", "BF", "*G", "C*", "DH"}, {".E", "AF", "BG", "CH", "D."}},
        {Movement::RowsIn, {"A", "*", "B", "*"}, {".", "A", "B", "."}},
        {Movement::RowsIn, {"*", "B", "C", "*"}, {".", "B", "C", "."}},
        {Movement::RowsIn, {"A", "*", "*", "C"}, {".", "A", "C", "."}},
        {Movement::RowsOut, {"*D", "AE", "B*", "CF"}, {"AD", ".E", "B.", "CF"}},
        {Movement::RowsOut, {"A", "B", "*", "C", "*"}, {"A", "B", ".", ".", "C"}},
    };
    return table;
}

TEST(Movement, NamesGoBothWays) {
    const char* names[] = {"none", "down", "up",      "left",    "right",
                           "in",   "out",  "rows-in", "rows-out"};
    ASSERT_EQ(std::size(names), std::size(kMovements));
    for (size_t n = 0; n < std::size(kMovements); ++n) {
        EXPECT_EQ(movementName(kMovements[n]), names[n]);
        EXPECT_EQ(movementFromName(names[n]), kMovements[n]);
    }
    for (const char* bad : {"", "Down", "rows_in", "rows-", "in ", "sideways"})
        EXPECT_FALSE(movementFromName(bad).has_value()) << bad;
}

TEST(Movement, OnlyNoneKeepsTheSolverShortcuts) {
    for (Movement m : kMovements) {
        EXPECT_EQ(MovingRules(m).removalsOnlyOpen(), m == Movement::None) << movementName(m);
        EXPECT_EQ(movementRules(m).removalsOnlyOpen(), m == Movement::None) << movementName(m);
        EXPECT_EQ(&movementRules(m), &movementRules(m));
    }
    EXPECT_EQ(&movementRules(Movement::None), &classicRules());
    auto* down = dynamic_cast<const MovingRules*>(&movementRules(Movement::Down));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->movement(), Movement::Down);
}

TEST(Movement, PicturesBeforeAndAfter) {
    for (const Case& c : cases()) {
        std::vector<int> removed;
        Board b = parse(c.before, &removed);
        ASSERT_EQ(removed.size(), 2u);
        const std::string where = std::string(movementName(c.movement)) + "\n" + draw(b);
        b.take(removed[0]);
        b.take(removed[1]);
        Board start = b;
        std::vector<TileMove> moved;
        MovingRules(c.movement).afterRemoval(b, removed[0], removed[1], moved);
        EXPECT_EQ(draw(b), draw(parse(c.after))) << where;
        // The list alone leads from the board before to the board after.
        EXPECT_TRUE(replay(start, moved)) << where;
        EXPECT_EQ(draw(start), draw(b)) << where;
        // The shared rules do the same.
        Board again = parse(c.before);
        again.take(removed[0]);
        again.take(removed[1]);
        moved.clear();
        movementRules(c.movement).afterRemoval(again, removed[0], removed[1], moved);
        EXPECT_EQ(draw(again), draw(b)) << where;
    }
}

// The plain reference: every tile of a touched line steps one place in its direction
// while the next place of its own half is empty, until nothing steps.
Board reference(Board b, Movement m, int a, int c) {
    const bool columns =
        m == Movement::Down || m == Movement::Up || m == Movement::RowsIn || m == Movement::RowsOut;
    const int length = columns ? b.rows() : b.cols();
    const int firstHalf = (length + 1) / 2;
    auto at = [&](int line, int k) { return columns ? b.place(k, line) : b.place(line, k); };
    // The step of the tile at index k of a line, and the index range it stays in.
    auto step = [&](int k, int& lo, int& hi) {
        const bool first = k < firstHalf;
        lo = 0;
        hi = length - 1;
        switch (m) {
            case Movement::Down:
            case Movement::Right:
                return 1;
            case Movement::Up:
            case Movement::Left:
                return -1;
            case Movement::In:
            case Movement::RowsIn:
                (first ? hi : lo) = firstHalf - (first ? 1 : 0);
                return first ? 1 : -1;
            case Movement::Out:
            case Movement::RowsOut:
                (first ? hi : lo) = firstHalf - (first ? 1 : 0);
                return first ? -1 : 1;
            case Movement::None:
                break;
        }
        return 0;
    };
    if (m == Movement::None) return b;
    for (int place : {a, c}) {
        const int line = columns ? place % b.cols() : place / b.cols();
        for (bool stepped = true; stepped;) {
            stepped = false;
            for (int k = 0; k < length; ++k) {
                int lo, hi;
                const int s = step(k, lo, hi);
                if (!b.at(at(line, k)).active || k + s < lo || k + s > hi) continue;
                if (b.at(at(line, k + s)).active) continue;
                b.set(at(line, k + s), b.at(at(line, k)).icon, true);
                b.set(at(line, k), 0, false);
                stepped = true;
            }
        }
    }
    return b;
}

TEST(Movement, AgreesWithTheStepByStepReference) {
    eng::Random rnd;
    rnd.seed(29);
    const Shape shapes[] = {{6, 5}, {5, 4}, {1, 7}, {7, 1}, {8, 5}, {2, 2}};
    for (Movement m : kMovements)
        for (int trial = 0; trial < 200; ++trial) {
            const Shape shape = shapes[size_t(trial) % std::size(shapes)];
            Board b(shape);
            // Full boards most often (as dealt), sometimes with gaps anywhere.
            const int gaps = trial % 3 == 0 ? 0 : rnd.range(0, shape.places());
            for (int n = 0; n < b.places(); ++n)
                b.set(n, rnd.range(1, 5), true);
            for (int g = 0; g < gaps; ++g)
                b.take(rnd.range(0, b.places()));
            if (b.left() < 2) continue;
            int pair[2], found = 0;
            while (found < 2) {
                const int p = rnd.range(0, b.places());
                if (b.at(p).active && (found == 0 || p != pair[0])) pair[found++] = p;
            }
            b.take(pair[0]);
            b.take(pair[1]);
            const Board before = b;
            std::vector<TileMove> moved;
            movementRules(m).afterRemoval(b, pair[0], pair[1], moved);
            const Board expected = reference(before, m, pair[0], pair[1]);
            ASSERT_EQ(draw(b), draw(expected))
                << movementName(m) << " removing " << pair[0] << ", " << pair[1] << " from\n"
                << draw(before);
            Board replayed = before;
            ASSERT_TRUE(replay(replayed, moved)) << movementName(m);
            EXPECT_EQ(replayed, b);
        }
}

Board deal(Shape shape, int kinds, eng::Random& rnd) {
    Board b(shape);
    Deal d = dealPairs(shape.places() / 2, shape.places(), kinds, rnd);
    for (int n = 0; n < b.places(); ++n)
        b.set(n, d.icons[size_t(n)], d.icons[size_t(n)] != 0);
    return b;
}

TEST(Movement, UndoPutsEveryMovementBack) {
    eng::Random rnd;
    rnd.seed(7);
    for (Movement m : kMovements) {
        int movedTiles = 0;
        for (int game = 0; game < 6; ++game) {
            Play p;
            p.rules = &movementRules(m);
            p.beginLevel();
            p.board = deal(Shape{6, 5}, 6, rnd);
            p.SCORE = 1'000'000;  // a stuck board waits for a bonus instead of ending
            std::vector<Board> boards{p.board};
            // Play the pair the move check finds until the board is empty or stuck (an
            // ended board takes nothing back, so the last check is not made).
            while (p.board.left() > 0 && p.check() == MoveOutcome::PlayOn) {
                const Board before = p.board;
                const int a = p.PRO1, b = p.PRO2;
                ASSERT_EQ(p.tap(a).kind, TapResult::Selected);
                TapResult r = p.tap(b);
                ASSERT_EQ(r.kind, TapResult::Removed) << movementName(m);
                movedTiles += int(r.removal.moved.size());
                const Board after = p.board;
                ASSERT_TRUE(p.undo().has_value());
                ASSERT_EQ(draw(p.board), draw(before)) << movementName(m);
                // The same removal again, to go on.
                p.tap(a);
                ASSERT_EQ(p.tap(b).kind, TapResult::Removed);
                ASSERT_EQ(draw(p.board), draw(after));
                boards.push_back(p.board);
            }
            // And everything taken back, newest first, down to the deal.
            boards.pop_back();
            while (!boards.empty()) {
                ASSERT_TRUE(p.undo().has_value()) << movementName(m);
                ASSERT_EQ(draw(p.board), draw(boards.back())) << movementName(m);
                boards.pop_back();
            }
            EXPECT_FALSE(p.undo().has_value());
        }
        if (m == Movement::None) {
            EXPECT_EQ(movedTiles, 0);
        } else {
            EXPECT_GT(movedTiles, 0) << movementName(m);
        }
    }
}

// Plays a solver's order through taps: each pair named as the board is at its step.
::testing::AssertionResult tapsClear(const Board& b, const Rules& rules,
                                     const std::vector<SolvedPair>& order) {
    Play p;
    p.rules = &rules;
    p.beginLevel();
    p.board = b;
    for (size_t k = 0; k < order.size(); ++k) {
        if (p.tap(order[k].a).kind != TapResult::Selected ||
            p.tap(order[k].b).kind != TapResult::Removed)
            return ::testing::AssertionFailure() << "pair " << k << " cannot be taken";
    }
    if (p.check() != MoveOutcome::Wins) return ::testing::AssertionFailure() << "tiles are left";
    return ::testing::AssertionSuccess();
}

TEST(Movement, SolverAgreesWithEveryOrderOnSmallBoards) {
    eng::Random rnd;
    rnd.seed(30);
    // Odd and even lines, so the halves' middle is met.
    const Shape shapes[] = {{4, 3}, {3, 4}, {4, 4}, {5, 3}, {3, 5}};
    for (Movement m : kMovements) {
        const Rules& rules = movementRules(m);
        int clear = 0, stuck = 0;
        for (int trial = 0; trial < 300; ++trial) {
            const Shape shape = shapes[size_t(trial) % std::size(shapes)];
            // Many kinds on few tiles: stuck boards are common enough.
            const Board b = deal(shape, 6 + (trial / 5) % 4, rnd);
            std::set<std::string> hopeless;
            const bool truth = bruteClears(b, rules, hopeless);
            SolveResult r = solve(b.cells(), b.rows(), b.cols(), 1'000'000, &rules);
            ASSERT_NE(r.answer, SolveAnswer::Unknown);
            ASSERT_EQ(r.answer == SolveAnswer::Clear, truth)
                << movementName(m) << " trial " << trial << "\n"
                << draw(b);
            (truth ? clear : stuck)++;
            if (truth) {
                EXPECT_TRUE(tapsClear(b, rules, r.order)) << movementName(m);
            }
        }
        // Both answers occur, so the comparison means something.
        EXPECT_GT(clear, 5) << movementName(m);
        EXPECT_GT(stuck, 5) << movementName(m);
    }
}

TEST(Movement, ClearableDealsAreClearedByTheSolversOrder) {
    eng::Random rnd;
    rnd.seed(31);
    for (Movement m : kMovements) {
        const Rules& rules = movementRules(m);
        for (int kinds : {journeyLevel(1).kinds, journeyLevel(30).kinds}) {
            ClearableDeal d = dealClearable(5, 8, kinds, rnd, &rules);
            ASSERT_TRUE(d.clears) << movementName(m) << " " << kinds << " kinds";
            Board b(Shape{8, 5});
            for (int n = 0; n < b.places(); ++n)
                b.set(n, d.deal.icons[size_t(n)], d.deal.icons[size_t(n)] != 0);
            SolveResult r = solve(b.cells(), b.rows(), b.cols(), kClearableBudget, &rules);
            ASSERT_EQ(r.answer, SolveAnswer::Clear) << movementName(m);
            EXPECT_TRUE(tapsClear(b, rules, r.order)) << movementName(m) << "\n" << draw(b);
        }
    }
}

TEST(Journey, PlanTeachesThenMixes) {
    struct Row {
        int level;
        Movement movement;
        int kinds;
    };
    const Row table[] = {
        {-3, Movement::None, 9},
        {0, Movement::None, 9},
        {1, Movement::None, 9},
        {2, Movement::None, 9},
        {3, Movement::Down, 10},
        {4, Movement::Down, 10},
        {5, Movement::Up, 11},
        {7, Movement::Left, 12},
        {9, Movement::Right, 13},
        {10, Movement::Right, 13},
        {11, Movement::In, 14},
        {13, Movement::Out, 15},
        {15, Movement::RowsIn, 16},
        {17, Movement::RowsOut, 17},
        {18, Movement::RowsOut, 17},
        {19, Movement::Down, 18},
        {20, Movement::In, 18},
        {22, Movement::RowsOut, 19},
        {23, Movement::Up, 20},
        {26, Movement::RowsIn, 20},
        {27, Movement::Down, 20},
        {30, Movement::RowsOut, 20},
        {INT_MAX, journeyLevel(INT_MAX).movement, 20},
    };
    for (const Row& r : table)
        EXPECT_EQ(journeyLevel(r.level), (JourneyLevel{r.movement, r.kinds})) << r.level;
    // From the mix on no level repeats the one before, and every movement but none comes.
    std::set<Movement> mixed;
    for (int n = kJourneyMixFrom; n < kJourneyMixFrom + 40; ++n) {
        EXPECT_NE(journeyLevel(n).movement, journeyLevel(n - 1).movement) << n;
        mixed.insert(journeyLevel(n).movement);
    }
    EXPECT_EQ(mixed.size(), std::size(kMovements) - 1);
    EXPECT_FALSE(mixed.contains(Movement::None));
}

TEST(Journey, ClockScalesWithTheBoardAndTheSlides) {
    // A still level on the classic board keeps the classic clock.
    EXPECT_FLOAT_EQ(journeyTime(1, kClassicShape), levelTime(1));
    EXPECT_FLOAT_EQ(journeyTime(3, kClassicShape), levelTime(3) + 35 * kSlideSeconds);
    EXPECT_FLOAT_EQ(journeyTime(2, Shape{18, 10}), levelTime(2) * 90 / 35);
    EXPECT_FLOAT_EQ(journeyTime(60, Shape{8, 5}), levelTime(60) * 20 / 35 + 20 * kSlideSeconds);
}

Board fromDeal(Shape shape, const Deal& d) {
    Board b(shape);
    for (int n = 0; n < b.places(); ++n)
        b.set(n, d.icons[size_t(n)], d.icons[size_t(n)] != 0);
    return b;
}

// The large boards: the classic solver's key holds every tile (180 on 18 x 10), and the
// whole-board search runs there too.
TEST(LargeBoards, ClearableDealsPlayUnderEveryRule) {
    eng::Random rnd;
    rnd.seed(32);
    for (Shape shape : {Shape{14, 8}, Shape{18, 10}})
        for (Movement m : {Movement::None, Movement::Down, Movement::RowsOut}) {
            const Rules& rules = movementRules(m);
            const int kinds = journeyLevel(30).kinds;
            ClearableDeal d = dealClearable(shape.rows, shape.cols, kinds, rnd, &rules);
            ASSERT_TRUE(d.clears) << shape.cols << " x " << shape.rows << " " << movementName(m);
            const Board b = fromDeal(shape, d.deal);
            SolveResult r = solve(b.cells(), b.rows(), b.cols(), kClearableBudget, &rules);
            ASSERT_EQ(r.answer, SolveAnswer::Clear);
            EXPECT_TRUE(tapsClear(b, rules, r.order))
                << shape.cols << " x " << shape.rows << " " << movementName(m);
        }
}

TEST(LargeBoards, CrossedPairsNeverClearOnAFullBoard) {
    // A full 18 x 10 board whose bottom-right square holds two kinds of their own crossed
    // (A B over B A): neither pair can ever join, whatever goes first.
    eng::Random rnd;
    rnd.seed(33);
    const Shape shape{18, 10};
    Board b(shape);
    const std::set<int> square = {b.place(8, 16), b.place(8, 17), b.place(9, 16), b.place(9, 17)};
    const int rest = shape.places() - 4;
    Deal d = dealPairs(rest / 2, rest, 18, rnd);
    for (int n = 0, k = 0; n < b.places(); ++n)
        if (!square.contains(n)) b.set(n, d.icons[size_t(k++)], true);
    b.set(b.place(8, 16), 30, true);
    b.set(b.place(8, 17), 31, true);
    b.set(b.place(9, 16), 31, true);
    b.set(b.place(9, 17), 30, true);
    // Proving it would take every order of the other 176 tiles: within a budget the
    // answer is "unknown", never "clear" (a key that lost a tile would end the search
    // with tiles still on the board).
    for (const Rules* rules : {&classicRules(), &movementRules(Movement::Down)}) {
        SolveResult r = solve(b.cells(), b.rows(), b.cols(), 2000, rules);
        EXPECT_NE(r.answer, SolveAnswer::Clear);
        EXPECT_TRUE(r.order.empty());
    }
}

TEST(LargeBoards, ABoardAboveTheKeyIsSearchedWhole) {
    // 20 x 14 places: beyond the fast solver's key; a few pairs on it still solve.
    Board b(Shape{20, 14});
    b.set(b.place(0, 0), 1, true);
    b.set(b.place(13, 19), 1, true);
    b.set(b.place(6, 6), 2, true);
    b.set(b.place(6, 7), 3, true);
    b.set(b.place(7, 6), 3, true);
    b.set(b.place(7, 7), 2, true);
    SolveResult stuck = solve(b.cells(), b.rows(), b.cols());
    EXPECT_EQ(stuck.answer, SolveAnswer::Stuck);
    b.take(b.place(6, 7));
    b.take(b.place(7, 6));
    SolveResult clear = solve(b.cells(), b.rows(), b.cols());
    ASSERT_EQ(clear.answer, SolveAnswer::Clear);
    EXPECT_TRUE(tapsClear(b, classicRules(), clear.order));
}

}  // namespace
}  // namespace model
