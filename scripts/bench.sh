#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them; each case prints its
# median (and mean and spread) over ten repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCHMARKS=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target morvane_benchmarks
QT_QPA_PLATFORM=offscreen build/bench/benchmarks/morvane_benchmarks "$@"
