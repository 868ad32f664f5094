// The benchmark binary's entry; each bench file only registers its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
