#!/usr/bin/env bash
# Installs what is missing, builds Morvane with its tests and runs them all headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# The Windows installer is tested under Wine only where Qt for Windows is already cached: building
# Qt takes over half an hour, so the suite never starts that itself.
kurulum=""
if cikti=$(bash scripts/windows.sh --cached); then
  kurulum=$(tail -n1 <<<"$cikti")
elif [ $? -eq 3 ]; then
  echo "Windows installer test left out: no cached Windows build of Qt (scripts/windows.sh makes one)"
else
  exit 1
fi
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=ON \
  -DMORVANE_WINDOWS_KURULUMU="$kurulum" >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
