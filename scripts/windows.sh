#!/usr/bin/env bash
# Builds the Windows installer build/windows/Morvane-1.0-Kurulum.exe on Debian 12 and prints its
# path. Qt and SQLite are cross-built once from Debian's own source packages (the versions the
# Linux build uses) and kept in ${XDG_CACHE_HOME:-~/.cache}/morvane/windows, keyed by version and
# options, so a later run only builds Morvane itself. What the steps print is kept in
# build/windows/windows.log; a failing step is named, with the log's last 50 lines.
#   scripts/windows.sh           installs what is missing, builds what is not cached, packages
#   scripts/windows.sh --cached  the same, but exits with 3 (building nothing) unless Qt and SQLite
#                                are already cached: the test suite uses it, never the long build
# Functions, subshells and command substitutions inherit the ERR trap and errexit, so a failure
# anywhere is reported by the step it belongs to.
set -Eeuo pipefail
shopt -s nullglob inherit_errexit
cd "$(dirname "$0")/.."
repo=$PWD

# Each step's own output (apt, configure, compilers, makensis) goes to one log; when a step fails
# its name and the last 50 lines of the log are printed.
log=$repo/build/windows/windows.log
step=""
begin_step() {
  if [ -z "$step" ]; then mkdir -p "${log%/*}" && : >"$log"; fi
  step=$1
  printf '\n=== %s\n' "$step" >>"$log"
}
report_failure() {
  if [ -z "$step" ]; then
    echo "windows.sh: the command on line $1 failed" >&2
    return
  fi
  echo "windows.sh: step \"$step\" failed (line $1); the last 50 lines of $log:" >&2
  tail -n 50 "$log" >&2
}
# Reported once, by the main shell: a failure in a subshell fails the command that started it.
trap '[ "$BASHPID" != $$ ] || report_failure $LINENO' ERR
# A Qt or SQLite build under way; removed when the script ends before it finishes, as a failed Qt
# build leaves gigabytes behind.
work=""
trap '[ -z "$work" ] || rm -rf "$work"' EXIT
cached_only=false
[ "${1:-}" = --cached ] && cached_only=true

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo apt-get -o DPkg::Lock::Timeout=900 "$@"; }

# Source versions of the Linux build's own Qt and SQLite: the cache key, and what apt-get source
# fetches.
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvane/windows
qt_options=(-release -shared -nomake tests -nomake examples -no-pkg-config -no-icu
  -no-feature-sql -no-feature-network -no-dbus -no-opengl -no-feature-vulkan
  -no-feature-printsupport -no-feature-testlib -no-feature-concurrent -no-feature-xml
  -no-feature-zstd -no-feature-jpeg -no-feature-gif
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
  # Debian's source lacks src/3rdparty/wintab, which tablet events need on Windows.
  -no-feature-tabletevent
  # Debian's cross.patch turns the Android deployment tool on for every cross build.
  -no-feature-androiddeployqt)
sqlite_flags=(-O2 -fno-strict-aliasing -DSQLITE_SECURE_DELETE -DSQLITE_THREADSAFE=1
  -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_USE_URI=1 -DSQLITE_MAX_SCHEMA_RETRY=25)
options_key() { cat "$@" | sha256sum | cut -c1-12; }

# apt-get source needs a deb-src entry; when the machine has none, one is added in its own file,
# for the same archives, releases and keys as the machine's own deb entries.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local list=/etc/apt/sources.list.d/morvane-deb-src f sources="" lines=""
  begin_step "adding deb-src entries"
  echo "No deb-src entry found: adding $list.* beside the machine's deb entries"
  for f in /etc/apt/sources.list.d/*.sources; do
    sources+=$(sed -E 's/^Types:.*/Types: deb-src/' "$f")$'\n\n'
  done
  # A machine may have only deb822 files, or only one-line lists, or no /etc/apt/sources.list.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [ -f "$f" ]; then lines+=$(sed -nE 's/^deb[[:space:]]/deb-src /p' "$f")$'\n'; fi
  done
  if [ -n "${sources//$'\n'/}" ]; then printf '%s' "$sources" | $sudo tee "$list.sources" >/dev/null; fi
  if [ -n "${lines//$'\n'/}" ]; then printf '%s' "$lines" | $sudo tee "$list.list" >/dev/null; fi
  apt_get update -qq >>"$log" 2>&1
}

