// Settings store costs per frame: saving a whole board (what the game does after a move)
// and reading it back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// The key names are built once, before the timed loops, so formatting them is not part of the
// measured cost.
struct BoardKeys {
    std::vector<std::string> ints;  // 140 board cells, then level, money, combo
    std::vector<std::string> floats = {"timer1", "timer2"};

    BoardKeys() {
        char key[24];
        for (const char* prefix : {"icon", "active"}) {
            for (int n = 0; n < 70; ++n) {
                // The order matters: icon00 to icon69 take indices 0 to 69 and active00 to
                // active69 take 70 to 139, so the two keys of one cell lie 70 apart. The benchmark
                // of a move relies on this.
                std::snprintf(key, sizeof key, "%s%02d", prefix, n);
                ints.push_back(key);
            }
        }
        for (const char* k : {"level", "money", "combo"})
            ints.push_back(k);
    }
    // Sets 143 ints and 2 floats, which gives the 145 items the benchmarks report. Nothing is
    // committed here; that is left to the caller.
    void write(eng::SettingsStore& store, int g) const {
        for (const auto& k : ints)
            store.setInt(k, g);
        for (const auto& k : floats)
            store.setFloat(k, static_cast<float>(g) * 0.5f);
    }
};

// Owns a temporary directory for one benchmark. It is declared before the store, so the store is
// destroyed first and the directory is removed after it.
class BenchDir {
  public:
    BenchDir() {
        char tmpl[] = "/tmp/pairlink-bench-XXXXXX";
        // mkdtemp fills in the X characters in place and returns null on failure, in which case
        // the path stays empty.
        if (char* made = mkdtemp(tmpl)) path_ = made;
    }
    ~BenchDir() {
        // With an error code, remove_all reports a file system error instead of throwing it out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void BM_StoreCommitBoard(benchmark::State& state) {
    const BoardKeys keys;
    BenchDir dir;
    eng::SettingsStore store(dir.path());
    int g = 0;
    for (auto _ : state) {
        keys.write(store, ++g);  // every value changes, so all 145 rows are written
        if (!store.commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * 145);
}
BENCHMARK(BM_StoreCommitBoard)->Unit(benchmark::kMicrosecond);

// What a move really saves: the whole board again, but only two cells and the level
// values differ from the last save.
void BM_StoreCommitBoardAfterMove(benchmark::State& state) {
    const BoardKeys keys;
    BenchDir dir;
    eng::SettingsStore store(dir.path());
    // The baseline is committed before the loop, so the timed commits start from a board that is
    // already stored.
    keys.write(store, 1);
    store.commit();
    int g = 0;
    for (auto _ : state) {
        ++g;
        // Each pass gives g to the icon and active keys of one cell and puts the cell of the pass
        // before back to 1. With g = 3, indices 3 and 73 (icon03 and active03) get 3, while icon02
        // and active02 return to 1.
        for (size_t n = 0; n < 140; ++n)
            store.setInt(keys.ints[n], n == size_t(g % 140) || n == size_t((g + 70) % 140) ? g : 1);
        for (size_t n = 140; n < keys.ints.size(); ++n)
            store.setInt(keys.ints[n], g);
        for (const auto& k : keys.floats)
            store.setFloat(k, static_cast<float>(g) * 0.5f);
        if (!store.commit()) state.SkipWithError("commit failed");
    }
    // This counts the values set in each pass, not the smaller number that differ.
    state.SetItemsProcessed(state.iterations() * 145);
}
BENCHMARK(BM_StoreCommitBoardAfterMove)->Unit(benchmark::kMicrosecond);

void BM_StoreReadBoard(benchmark::State& state) {
    const BoardKeys keys;
    BenchDir dir;
    eng::SettingsStore store(dir.path());
    keys.write(store, 7);
    store.commit();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& k : keys.ints)
            sum += store.getInt(k);
        float f = 0;
        for (const auto& k : keys.floats)
            f += store.getFloat(k);
        // The sums are handed to the benchmark library so that the compiler cannot drop the reads
        // as unused.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(f);
    }
    state.SetItemsProcessed(state.iterations() * 145);
}
BENCHMARK(BM_StoreReadBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
