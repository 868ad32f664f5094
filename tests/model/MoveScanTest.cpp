#include "model/MoveScan.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/PathSearch.h"

namespace model {
namespace {

constexpr int x_size = 10;
constexpr int y_size = 7;

using Picture = std::array<const char*, y_size>;

// The board without its ring: '.' an empty cell, a letter an icon (a = 1, b = 2...);
// lower case is on the board, upper case a removed cell that still keeps its icon.
struct Board {
    std::vector<CellState> cells;
    Grid<int> m_pole{y_size + 2, x_size + 2};
};

Board parse(const Picture& picture) {
    Board b;
    for (int i = 0; i < y_size; ++i) {
        const std::string row = picture[i];
        EXPECT_EQ(row.size(), static_cast<size_t>(x_size)) << "row " << i;
        for (int j = 0; j < x_size; ++j) {
            const char ch = j < static_cast<int>(row.size()) ? row[j] : '.';
            CellState cell;
            if (ch >= 'a' && ch <= 'z') cell = {ch - 'a' + 1, true};
            if (ch >= 'A' && ch <= 'Z') cell = {ch - 'A' + 1, false};
            b.cells.push_back(cell);
            if (cell.active) b.m_pole(i + 1, j + 1) = cell.icon;
        }
    }
    return b;
}

constexpr int at(int i, int j) {
    return i * x_size + j;
}

struct ScanCase {
    const char* name;
    Picture board;
    MoveScanResult expected;
};

// clang-format off
const ScanCase kScanCases[] = {
    {"NoActiveCell",
     {"AA........",
      "..........",
      "..........",
      "..........",
      "....CC....",
      "..........",
      ".........."},
     {0, false, -1, -1}},
    // Removed cells keep their icons but are never paired, as first or second cell.
    {"RemovedCellsNeverPair",
     {"A....a....",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "...A......"},
     {0, false, -1, -1}},
    {"NoSharedIcon",
     {"a.........",
      "....b.....",
      "..........",
      ".......c..",
      "..........",
      "d.........",
      "........e."},
     {0, false, -1, -1}},
    // Column-major order would take the row 5 pair.
    {"FirstPairInRowMajorOrder",
     {".......a.a",
      "..........",
      "..........",
      "..........",
      "..........",
      "bb........",
      ".........."},
     {1, true, at(0, 7), at(0, 9)}},
    // (4,5) is nearer to the first cell, but (1,9) comes first in row-major order.
    {"FirstPartnerInRowMajorOrder",
     {".z...a....",
      ".........a",
      "..........",
      "..........",
      ".....a....",
      "..........",
      ".........."},
     {1, true, at(0, 5), at(1, 9)}},
    // The walled-in partner is probed and counted, then the scan goes on.
    {"SkipsAWalledInPartner",
     {"a.........",
      "..p.......",
      ".qar......",
      "..s.......",
      "..........",
      "..........",
      ".........a"},
     {2, true, at(0, 0), at(6, 9)}},
    // Each walled-in cell is probed against the other; the last probe stays.
    {"Stuck",
     {"..........",
      "..p.......",
      ".qar......",
      "..s...t...",
      ".....uav..",
      "......w...",
      ".........."},
     {2, false, at(4, 6), at(2, 2)}},
};
// clang-format on

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveScanCases : public testing::TestWithParam<ScanCase> {};

TEST_P(MoveScanCases, ProbesInScanOrder) {
    const ScanCase& c = GetParam();
    const Board b = parse(c.board);
    std::vector<int> l_x, l_y;
    const MoveScanResult scan = scanMoves(b.cells, b.m_pole, l_x, l_y);
    EXPECT_EQ(scan.count, c.expected.count);
    EXPECT_EQ(scan.turn_on, c.expected.turn_on);
    EXPECT_EQ(scan.PRO1, c.expected.PRO1);
    EXPECT_EQ(scan.PRO2, c.expected.PRO2);
}

INSTANTIATE_TEST_SUITE_P(Board, MoveScanCases, testing::ValuesIn(kScanCases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             return std::string(info.param.name);
                         });

// The scan as first written: every ordered pair of equal active cells probed with the
// full path search, the lists left by the last probe.
MoveScanResult probeEveryPair(const Board& b, std::vector<int>& l_x, std::vector<int>& l_y) {
    MoveScanResult scan;
    for (int a = 0; a < x_size * y_size && !scan.turn_on; ++a) {
        if (!b.cells[a].active) continue;
        for (int c = 0; c < x_size * y_size && !scan.turn_on; ++c) {
            if (c == a || !b.cells[c].active || b.cells[c].icon != b.cells[a].icon) continue;
            scan.PRO1 = a;
            scan.PRO2 = c;
            scan.turn_on = findPath(b.m_pole, a % x_size + 1, a / x_size + 1, c % x_size + 1,
                                    c / x_size + 1, l_x, l_y);
            ++scan.count;
        }
    }
    return scan;
}

// Boards from full to nearly empty, with few kinds (many pairs to probe) to many; a
// removed cell keeps its icon.
TEST(MoveScan, AnswersAsProbingEveryPairWithTheFullSearch) {
    std::mt19937 rng(2024);
    int joinable = 0, stuck = 0;
    for (int n = 0; n < 3000; ++n) {
        const int kinds = 2 + n % 69;
        Board b;
        for (int k = 0; k < x_size * y_size; ++k)
            b.cells.push_back({1 + static_cast<int>(rng() % kinds), true});
        if (n % 2) {
            // Mostly walled in: a checkerboard of two icons inside, edge icons mostly
            // unique, a few cells swapped.
            for (int k = 0; k < x_size * y_size; ++k) {
                const int i = k / x_size, j = k % x_size;
                const bool edge = i == 0 || j == 0 || i == y_size - 1 || j == x_size - 1;
                b.cells[k].icon = edge ? 3 + k : 1 + (i + j) % 2;
            }
            for (int swaps = static_cast<int>(rng() % 4); swaps > 0; --swaps)
                std::swap(b.cells[rng() % b.cells.size()].icon,
                          b.cells[rng() % b.cells.size()].icon);
        }
        const int removed = n % 2 ? static_cast<int>(rng() % 3)
                                  : static_cast<int>(rng() % (x_size * y_size + 1)) * (n % 3) / 2;
        for (int k = 0; k < removed; ++k)
            b.cells[rng() % b.cells.size()].active = false;
        for (int k = 0; k < x_size * y_size; ++k)
            if (b.cells[k].active) b.m_pole(k / x_size + 1, k % x_size + 1) = b.cells[k].icon;
        std::vector<int> l_x{7}, l_y{7}, want_x{7}, want_y{7};
        const MoveScanResult got = scanMoves(b.cells, b.m_pole, l_x, l_y);
        const MoveScanResult want = probeEveryPair(b, want_x, want_y);
        ASSERT_EQ(got.count, want.count) << "board " << n;
        ASSERT_EQ(got.turn_on, want.turn_on) << "board " << n;
        ASSERT_EQ(got.PRO1, want.PRO1) << "board " << n;
        ASSERT_EQ(got.PRO2, want.PRO2) << "board " << n;
        ASSERT_EQ(l_x, want_x) << "board " << n;
        ASSERT_EQ(l_y, want_y) << "board " << n;
        (want.turn_on ? joinable : stuck) += 1;
    }
    // Both answers were met often.
    EXPECT_GT(joinable, 300);
    EXPECT_GT(stuck, 300);
}

}  // namespace
}  // namespace model
