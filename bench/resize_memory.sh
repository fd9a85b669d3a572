#!/usr/bin/env bash
# Runs korvesta_resize_memory_bench on an X server of its own, with a screen
# large enough for the window at 3800x2100; arguments after the program go to it.
#
#   bench/resize_memory.sh build/release/bench/korvesta_resize_memory_bench [--benchmark_repetitions=5]
set -euo pipefail
[ $# -ge 1 ] || { sed -n '5p' "$0" >&2; exit 2; }
work=$(mktemp -d)
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 4000x2200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 20 -u "$fd" display || { echo "Xvfb did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
DISPLAY=":$display" "$@"
