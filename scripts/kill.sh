#!/usr/bin/env bash
# Installs what is missing, builds the crash tests and runs them with many kills (200 of each kind
# unless given), printing the figures: kills, intact databases, rows restored, and for worksheets
# the folders left clean. A seed printed by an earlier run replays it.
#   scripts/kill.sh [kills] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)" --target tst_cokme
export QT_QPA_PLATFORM=offscreen MORVANE_OLDURME="${1:-200}"
if [ $# -ge 2 ]; then
  export MORVANE_TOHUM="$2"
fi
build/test/tests/cokme/tst_cokme
