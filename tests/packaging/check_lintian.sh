#!/usr/bin/env bash
# Packs a build tree as a Debian package in a scratch directory and runs
# lintian on it; a warning or an error fails, overridden tags do not.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/korvesta_*.deb)
[ -f "${debs[0]}" ] || { echo "cpack made no package"; cat "$work/cpack.log"; exit 1; }
status=0
lintian --fail-on error,warning --info "${debs[@]}" >"$work/lintian.log" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
exit "$status"
