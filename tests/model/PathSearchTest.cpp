/*
 * Checks the two-turn path search on a padded board in two ways: hand-drawn pictures pin the exact
 * path chosen, and random boards compare the yes-or-no answer with an independent search. Pictures
 * are parsed into a grid plus two end cells, findPath fills separate column and row lists, and
 * these are zipped back into (row, column) places for comparison. The caller's lists are reused
 * between searches, so tests also check that stale entries vanish and that reserved storage is
 * never outgrown.
 */
#include "model/PathSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PathPictures.h"

namespace model {
namespace {

using namespace testing_support;

// Seven by ten playable cells plus a one-cell ring on each side, giving 9 by 12. Playable rows run
// 1 to 7 and columns 1 to 10.
constexpr int kRows = 7 + 2;
constexpr int kCols = 10 + 2;

using Place = std::pair<int, int>;  // padded (row, column)
using Picture = std::array<const char*, kRows>;

// A padded board drawn row by row, ring included: '.' empty, '#' taken, 'A' the first
// cell, 'B' the target.
struct Board {
    Grid<int> m_pole{kRows, kCols};
    Place first{-1, -1};
    Place target{-1, -1};
};

Board parse(const Picture& picture) {
    Board b;
    for (int r = 0; r < kRows; ++r) {
        const std::string row = picture[r];
        EXPECT_EQ(row.size(), static_cast<size_t>(kCols)) << "row " << r;
        for (int c = 0; c < kCols && c < static_cast<int>(row.size()); ++c) {
            const char ch = row[c];
            if (ch == '.') continue;
            // Both end cells are stored as taken, just like walls, so a search must recognise its
            // target before testing whether a cell is empty. Dots are skipped above and rely on a
            // new grid starting at 0.
            b.m_pole(r, c) = ch == '#' ? 2 : 1;
            if (ch == 'A') b.first = {r, c};
            if (ch == 'B') b.target = {r, c};
        }
    }
    return b;
}

// Swaps the order: the search reports x (column) and y (row) lists, while places are (row,
// column). Lists of unequal length fail the expectation, but the loop stops at the shorter one and
// so stays in range.
std::vector<Place> places(const std::vector<int>& l_x, const std::vector<int>& l_y) {
    EXPECT_EQ(l_x.size(), l_y.size());
    std::vector<Place> out;
    for (size_t k = 0; k < l_x.size() && k < l_y.size(); ++k)
        out.push_back({l_y[k], l_x[k]});
    return out;
}

// Fewest turns over (place, heading) states: knows nothing of the game's search order.
bool referenceJoinable(const Grid<int>& g, Place a, Place b, int maxTurns) {
    constexpr int dy[4] = {-1, 1, 0, 0};
    constexpr int dx[4] = {0, 0, 1, -1};
    struct State {
        int r, c, h, turns;
    };
    std::vector<int> best(static_cast<size_t>(g.rows() * g.cols() * 4), INT_MAX);
    // One slot per cell and heading. On a 12-column grid, cell (4, 3) with heading 2 lands at (4 *
    // 12 + 3) * 4 + 2 = 206.
    auto at = [&](int r, int c, int h) -> int& { return best[(r * g.cols() + c) * 4 + h]; };
    std::deque<State> queue;
    // All four headings start at zero turns, because choosing the first direction is not a turn.
    for (int h = 0; h < 4; ++h) {
        at(a.first, a.second, h) = 0;
        queue.push_back({a.first, a.second, h, 0});
    }
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        // A state can be queued again after a cheaper way to it was found; the older, dearer entry
        // is dropped here.
        if (s.turns > at(s.r, s.c, s.h)) continue;
        const int nr = s.r + dy[s.h];
        const int nc = s.c + dx[s.h];
        if (g.contains(nr, nc)) {
            // Tested before emptiness because the target cell is itself taken. No state above
            // maxTurns is ever queued, so reaching the target is enough to answer true.
            if (Place{nr, nc} == b) return true;
            if (g(nr, nc) == 0 && at(nr, nc, s.h) > s.turns) {
                at(nr, nc, s.h) = s.turns;
                // Going straight costs nothing, so it joins the front, while a turn costs one and
                // joins the back. This keeps the queue ordered by turns without a priority queue.
                queue.push_front({nr, nc, s.h, s.turns});
            }
        }
        for (int h = 0; h < 4; ++h) {
            // True only when one heading is vertical and the other horizontal, which rules out
            // keeping the heading and reversing on the spot.
            const bool quarterTurn = (dy[h] == 0) != (dy[s.h] == 0);
            if (quarterTurn && s.turns < maxTurns && at(s.r, s.c, h) > s.turns + 1) {
                at(s.r, s.c, h) = s.turns + 1;
                queue.push_back({s.r, s.c, h, s.turns + 1});
            }
        }
    }
    return false;
}

struct PathCase {
    const char* name;
    Picture board;
    std::vector<Place> path;  // empty: no path
};

// clang-format off
const PathCase kPathCases[] = {
    {"SideBySide", kSideBySide,
     {{4, 4}, {4, 5}}},
    {"StraightRow", kStraightRow,
     {{4, 4}, {4, 5}, {4, 6}, {4, 7}}},
    {"StraightRowOtherOrder", kStraightRowOtherOrder,
     {{4, 7}, {4, 6}, {4, 5}, {4, 4}}},
    {"AcrossThenDown", kAcrossThenDown,
     {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 7}, {6, 7}}},
    {"SameColumnFoundGoingDown", kSameColumnFoundGoingDown,
     {{4, 4}, {5, 4}, {6, 4}}},
    {"DetourAbove", kDetourAbove,
     {{4, 3}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {4, 7}}},
    {"DetourBelowWhenAboveTaken", kDetourBelowWhenAboveTaken,
     {{4, 3}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {4, 7}}},
    {"DetourRight", kDetourRight,
     {{3, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {6, 4}}},
    {"DetourLeftWhenRightTaken", kDetourLeftWhenRightTaken,
     {{3, 4}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {6, 4}}},
    {"AlongBottomRing", kAlongBottomRing,
     {{7, 1}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5},
      {8, 6}, {8, 7}, {8, 8}, {8, 9}, {8, 10}, {7, 10}}},
    {"NoPathWhenAboveAndBelowTaken", kNoPathWhenAboveAndBelowTaken,
     {}},
    {"ThreeTurnsRefused",
     kStaircase,
     {}},
};
// clang-format on

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class DescribedPaths : public testing::TestWithParam<PathCase> {};

