#!/usr/bin/env bash
# Installs what is missing, builds Morvane in Release and makes its Debian package with CPack.
# The last line printed is the path of the package.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
cmake --build build/package -j"$(nproc)"
cpack --config build/package/CPackConfig.cmake -B build/package/deb >/dev/null
ls -1t "$PWD"/build/package/deb/morvane_*_amd64.deb | head -n1
