// The exact solver on random deals of level 60 (20 kinds): the time of one solve, and
// its median and 99th percentile over a fixed table of deals; and a deal that clears.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/ClearableDeal.h"
#include "model/Deal.h"
#include "model/LevelRules.h"
#include "model/Solver.h"

namespace {

// Also the fixed iteration count of BM_SolveDeal, so one run solves each deal of the table once.
constexpr int kDeals = 2000;

// Builds the same boards on every run, since the generator starts from a fixed seed; times from
// two builds can then be compared deal by deal.
std::vector<std::vector<model::CellState>> deals() {
    std::vector<std::vector<model::CellState>> out;
    eng::Random rnd;
    rnd.seed(60);
    const int cells = model::kRows * model::kColumns;
    for (int n = 0; n < kDeals; ++n) {
        model::Deal d = model::dealPairs(cells / 2, cells, model::iconKinds(60), rnd);
        std::vector<model::CellState> b;
        // Icon 0 is an empty place, so its flag is false and the solver gets it as a cell that is
        // not on the board.
        for (int icon : d.icons)
            b.push_back({icon, icon != 0});
        out.push_back(std::move(b));
    }
    return out;
}

void BM_SolveDeal(benchmark::State& state) {
    // Dealt before the loop, which keeps the cost of dealing out of the measured time.
    const auto table = deals();
    std::vector<double> ms;
    ms.reserve(table.size());
    size_t n = 0, clear = 0, unknown = 0;
    for (auto _ : state) {
        const auto& b = table[n++ % table.size()];
        // Each solve is timed by hand as well, because the library's own figure is a mean and
        // percentiles need the single times.
        auto t0 = std::chrono::steady_clock::now();
        model::SolveResult r = model::solve(b, model::kRows, model::kColumns);
        auto t1 = std::chrono::steady_clock::now();
        // Keeps the compiler from dropping a solve whose result is otherwise hardly used.
        benchmark::DoNotOptimize(r.order.data());
        // Stops sampling after one pass over the table, so no deal weighs twice in the shares and
        // the reserved space is enough.
        if (ms.size() < table.size()) {
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            clear += r.answer == model::SolveAnswer::Clear;
            unknown += r.answer == model::SolveAnswer::Unknown;
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        // With 2000 samples the index is min(1999, 1980) = 1980, which leaves 19 slower solves
        // above it. The min keeps the index inside the vector for small counts.
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["max_ms"] = ms.back();
        state.counters["clear_share"] = double(clear) / double(ms.size());
        state.counters["unknown_share"] = double(unknown) / double(ms.size());
    }
}
BENCHMARK(BM_SolveDeal)->Unit(benchmark::kMicrosecond)->Iterations(kDeals);

// A deal of level 60 that the solver clears, redraws included.
void BM_ClearableDeal(benchmark::State& state) {
    eng::Random rnd;
    rnd.seed(61);
    int redraws = 0, n = 0;
    for (auto _ : state) {
        // The generator runs on between iterations, so each one gets a new deal; the redraws are
        // averaged over however many deals the library asked for.
        model::ClearableDeal d =
            model::dealClearable(model::kRows, model::kColumns, model::iconKinds(60), rnd);
        redraws += d.redraws;
        ++n;
        benchmark::DoNotOptimize(d.deal.icons.data());
    }
    state.counters["redraws_per_deal"] = double(redraws) / double(n);
}
BENCHMARK(BM_ClearableDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
