#include "model/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/Deal.h"
#include "model/PathSearch.h"

namespace model {
namespace {

// A position drawn as rows: '.' empty, a letter an icon (a = 1, b = 2...).
struct Position {
    int rows = 0, cols = 0;
    std::vector<CellState> cells;
};

Position parse(const std::vector<std::string>& picture) {
    Position p;
    p.rows = int(picture.size());
    p.cols = int(picture[0].size());
    for (const std::string& row : picture)
        for (char ch : row)
            p.cells.push_back(ch == '.' ? CellState{} : CellState{ch - 'a' + 1, true});
    return p;
}

Grid<int> padded(const Position& p) {
    Grid<int> g(p.rows + 2, p.cols + 2, 0);
    for (int n = 0; n < p.rows * p.cols; ++n)
        if (p.cells[size_t(n)].active) g(n / p.cols + 1, n % p.cols + 1) = p.cells[size_t(n)].icon;
    return g;
}

bool joinable(const Position& p, int a, int b) {
    std::vector<int> lx, ly;
    return findPath(padded(p), a % p.cols + 1, a / p.cols + 1, b % p.cols + 1, b / p.cols + 1, lx,
                    ly);
}

// Plays the order as taps would: each pair equal, on the board and joinable at its turn;
// the board must end empty.
::testing::AssertionResult clears(Position p, const std::vector<SolvedPair>& order) {
    for (size_t k = 0; k < order.size(); ++k) {
        const auto [a, b] = order[k];
        const CellState &ca = p.cells[size_t(a)], &cb = p.cells[size_t(b)];
        if (a == b || !ca.active || !cb.active || ca.icon != cb.icon || !joinable(p, a, b))
            return ::testing::AssertionFailure() << "pair " << k << " cannot be taken";
        p.cells[size_t(a)].active = p.cells[size_t(b)].active = false;
    }
    for (const CellState& c : p.cells)
        if (c.active) return ::testing::AssertionFailure() << "tiles are left";
    return ::testing::AssertionSuccess();
}

// Every order of removal, one by one, until one clears the board.
bool bruteForceClears(Position& p) {
    bool any = false;
    const int n = p.rows * p.cols;
    for (int a = 0; a < n; ++a) {
        if (!p.cells[size_t(a)].active) continue;
        any = true;
        for (int b = a + 1; b < n; ++b) {
            if (!p.cells[size_t(b)].active || p.cells[size_t(b)].icon != p.cells[size_t(a)].icon ||
                !joinable(p, a, b))
                continue;
            p.cells[size_t(a)].active = p.cells[size_t(b)].active = false;
            const bool done = bruteForceClears(p);
            p.cells[size_t(a)].active = p.cells[size_t(b)].active = true;
            if (done) return true;
        }
    }
    return !any;
}

struct HandCase {
    const char* name;
    std::vector<std::string> picture;
    SolveAnswer expected;
};

// clang-format off
const HandCase kHandCases[] = {
    // Three pairs can be taken first; only the c pair leaves a board that clears.
    {"OnlyOneFirstRemovalClears", {
        "adb.",
        "badc",
        "dc.d"}, SolveAnswer::Clear},
    // The c tiles all go, then the a and b tiles cross: each pair needs a third turn.
    {"JoinablePairsButNoOrder", {
        "cccc",
        "cbac",
        "cabc"}, SolveAnswer::Stuck},
    {"OddKindNeverClears", {"aaa."}, SolveAnswer::Stuck},
    {"EmptyBoardIsClear", {"....", "...."}, SolveAnswer::Clear},
    // A full board: the inside a checkerboard, each kind of the edge once per side,
    // so only the two c tiles and the two d tiles can be joined; what they open joins
    // nothing more.
    {"FullBoardWithOnlyTwoPaths", {
        "ccefghijkl",
        "mababababq",
        "nbabababap",
        "oababababo",
        "pbabababan",
        "qababababm",
        "lkjihgfedd"}, SolveAnswer::Stuck},
};
// clang-format on

TEST(Solver, HandMadePositions) {
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.name);
        Position p = parse(c.picture);
        SolveResult r = solve(p.cells, p.rows, p.cols);
        EXPECT_EQ(r.answer, c.expected);
        if (r.answer == SolveAnswer::Clear) {
            EXPECT_TRUE(clears(p, r.order));
        }
        if (p.rows * p.cols <= 12) {
            EXPECT_EQ(bruteForceClears(p), c.expected == SolveAnswer::Clear);
        }
    }
}

