#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks that the program, its
# desktop entry, its metainfo, its icons and its manual page land where the
# desktop and man look for them, under the names that point to each other.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
need() {  # path [test flag]
  [ "${2:--f}" "$prefix/$1" ] || fail "missing or wrong: $1"
}

id=org.korvesta.Korvesta
need bin/korvesta -x
need share/applications/$id.desktop
need share/metainfo/$id.metainfo.xml
need share/man/man1/korvesta.1
need share/mime/packages/$id.xml

# The entry opens lessons, of the type the package defines.
grep -q '^Exec=korvesta %f$' "$prefix/share/applications/$id.desktop" || fail "the desktop entry opens no file"
grep -q '^MimeType=application/x-korvesta-lesson;$' "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry names no lesson type"
grep -q '<mime-type type="application/x-korvesta-lesson">' "$prefix/share/mime/packages/$id.xml" ||
  fail "the lesson type is not defined"
grep -q '<glob pattern="\*.korvesta"/>' "$prefix/share/mime/packages/$id.xml" || fail "lessons are not known by extension"

# The entry names its icon and the metainfo names the entry.
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[ "$icon" = "$id" ] || fail "the desktop entry's icon is '$icon'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

# Every size holds a picture of that size, and the scalable one is SVG.
for size in 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x$size/apps/$icon.png
  if [ -f "$prefix/$png" ]; then
    file -b "$prefix/$png" | grep -q "^PNG image data, $size x $size," || fail "$png is $(file -b "$prefix/$png")"
  else
    fail "missing: $png"
  fi
done
svg=share/icons/hicolor/scalable/apps/$icon.svg
if [ -f "$prefix/$svg" ]; then
  file -b "$prefix/$svg" | grep -q "SVG" || fail "$svg is $(file -b "$prefix/$svg")"
else
  fail "missing: $svg"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed files are in place"
