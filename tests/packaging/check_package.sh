#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, twice, in two
# folders of different names, and checks what dpkg-buildpackage made: the two
# builds give the same bytes, every file is dated by debian/changelog, lintian
# finds no warning or error (overridden tags aside), the program carries
# Debian's hardening, its debugging symbols are in korvesta-dbgsym, and the
# package recommends the Wayland platform and depends on an Arabic font.
#
#   check_package.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What dpkg-buildpackage leaves in the tree stays out of the copies.
copy() {
  mkdir -p "$1"
  tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' --exclude=./debian/.debhelper \
    --exclude=./debian/korvesta --exclude=./debian/korvesta-dbgsym --exclude=./debian/files \
    --exclude=./debian/debhelper-build-stamp --exclude='./debian/*.substvars' --exclude='./debian/*.debhelper.log' \
    -cf - . | tar -C "$1" -xf -
}

# Builds the binary packages without the tests (they are this suite) in folder $1.
build() {
  copy "$1/korvesta"
  if ! (cd "$1/korvesta" && DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc -b -Pnocheck) \
    >"$1/build.log" 2>&1; then
    tail -n 40 "$1/build.log"
    echo "dpkg-buildpackage failed in $1"
    exit 1
  fi
}
build "$work/one"
build "$work/two-other-name"

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$work/one/korvesta_${version}_$arch.deb
dbgsym=$work/one/korvesta-dbgsym_${version}_$arch.deb
for package in "$deb" "$dbgsym"; do
  [ -f "$package" ] || { echo "no package $(basename "$package")"; ls "$work/one"; exit 1; }
  cmp -s "$package" "$work/two-other-name/$(basename "$package")" ||
    fail "$(basename "$package") differs between two builds"
done

# Every file bears the date of the release, whenever it was checked out or built.
epoch=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
expected=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
for package in "$deb" "$dbgsym"; do
  dated=$(dpkg-deb --fsys-tarfile "$package" | TZ=UTC tar -tv --full-time | awk -v d="$expected" '$4 " " $5 != d')
  [ -z "$dated" ] || fail "$(basename "$package") has files not dated $expected: $dated"
done

status=0
lintian --fail-on error,warning --info "$work/one/korvesta_${version}_$arch.changes" >"$work/lintian.log" 2>&1 ||
  status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian: status $status"

# The program: position-independent, bound at start, with the stack protector;
# compiled with FORTIFY; its build id names the file of its symbols.
mkdir "$work/root" "$work/debug"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$dbgsym" "$work/debug"
program=$work/root/usr/bin/korvesta
grep -q "Position-Independent Executable" <<<"$(readelf -h "$program")" || fail "the program is not PIE"
grep -q "BIND_NOW" <<<"$(readelf -d "$program")" || fail "the program is not bound at start (no BIND_NOW)"
grep -q "__stack_chk_fail" <<<"$(nm -D "$program")" || fail "the program has no stack protector"
grep -q -- "-D_FORTIFY_SOURCE=2 .*main.cpp" "$work/one/build.log" || fail "main.cpp was not compiled with FORTIFY"
id=$(readelf -n "$program" | awk '/Build ID/ { print $3 }')
[ -f "$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
  fail "korvesta-dbgsym holds no symbols for build id $id"
! grep -q "\.debug_info" <<<"$(readelf -S "$program")" || fail "the program is not stripped"

dpkg-deb -f "$deb" Recommends | grep -qw "qt6-wayland" || fail "the package does not recommend qt6-wayland"
# The voice: Qt's speech library and its speech-dispatcher plugin, loaded at run time.
for needed in libqt6texttospeech6 qt6-speech-speechd-plugin; do
  dpkg-deb -f "$deb" Depends | grep -qw "$needed" || fail "the package does not depend on $needed"
done
dpkg-deb -f "$deb" Recommends | grep -qw "speech-dispatcher" || fail "the package does not recommend speech-dispatcher"
if command -v fc-list >/dev/null; then
  bash "$here/check_arabic_font.sh" "$deb" "$source" || fail "no Arabic font among the dependencies"
else
  echo "fc-list is not installed: the Arabic font of the dependencies is not checked"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the package builds reproducibly, is lintian clean, hardened, with its debugging symbols apart"
