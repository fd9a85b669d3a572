#!/usr/bin/env bash
# Packs a build tree as a Debian package in a scratch directory and runs
# lintian on it; a warning or an error fails, overridden tags do not.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/korvesta_*.deb)
[ -f "${debs[0]}" ] || { echo "cpack made no package"; cat "$work/cpack.log"; exit 1; }
lintian --fail-on error,warning --info "${debs[@]}" 2>&1 | grep -v "running with root privileges"
