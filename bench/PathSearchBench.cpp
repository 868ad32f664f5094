// Costs of the board logic: one path search on the board shapes players meet, and the
// whole move check after a change, on its worst board and on fresh deals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/MoveScan.h"
#include "model/PathSearch.h"
#include "tests/support/PathPictures.h"

namespace {

using model::CellState;
using model::Grid;

// The playing field without its ring. freshDeal fills x_size * y_size cells with pairs, so the
// product must be even; with an odd one it would read one icon past its list.
constexpr int x_size = 10;
constexpr int y_size = 7;

struct PaddedCase {
    const char* name;
    const testing_support::PathPicture& rows;
};

// The boards of the path search's tests, under the names their results have always had.
const PaddedCase kCases[] = {
    {"SideBySide", testing_support::kSideBySide},
    {"StraightRow", testing_support::kStraightRow},
    {"AcrossThenDown", testing_support::kAcrossThenDown},
    {"SameColumnFoundGoingDown", testing_support::kSameColumnFoundGoingDown},
    {"DetourAbove", testing_support::kDetourAbove},
    {"DetourBelow", testing_support::kDetourBelowWhenAboveTaken},
    {"DetourRight", testing_support::kDetourRight},
    {"DetourLeft", testing_support::kDetourLeftWhenRightTaken},
    {"AlongBottomRing", testing_support::kAlongBottomRing},
    {"NoPath", testing_support::kNoPathWhenAboveAndBelowTaken},
    {"ThreeTurnsRefused", testing_support::kStaircase},
};

void pathCase(benchmark::State& state, const PaddedCase* c) {
    Grid<int> m_pole(y_size + 2, x_size + 2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int r = 0; r < m_pole.rows(); ++r) {
        for (int col = 0; col < m_pole.cols(); ++col) {
            const char ch = c->rows[r][col];
            if (ch != '.') m_pole(r, col) = ch == '#' ? 2 : 1;
            if (ch == 'A') x1 = col, y1 = r;
            if (ch == 'B') x2 = col, y2 = r;
        }
    }
    std::vector<int> l_x, l_y;
    l_x.reserve(model::pathCapacity(m_pole));
    l_y.reserve(model::pathCapacity(m_pole));
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::findPath(m_pole, x1, y1, x2, y2, l_x, l_y));
        benchmark::ClobberMemory();
    }
}

// Initialising this constant registers the cases before main starts running benchmarks. The
// pointer to c stays valid because kCases has static storage.
const bool kCasesRegistered = [] {
    for (const PaddedCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("PathSearch/") + c.name).c_str(), pathCase, &c);
    return true;
}();

// One board in the two forms that scanMoves takes. They must agree: cell n is row n / x_size and
// column n % x_size, each shifted by one for the ring, so cell 23 is m_pole(3, 4).
struct Deal {
    std::vector<CellState> cells;
    Grid<int> m_pole{y_size + 2, x_size + 2};
};

// A full board of 35 pairs, each pair of a kind drawn uniformly (the game weights them).
Deal freshDeal(std::mt19937& rng, int kinds) {
    std::vector<int> icons;
    std::uniform_int_distribution<int> kind(1, kinds);
    for (int p = 0; p < x_size * y_size / 2; ++p)
        icons.insert(icons.end(), 2, kind(rng));
    std::shuffle(icons.begin(), icons.end(), rng);
    Deal d;
    for (int n = 0; n < x_size * y_size; ++n) {
        d.cells.push_back({icons[n], true});
        d.m_pole(n / x_size + 1, n % x_size + 1) = icons[n];
    }
    return d;
}

void freshDealPairs(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<Deal> deals;
    struct Probe {
        int deal, a, b;
    };
    std::vector<Probe> probes;
    for (int n = 0; n < 64; ++n) {
        deals.push_back(freshDeal(rng, n % 2 ? 20 : 9));
        const std::vector<CellState>& cells = deals.back().cells;
        for (int a = 0; a < x_size * y_size; ++a) {
            for (int b = 0; b < x_size * y_size; ++b) {
                if (a != b && cells[a].icon == cells[b].icon) probes.push_back({n, a, b});
            }
        }
    }
    std::shuffle(probes.begin(), probes.end(), rng);
    std::vector<int> l_x, l_y;
    l_x.reserve(model::pathCapacity(deals[0].m_pole));
    l_y.reserve(model::pathCapacity(deals[0].m_pole));
    size_t k = 0;
    int64_t joined = 0;
    for (auto _ : state) {
        const Probe& p = probes[k];
        k = k + 1 == probes.size() ? 0 : k + 1;
        joined += model::findPath(deals[p.deal].m_pole, p.a % x_size + 1, p.a / x_size + 1,
                                  p.b % x_size + 1, p.b / x_size + 1, l_x, l_y);
    }
    state.counters["joinable"] =
        benchmark::Counter(static_cast<double>(joined) /
                           static_cast<double>(std::max<int64_t>(1, state.iterations())));
}
BENCHMARK(freshDealPairs)->Name("PathSearch/FreshDealPairs");