# Unpacks Debian's source of package $1 at version $2 into $3 (Debian's patches applied) and sets
# `source_dir` to its folder.
fetch_source() {
  local package=$1 version=$2 into=$3
  begin_step "fetching the source of $package $version"
  mkdir -p "$into"
  (cd "$into" && apt-get source -qq "$package=$version") >>"$log" 2>&1
  source_dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d | head -n1)
}

build_qt() {
  work=$(mktemp -d "$cache/qt-work.XXXXXX")
  ensure_deb_src
  fetch_source qt6-base "$qt_version" "$work/src"
  mkdir -p "$work/build"
  begin_step "configuring Qt"
  (cd "$work/build" && "$source_dir/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/paket/windows/mingw64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >>"$log" 2>&1
  begin_step "building Qt"
  nice -n 10 cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1
  begin_step "installing Qt into $qt_prefix"
  cmake --install "$work/build" >>"$log" 2>&1
  # Qt's Turkish translation of its standard dialogs is the same file on every platform.
  mkdir -p "$qt_prefix/translations"
  cp /usr/share/qt6/translations/qtbase_tr.qm "$qt_prefix/translations/"
  rm -rf "$work"
  work=""
}

build_sqlite() {
  work=$(mktemp -d "$cache/sqlite-work.XXXXXX")
  ensure_deb_src
  fetch_source sqlite3 "$sqlite_version" "$work/src"
  # The amalgamation is generated on the host (with tclsh); only compiling it is cross.
  begin_step "generating the SQLite amalgamation"
  (cd "$source_dir" && ./configure --disable-tcl && make -s sqlite3.c) >>"$log" 2>&1
  begin_step "cross-compiling SQLite"
  mkdir -p "$sqlite_prefix/include" "$sqlite_prefix/lib"
  x86_64-w64-mingw32-gcc-posix "${sqlite_flags[@]}" -c "$source_dir/sqlite3.c" -o "$work/sqlite3.o" >>"$log" 2>&1
  x86_64-w64-mingw32-ar rcs "$sqlite_prefix/lib/libsqlite3.a" "$work/sqlite3.o" >>"$log" 2>&1
  cp "$source_dir/sqlite3.h" "$source_dir/sqlite3ext.h" "$sqlite_prefix/include/"
  rm -rf "$work"
  work=""
}

install_tools() {
  begin_step "installing the Windows tools (scripts/deps.sh windows)"
  "$repo"/scripts/deps.sh windows >>"$log" 2>&1
}

$cached_only || install_tools
qt_version=$(source_version qt6-base-dev)
sqlite_version=$(source_version libsqlite3-dev)
if $cached_only && { [ -z "$qt_version" ] || [ -z "$sqlite_version" ]; }; then
  exit 3
fi
qt_key=$(printf '%s\n' "${qt_options[@]}" | options_key - "$repo"/paket/windows/mingw64.cmake)
sqlite_key=$(printf '%s\n' "${sqlite_flags[@]}" | options_key -)
qt_prefix=$cache/qt-$qt_version-$qt_key
sqlite_prefix=$cache/sqlite-$sqlite_version-$sqlite_key

if [ ! -e "$qt_prefix/.tamam" ] || [ ! -e "$sqlite_prefix/.tamam" ]; then
  $cached_only && exit 3
  mkdir -p "$cache"
fi
# A cache may outlive the tools that made it.
if $cached_only; then install_tools; fi
if [ ! -e "$qt_prefix/.tamam" ]; then
  echo "Building Qt $qt_version for Windows into $qt_prefix (about 20 minutes on two idle cores)"
  rm -rf "$qt_prefix"
  build_qt
  touch "$qt_prefix/.tamam"
fi
if [ ! -e "$sqlite_prefix/.tamam" ]; then
  echo "Building SQLite $sqlite_version for Windows into $sqlite_prefix"
  rm -rf "$sqlite_prefix"
  build_sqlite
  touch "$sqlite_prefix/.tamam"
fi

build=$repo/build/windows
begin_step "configuring Morvane for Windows"
cmake -S "$repo" -B "$build/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$repo/paket/windows/mingw64.cmake" \
  -DMORVANE_WINDOWS_ONEKLER="$qt_prefix;$sqlite_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix;$sqlite_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DMORVANE_KURULUM="$build/Morvane-1.0-Kurulum.exe" >>"$log" 2>&1
begin_step "building Morvane and its installer"
cmake --build "$build/cmake" --parallel "$(nproc)" --target morvane_kurulum >>"$log" 2>&1
echo "$build/Morvane-1.0-Kurulum.exe"
