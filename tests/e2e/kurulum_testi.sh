#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks that exactly the program, its resource folder
# and the desktop entry with its icon land there, then drives the installed program end to end.
# A font pair dropped into the installed resource folder must be the one the worksheet embeds,
# which shows that the installed program finds that folder from its own location.
# Usage: kurulum_testi.sh <build dir> <end-to-end driver>
set -euo pipefail
build=$1
driver=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/morvane
share/applications/morvane.desktop
share/icons/hicolor/scalable/apps/morvane.svg
share/morvane/"
actual=$(cd "$prefix" && { find . -type f; find . -type d -empty -printf '%p/\n'; } | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  printf 'installed files differ\nexpected:\n%s\nactual:\n%s\n' "$expected" "$actual"
  exit 1
fi
grep -qx 'Exec=morvane' "$prefix/share/applications/morvane.desktop"
grep -qx 'Icon=morvane' "$prefix/share/applications/morvane.desktop"

fonts=/usr/share/fonts/truetype/liberation2
cp "$fonts/LiberationSerif-Regular.ttf" "$prefix/share/morvane/arial.ttf"
cp "$fonts/LiberationSerif-Bold.ttf" "$prefix/share/morvane/arialbd.ttf"

# Started from elsewhere, so that only its own location can lead it to the fonts.
cd /
MORVANE_PROGRAMI="$prefix/bin/morvane" MORVANE_BEKLENEN_YAZI_TIPI=LiberationSerif \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$driver"