// The slowest check: a full board with as many equal pairs as possible and none
// joinable. The inside is a checkerboard of icons 1 and 2 (diagonal neighbours are
// walled in); the edge cells continue it once per side, since two equal icons on one
// side meet through the ring, and icons 3..8 also appear once per side, as two edge
// cells on different sides cannot meet without a third turn. Each corner has its own
// icon. All icons stay within 1..20.
Deal stuckBoard() {
    Grid<int> icon(y_size, x_size);
    for (int i = 1; i < y_size - 1; ++i)
        for (int j = 1; j < x_size - 1; ++j)
            icon(i, j) = (i + j) % 2 == 0 ? 1 : 2;
    // Rows 0 and 6 have the same parity, so one list serves both: at column 1 the sums 1 and 7 are
    // odd, which calls for icon 2 as on the inside.
    const int top[] = {2, 1, 3, 4, 5, 6, 7, 8};  // columns 1..8, parity kept for 1 and 2
    for (int j = 1; j < x_size - 1; ++j) {
        icon(0, j) = top[j - 1];
        icon(y_size - 1, j) = top[j - 1];
    }
    // Columns 0 and 9 differ in parity, so 1 and 2 swap places: row 1 sums to 1 on the left, hence
    // icon 2, and to 10 on the right, hence icon 1.
    const int left[] = {2, 1, 3, 4, 5};   // rows 1..5
    const int right[] = {1, 2, 3, 4, 5};  // rows 1..5
    for (int i = 1; i < y_size - 1; ++i) {
        icon(i, 0) = left[i - 1];
        icon(i, x_size - 1) = right[i - 1];
    }
    // A corner lies on two sides at once, so an icon used elsewhere could meet its equal along
    // either of them.
    icon(0, 0) = 9;
    icon(0, x_size - 1) = 10;
    icon(y_size - 1, 0) = 11;
    icon(y_size - 1, x_size - 1) = 12;
    Deal d;
    for (int i = 0; i < y_size; ++i) {
        for (int j = 0; j < x_size; ++j) {
            d.cells.push_back({icon(i, j), true});
            d.m_pole(i + 1, j + 1) = icon(i, j);
        }
    }
    return d;
}

void scanStuck(benchmark::State& state) {
    const Deal d = stuckBoard();
    std::vector<int> l_x, l_y;
    l_x.reserve(model::pathCapacity(d.m_pole));
    l_y.reserve(model::pathCapacity(d.m_pole));
    model::MoveScanResult scan;
    for (auto _ : state) {
        scan = model::scanMoves(d.cells, d.m_pole, l_x, l_y);
        benchmark::DoNotOptimize(scan);
    }
    if (scan.turn_on) state.SkipWithError("the stuck board has a move");
    state.counters["probes"] = scan.count;
}
BENCHMARK(scanStuck)->Name("MoveScan/StuckFullBoard");

void scanFreshDeals(benchmark::State& state) {
    std::mt19937 rng(11);
    std::vector<Deal> deals;
    for (int n = 0; n < 256; ++n)
        deals.push_back(freshDeal(rng, static_cast<int>(state.range(0))));
    std::vector<int> l_x, l_y;
    l_x.reserve(model::pathCapacity(deals[0].m_pole));
    l_y.reserve(model::pathCapacity(deals[0].m_pole));
    size_t k = 0;
    int64_t probes = 0;
    for (auto _ : state) {
        const model::MoveScanResult scan =
            model::scanMoves(deals[k].cells, deals[k].m_pole, l_x, l_y);
        probes += scan.count;
        k = (k + 1) % deals.size();
    }
    state.counters["probes"] =
        benchmark::Counter(static_cast<double>(probes) /
                           static_cast<double>(std::max<int64_t>(1, state.iterations())));
}
BENCHMARK(scanFreshDeals)->Name("MoveScan/FreshDeal")->ArgName("kinds")->Arg(9)->Arg(20);

}  // namespace
