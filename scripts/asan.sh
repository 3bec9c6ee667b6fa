#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and LeakSanitizer (in build/asan) and runs it once,
# headless; a memory error or a leak in any test or program it starts fails the run. Not part of
# the suite: the build takes minutes. JOBS limits the parallel builds and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-g -fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build build/asan -j"$jobs"
# Every process writes its report beside the others, so that a child's is not lost in the test
# that reads its output. The file obstacle some suites preload comes before the runtime.
logs=build/asan/raporlar
rm -rf "$logs" && mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0:log_path=$PWD/$logs/asan
status=0
ctest --test-dir build/asan --output-on-failure -j"$jobs" || status=$?
if compgen -G "$logs/asan.*" >/dev/null; then
  cat "$logs"/asan.*
  exit 1
fi
exit $status
