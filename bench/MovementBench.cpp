// The journey on the large boards: a clearable deal of level 30 (its movement and kinds),
// each deal timed for the median and the 99th percentile; and the move check on a stuck
// 18 x 10 board, by the classic rule and by a movement's rules.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/Board.h"
#include "model/ClearableDeal.h"
#include "model/Deal.h"
#include "model/Journey.h"
#include "model/MoveScan.h"
#include "model/Movement.h"
#include "model/PathSearch.h"

namespace {

void clearableDeals(benchmark::State& state, model::Shape shape, model::Movement movement,
                    int kinds) {
    const model::Rules& rules = model::movementRules(movement);
    eng::Random rnd;
    rnd.seed(uint64_t(kinds) * 1000 + uint64_t(shape.cols) * 10 + uint64_t(movement));
    std::vector<double> ms;
    int redraws = 0, unclear = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        model::ClearableDeal d = model::dealClearable(shape.rows, shape.cols, kinds, rnd, &rules);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(d.deal.icons.data());
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        redraws += d.redraws;
        unclear += !d.clears;
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
    state.counters["redraws_per_deal"] = double(redraws) / double(ms.size());
    state.counters["unclear_share"] = double(unclear) / double(ms.size());
}

void journeyDeal(benchmark::State& state, model::Shape shape, int level) {
    const model::JourneyLevel plan = model::journeyLevel(level);
    clearableDeals(state, shape, plan.movement, plan.kinds);
}

void BM_JourneyDeal30_14x8(benchmark::State& state) {
    journeyDeal(state, model::Shape{14, 8}, 30);
}
BENCHMARK(BM_JourneyDeal30_14x8)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_JourneyDeal30_18x10(benchmark::State& state) {
    journeyDeal(state, model::Shape{18, 10}, 30);
}
BENCHMARK(BM_JourneyDeal30_18x10)->Unit(benchmark::kMillisecond)->Iterations(100);

// Each movement (by its index) on 14 x 8 at the most kinds: which one the deal finds hardest.
void BM_ClearableDeal14x8ByMovement(benchmark::State& state) {
    clearableDeals(state, model::Shape{14, 8}, model::Movement(state.range(0)), model::kMostKinds);
}
BENCHMARK(BM_ClearableDeal14x8ByMovement)
    ->DenseRange(0, int(std::size(model::kMovements)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// A stuck 18 x 10 board reached by play: of games that take random joinable pairs until
// none is left, the one stuck with the most tiles (a full board is walled in and checks
// almost for free, so it would flatter the scan).
model::Board stuckBoard() {
    const model::Shape shape{18, 10};
    eng::Random rnd;
    rnd.seed(1810);
    model::Board best(shape);
    std::vector<int> lx, ly;
    for (int game = 0; game < 300; ++game) {
        model::Board b(shape);
        model::Deal d = model::dealPairs(shape.places() / 2, shape.places(), 20, rnd);
        for (int n = 0; n < b.places(); ++n)
            b.set(n, d.icons[size_t(n)], true);
        for (;;) {
            std::vector<std::pair<int, int>> moves;
            for (int a = 0; a < b.places(); ++a)
                for (int c = a + 1; c < b.places(); ++c)
                    if (b.at(a).active && b.at(c).active && b.at(a).icon == b.at(c).icon &&
                        model::pathExists(b.padded(), b.paddedCol(a), b.paddedRow(a),
                                          b.paddedCol(c), b.paddedRow(c)))
                        moves.push_back({a, c});
            if (moves.empty()) break;
            auto [a, c] = moves[size_t(rnd.range(0, int(moves.size())))];
            b.take(a);
            b.take(c);
        }
        if (b.left() > best.left()) best = b;
    }
    return best;
}

void moveCheck(benchmark::State& state, const model::Rules* rules) {
    static const model::Board b = stuckBoard();
    std::vector<int> lx, ly;
    lx.reserve(model::pathCapacity(b.padded()));
    ly.reserve(model::pathCapacity(b.padded()));
    model::MoveScanResult r;
    for (auto _ : state) {
        r = model::scanMoves(b.cells(), b.padded(), lx, ly, rules);
        benchmark::DoNotOptimize(r);
    }
    if (r.turn_on) state.SkipWithError("the board is not stuck");
    state.counters["tiles_left"] = b.left();
    state.counters["pairs_probed"] = r.count;
}

void BM_MoveCheckStuck18x10(benchmark::State& state) {
    moveCheck(state, nullptr);
}
BENCHMARK(BM_MoveCheckStuck18x10)->Unit(benchmark::kMicrosecond);

void BM_MoveCheckStuck18x10Down(benchmark::State& state) {
    moveCheck(state, &model::movementRules(model::Movement::Down));
}
BENCHMARK(BM_MoveCheckStuck18x10Down)->Unit(benchmark::kMicrosecond);

}  // namespace
