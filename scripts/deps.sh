#!/usr/bin/env bash
# Installs the Debian packages Morvane needs, only those that are missing; silent when all are there.
# Usage: scripts/deps.sh [run|package|test]
set -euo pipefail

run_packages=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libsqlite3-dev fonts-liberation2 fonts-noto-color-emoji)
# CPack's Debian generator: dpkg-shlibdeps computes the dependencies, file tells it what is ELF.
package_packages=(dpkg-dev file)
# The suite also builds the package and holds it and its desktop files to Debian's checkers.
test_packages=(libpoppler-qt6-dev poppler-utils xvfb xauth xdotool libbenchmark-dev desktop-file-utils appstream lintian)

wanted=("${run_packages[@]}")
case "${1:-run}" in
  package) wanted+=("${package_packages[@]}") ;;
  test) wanted+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