TEST_P(DescribedPaths, FindsExactlyThisPath) {
    const PathCase& c = GetParam();
    const Board b = parse(c.board);
    // Left-overs from an earlier search must not leak into the result.
    std::vector<int> l_x{99, 98};
    // The lengths differ on purpose: if either list kept its old entries, the length or path
    // comparison would fail.
    std::vector<int> l_y{97};
    const bool found = findPath(b.m_pole, b.first.second, b.first.first, b.target.second,
                                b.target.first, l_x, l_y);
    EXPECT_EQ(found, !c.path.empty());
    if (found) {
        // Order counts as well as shape: the path must run from the first cell to the target, both
        // included.
        EXPECT_EQ(places(l_x, l_y), c.path);
    }
}

INSTANTIATE_TEST_SUITE_P(Board, DescribedPaths, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             // Becomes part of the test's name, so each case name must be unique
                             // and made of characters GoogleTest accepts.
                             return std::string(info.param.name);
                         });

TEST(PathSearch, StaircaseReallyNeedsThreeTurns) {
    // Keeps the refused-case fixture honest: a path exists, just not with two turns.
    const Board b = parse(kStaircase);
    EXPECT_TRUE(referenceJoinable(b.m_pole, b.first, b.target, 3));
    EXPECT_FALSE(referenceJoinable(b.m_pole, b.first, b.target, 2));
}

TEST(PathSearch, ReservedRoomHoldsTheLongestPath) {
    // Every shorter way is walled off: right to the ring, down it, and all the way back.
    const Board b = parse({
        "............",  //
        ".A..........",  //
        ".##########.",  //
        "............",  //
        "............",  //
        "............",  //
        "............",  //
        ".B..........",  //
        "............",  //
    });
    std::vector<int> l_x, l_y;
    l_x.reserve(pathCapacity(b.m_pole));
    l_y.reserve(pathCapacity(b.m_pole));
    const int* xData = l_x.data();
    const int* yData = l_y.data();
    // Arguments go column before row, so this joins row 1 to row 7 in column 1. The expected 27
    // places are 11 along row 1 to column 11, 6 down and 10 back. The left ring column is open too
    // and would need only 9, so the count also depends on right being tried before left.
    ASSERT_TRUE(findPath(b.m_pole, 1, 1, 1, 7, l_x, l_y));
    EXPECT_EQ(l_x.size(), 27u);
    // An unchanged data pointer shows that the list never reallocated; growing past the reserved
    // room would have moved it.
    EXPECT_EQ(l_x.data(), xData);
    EXPECT_EQ(l_y.data(), yData);
}

