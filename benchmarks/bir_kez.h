#pragma once
// Lets the test suite check that every case still runs to its end, without measuring it.

#include <cstdlib>

#include <benchmark/benchmark.h>

// Applied last to every case: with MORVANE_BENCHMARK_BIR_KEZ set, the case runs one iteration
// once, whatever counts it gives for its figures.
inline void bir_kez_denenirse(benchmark::internal::Benchmark *b) {
    if (std::getenv("MORVANE_BENCHMARK_BIR_KEZ"))
        b->Iterations(1)->Repetitions(1);
}