TEST(Solver, AgreesWithBruteForceOnSmallBoards) {
    std::mt19937 rng(2024);
    const int shapes[][2] = {{3, 4}, {4, 4}, {3, 5}, {4, 4}};
    int cleared = 0, stuck = 0;
    for (int n = 0; n < 1600; ++n) {
        const auto [rows, cols] = shapes[n % 4];
        Position p{rows, cols, std::vector<CellState>(size_t(rows * cols))};
        std::vector<int> order(size_t(rows * cols));
        for (int k = 0; k < rows * cols; ++k)
            order[size_t(k)] = k;
        std::shuffle(order.begin(), order.end(), rng);
        const int kinds = 3 + int(rng() % 6);
        // Full or nearly full boards: with room to spare, nearly every position clears.
        const int pairs = rows * cols / 2 - int(rng() % 2);
        for (int k = 0; k < pairs; ++k) {
            const int icon = 1 + int(rng() % unsigned(kinds));
            p.cells[size_t(order[size_t(2 * k)])] = {icon, true};
            p.cells[size_t(order[size_t(2 * k + 1)])] = {icon, true};
        }
        SolveResult r = solve(p.cells, rows, cols);
        ASSERT_NE(r.answer, SolveAnswer::Unknown) << "position " << n;
        const bool brute = bruteForceClears(p);
        ASSERT_EQ(r.answer == SolveAnswer::Clear, brute) << "position " << n;
        if (brute) {
            ASSERT_TRUE(clears(p, r.order)) << "position " << n;
        }
        (brute ? cleared : stuck)++;
    }
    // The table holds both answers, so neither side of the comparison goes untested.
    EXPECT_GT(cleared, 20);
    EXPECT_GT(stuck, 10);
}

TEST(Solver, FullDealsClearInAnOrderThatPlays) {
    eng::Random rnd;
    rnd.seed(99);
    for (int n = 0; n < 30; ++n) {
        Deal d = dealPairs(35, 70, iconKinds(60), rnd);
        Position p{7, 10, {}};
        for (int icon : d.icons)
            p.cells.push_back({icon, icon != 0});
        SolveResult r = solve(p.cells, 7, 10);
        if (r.answer == SolveAnswer::Clear) {
            EXPECT_TRUE(clears(p, r.order)) << "deal " << n;
        }
    }
}

TEST(Solver, SpentBudgetSaysUnknownNeverStuck) {
    // Stuck, but it takes more than one position to show it.
    Position p = parse({"cccc", "cbac", "cabc"});
    SolveResult r = solve(p.cells, p.rows, p.cols, 1);
    EXPECT_EQ(r.answer, SolveAnswer::Unknown);
    EXPECT_TRUE(r.order.empty());
}

TEST(Solver, SlicesGiveTheSameAnswerAsOneRun) {
    eng::Random rnd;
    rnd.seed(5);
    for (int n = 0; n < 20; ++n) {
        Deal d = dealPairs(35, 70, 20, rnd);
        std::vector<CellState> cells;
        for (int icon : d.icons)
            cells.push_back({icon, icon != 0});
        SolveResult whole = solve(cells, 7, 10);
        Solver sliced(cells, 7, 10);
        while (!sliced.run(3))
            ;
        EXPECT_EQ(sliced.result().answer, whole.answer);
        EXPECT_EQ(sliced.result().nodes, whole.nodes);
    }
}

}  // namespace
}  // namespace model
