#!/usr/bin/env bash
# Installs the Debian packages Morvane needs, only those that are missing; silent when all are there.
# Usage: scripts/deps.sh [run|package|test|windows]
set -euo pipefail

run_packages=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libsqlite3-dev fonts-liberation2 fonts-noto-color-emoji)
# CPack's Debian generator: dpkg-shlibdeps computes the dependencies, file tells it what is ELF.
package_packages=(dpkg-dev file)
# The suite also builds the package and holds it and its desktop files to Debian's checkers,
# prints a character the Liberation fonts lack from DejaVu Sans, and reads the windows' texts
# over the accessibility bus, and watches a write's system calls with strace.
test_packages=(libpoppler-qt6-dev poppler-utils xvfb xauth xdotool dbus-daemon at-spi2-core libbenchmark-dev desktop-file-utils appstream lintian fonts-dejavu-core strace)
# The Windows build: MinGW-w64 with posix threads, Qt's host tools and Debian's sources of Qt and
# SQLite, NSIS and the icon tools for the installer, and Wine with Xvfb to test it.
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix ninja-build perl tcl dpkg-dev
  qt6-base-dev-tools nsis librsvg2-bin icoutils wine wine64 xvfb xauth xdotool poppler-utils)

wanted=("${run_packages[@]}")
case "${1:-run}" in
  package) wanted+=("${package_packages[@]}") ;;
  test) wanted+=("${package_packages[@]}" "${test_packages[@]}") ;;
  windows) wanted+=("${windows_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# The package test asks apt to resolve the dependencies from the archive's package lists, which a
# machine whose lists were cleaned does not have even when nothing is missing.
lists_missing=false
if [ "${1:-run}" = test ] && ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  lists_missing=true
fi
[ ${#missing[@]} -eq 0 ] && ! $lists_missing && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
