#!/usr/bin/env bash
# Starts the real program on an X server of its own and measures, with
# korvesta_click_latency, the time from a click on each family's Draw button to
# its curve on the screen, with the window at its designed size and at
# 1920x1080 (or at the sizes given as WIDTHxHEIGHT after the rounds).
#
#   bench/click_latency.sh PROGRAM CONTROL_PLACES CLICK_LATENCY [ROUNDS [SIZE...]]
#
# From a release build:
#   bench/click_latency.sh build/release/app/korvesta build/release/tests/control_places \
#     build/release/bench/korvesta_click_latency
set -euo pipefail
[ $# -ge 3 ] || { sed -n '6,8p' "$0" >&2; exit 2; }
program=$1 places_program=$2 tool=$3 rounds=${4:-50}
sizes=("${@:5}")
[ ${#sizes[@]} -gt 0 ] || sizes=(896x576 1920x1080)
export KORVESTA_XVFB_SCREEN=${KORVESTA_XVFB_SCREEN:-2048x1200x24}
source "$(dirname "$0")/../scripts/xvfb_session.sh" "$program"
"$places_program" >"$work/places" 2>"$work/places.log" || { echo "the places of the controls are unknown"; cat "$work/places.log"; exit 1; }

xdotool windowfocus "$window"
for size in "${sizes[@]}"; do
  width=${size%x*} height=${size#*x}
  xdotool windowsize "$window" "$width" "$height"
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] && break
    sleep 0.1
  done
  [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] || { echo "the window did not take the size $size"; exit 1; }
  sleep 1
  "$tool" "$window" "$work/places" "$rounds"
done