struct DelCase {
    std::vector<int> list;
    int coun;
    std::vector<int> left;
};

// Zero and negative counts leave the list alone, and a count beyond its length empties it.
TEST(PathSearch, LDelRemovesFromTheEnd) {
    const DelCase cases[] = {
        {{1, 2, 3}, 2, {1}},        {{1, 2, 3}, 3, {}}, {{1, 2, 3}, 0, {1, 2, 3}},
        {{1, 2, 3}, -2, {1, 2, 3}}, {{1, 2}, 5, {}},
    };
    // Copied by value because L_DEL changes the list in place and the table is const.
    for (DelCase c : cases) {
        SCOPED_TRACE(c.coun);
        L_DEL(c.list, c.coun);
        EXPECT_EQ(c.list, c.left);
    }
}

// Compares neighbouring legs by whether they stay in one row. For (4,3), (3,3), (3,4) the first
// leg changes row and the second does not, so one turn is counted. A reversal along the same line
// would not be.
int turnsOf(const std::vector<Place>& path) {
    int turns = 0;
    for (size_t k = 2; k < path.size(); ++k) {
        const bool before = path[k - 1].first == path[k - 2].first;
        const bool after = path[k].first == path[k - 1].first;
        if (before != after) ++turns;
    }
    return turns;
}

// A path with two turns between playable cells cannot use a corner: turning onto the ring, turning
// at the corner and turning back inwards makes three.
bool isRingCorner(Place p) {
    return (p.first == 0 || p.first == kRows - 1) && (p.second == 0 || p.second == kCols - 1);
}

// Random fill densities from empty to full, so both easy and cramped boards occur.
TEST(PathSearch, RandomBoardsAgreeWithReferenceAndYieldValidPaths) {
    // The fixed seed repeats the same boards on every run with a given standard library.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> row(1, kRows - 2), col(1, kCols - 2);
    std::vector<int> l_x, l_y;
    Grid<int> probe(kRows, kCols);
    l_x.reserve(pathCapacity(probe));
    l_y.reserve(pathCapacity(probe));
    const int* xData = l_x.data();
    const int* yData = l_y.data();
    int joined = 0;
    int refused = 0;
    constexpr int kBoards = 4000;
    for (int n = 0; n < kBoards; ++n) {
        Grid<int> g(kRows, kCols);
        const double density = unit(rng);
        for (int r = 1; r < kRows - 1; ++r)
            for (int c = 1; c < kCols - 1; ++c)
                g(r, c) = unit(rng) < density ? 3 : 0;
        for (int pair = 0; pair < 5; ++pair) {
            const Place a{row(rng), col(rng)};
            Place b{row(rng), col(rng)};
            // The two draws may hit the same cell, which is no pair, so the total stays at or
            // below 4000 * 5 = 20000 searches.
            if (a == b) continue;
            // Ends stay on the board for later pairs, so each board fills up slightly as its five
            // pairs go by.
            g(a.first, a.second) = 1;
            g(b.first, b.second) = 1;
            const bool found = findPath(g, a.second, a.first, b.second, b.first, l_x, l_y);
            const bool expected = referenceJoinable(g, a, b, 2);
            ASSERT_EQ(found, expected) << "board " << n << " pair " << pair;
            if (!found) {
                ++refused;
                continue;
            }
            ++joined;
            const std::vector<Place> path = places(l_x, l_y);
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path.front(), a);
            EXPECT_EQ(path.back(), b);
            for (size_t k = 1; k < path.size(); ++k) {
                const int step = std::abs(path[k].first - path[k - 1].first) +
                                 std::abs(path[k].second - path[k - 1].second);
                ASSERT_EQ(step, 1) << "entry " << k;
            }
            // Skips the first and last entries, since the end cells are taken and would fail the
            // emptiness check.
            for (size_t k = 1; k + 1 < path.size(); ++k) {
                ASSERT_TRUE(g.contains(path[k].first, path[k].second));
                EXPECT_EQ(g(path[k].first, path[k].second), 0) << "entry " << k;
                EXPECT_FALSE(isRingCorner(path[k])) << "entry " << k;
            }
            EXPECT_LE(turnsOf(path), 2);
        }
    }
    // Both outcomes must be common for the agreement to mean anything.
    EXPECT_GT(joined, kBoards) << joined;
    EXPECT_GT(refused, kBoards) << refused;
    // The reserved room was always enough.
    EXPECT_EQ(l_x.data(), xData);
    EXPECT_EQ(l_y.data(), yData);
}

}  // namespace
}  // namespace model
