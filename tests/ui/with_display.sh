#!/usr/bin/env bash
# Runs a command with an X server of its own as its display, for the checks
# under a desktop theme, which takes its settings from the display.
#
#   with_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 20 -u "$fd" display || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$display" "$@"
