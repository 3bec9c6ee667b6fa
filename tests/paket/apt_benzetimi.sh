#!/usr/bin/env bash
# Asks apt what installing the package on a machine with nothing installed would take: every
# dependency, and theirs, must come from the archive in the machine's package lists. Nothing is
# installed. On the test machine itself every dependency is already there, which would prove
# nothing, hence the empty status file.
# Usage: apt_benzetimi.sh <package.deb>
set -euo pipefail
paket=$(realpath "$1")
bos=$(mktemp -d)
trap 'rm -rf "$bos"' EXIT
touch "$bos/status"
cikti=$(apt-get install --simulate -o Dir::State::status="$bos/status" "$paket" 2>&1) || {
  printf '%s\n' "$cikti"
  exit 1
}
ad=$(dpkg-deb -f "$paket" Package)
grep -q "^Inst $ad " <<<"$cikti" || { printf '%s\n' "$cikti"; exit 1; }
grep -c '^Inst ' <<<"$cikti" | xargs printf '%s packages would be installed from scratch\n'
