#include "board/MoveScan.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "board/PathSearch.h"

namespace board {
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

}  // namespace
}  // namespace board
