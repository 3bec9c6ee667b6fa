#!/usr/bin/env bash
# Installs Morvane into a fresh root, either with `cmake --install` from a build folder or by
# unpacking its Debian package (whose control fields are checked too), checks that exactly the
# program, its resource folder, the desktop entry with its icon, the software-centre description
# and the copyright files land there, then drives the installed program end to end (it writes a
# worksheet and its answer key).
# A font pair dropped into the installed resource folder must be the one the worksheet embeds,
# which shows that the installed program finds that folder from its own location.
# Usage: kurulum_testi.sh <build dir | morvane_<version>_<arch>.deb> <end-to-end driver>
set -euo pipefail
kaynak=$1
driver=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

alan_olmali() { # <field> <expected value>
  local deger
  deger=$(dpkg-deb -f "$kaynak" "$1")
  if [ "$deger" != "$2" ]; then
    printf 'control field %s is "%s", expected "%s"\n' "$1" "$deger" "$2"
    exit 1
  fi
}

if [[ $kaynak == *.deb ]]; then
  dpkg-deb -x "$kaynak" "$root"
  ad=$(basename "$kaynak" .deb)
  IFS=_ read -r paket surum mimari <<<"$ad"
  alan_olmali Package "$paket"
  alan_olmali Version "$surum"
  alan_olmali Architecture "$mimari"
  alan_olmali Section education
  dpkg-deb -f "$kaynak" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' ||
    { echo 'Maintainer is not "Name <address>"'; exit 1; }
  # A one-line summary, then the long description on indented lines.
  [ "$(dpkg-deb -f "$kaynak" Description | sed -n '2,$p' | grep -c '^ ')" -ge 3 ] ||
    { echo 'no long description'; exit 1; }
  # Libraries found by dpkg-shlibdeps, and what the program needs that no link shows.
  bagimliliklar=$(dpkg-deb -f "$kaynak" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
  for p in libqt6widgets6 libsqlite3-0 fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n; do
    grep -qx "$p" <<<"$bagimliliklar" || { echo "Depends lacks $p"; exit 1; }
  done
  # The desktop opens the written sheet through xdg-open.
  alan_olmali Recommends xdg-utils
else
  cmake --install "$kaynak" --prefix "$root/usr" >/dev/null
fi
prefix=$root/usr

expected="usr/bin/morvane
usr/share/applications/morvane.desktop
usr/share/doc/morvane/changelog.gz
usr/share/doc/morvane/copyright
usr/share/icons/hicolor/scalable/apps/morvane.svg
usr/share/metainfo/tr.com.morvane.morvane.metainfo.xml
usr/share/morvane/"
actual=$(cd "$root" && { find . -type f; find . -type d -empty -printf '%p/\n'; } | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  printf 'installed files differ\nexpected:\n%s\nactual:\n%s\n' "$expected" "$actual"
  exit 1
fi
grep -qx 'Exec=morvane' "$prefix/share/applications/morvane.desktop"
grep -qx 'Icon=morvane' "$prefix/share/applications/morvane.desktop"
grep -q '<launchable type="desktop-id">morvane.desktop</launchable>' \
  "$prefix/share/metainfo/tr.com.morvane.morvane.metainfo.xml"
# The licence as Debian and the software centre read it.
grep -qx 'License: GPL-3+' "$prefix/share/doc/morvane/copyright"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$prefix/share/metainfo/tr.com.morvane.morvane.metainfo.xml"

fonts=/usr/share/fonts/truetype/liberation2
cp "$fonts/LiberationSerif-Regular.ttf" "$prefix/share/morvane/arial.ttf"
cp "$fonts/LiberationSerif-Bold.ttf" "$prefix/share/morvane/arialbd.ttf"

# Started from elsewhere, so that only its own location can lead it to the fonts.
cd /
MORVANE_PROGRAMI="$prefix/bin/morvane" MORVANE_BEKLENEN_YAZI_TIPI=LiberationSerif \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$driver"
