#!/usr/bin/env bash
# On a real X server: Ctrl+C puts the free drawing area on the clipboard, where
# another program finds it as image/png; the readout shows under the pointer and
# stays out of the copy.
#
#   xvfb_picture_test.sh PROGRAM CONTROL_PLACES
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$1"
source "$(dirname "$0")/xvfb_window.sh" "$2"
xdotool windowfocus --sync "$window"

# The readout's corner of the free area: the bottom right, 150 by 30 pixels.
corner="150x30+$((FREE_WIDTH - 150))+$((FREE_HEIGHT - 30))"
free="${FREE_WIDTH}x${FREE_HEIGHT}+$((X + FREE_LEFT))+$Y"
colours() { convert "$1" -crop "$2" +repage -format "%k" info:; }  # image area -> how many colours

# Draw the parabola, then rest the pointer over the free area so that the readout shows.
click Command1
drawn() { shoot && expect 2 4 "srgb(0,0,0)" && shown; }
wait_until 30 drawn || { printf '%s' "$found"; echo "the Draw showed no parabola"; exit 1; }
xdotool mousemove $((X + FREE_LEFT + FREE_WIDTH * 2 / 3)) $((Y + FREE_HEIGHT * 2 / 5))
readout_shows() {
  shoot
  convert "$work/shot.png" -crop "$free" +repage "$work/free.png"
  [ "$(colours "$work/free.png" "$corner")" != 1 ]
}
problems=0
if ! wait_until 30 readout_shows; then
  echo "the readout does not show on the screen"
  problems=$((problems + 1))
fi
xdotool key ctrl+c
offered() { timeout 10 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx "image/png"; }
if ! wait_until 30 offered; then
  echo "the clipboard offers no image/png: $(timeout 10 xclip -selection clipboard -t TARGETS -o || true)"
  problems=$((problems + 1))
fi
timeout 10 xclip -selection clipboard -t image/png -o >"$work/copy.png" || true
size=$(identify -format "%wx%h" "$work/copy.png" 2>/dev/null || echo "no picture")
if [ "$size" != "${FREE_WIDTH}x${FREE_HEIGHT}" ]; then
  echo "the copied picture is $size, not the free area's ${FREE_WIDTH}x${FREE_HEIGHT}"
  problems=$((problems + 1))
fi
# The copy is the free area as the screen shows it, less the readout: compare
# a corner away from the readout, and check the readout's corner is plain background.
difference=$(compare -metric AE "$work/free.png[300x300+0+0]" "$work/copy.png[300x300+0+0]" null: 2>&1 || true)
if [ "$difference" != "0" ]; then
  echo "the copy differs from the screen in $difference pixels"
  problems=$((problems + 1))
fi
if [ "$(colours "$work/copy.png" "$corner" 2>/dev/null || true)" != "1" ]; then
  echo "the readout's corner of the copy is not plain background"
  problems=$((problems + 1))
fi
if [ "$problems" -ne 0 ]; then
  cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-picture-failure.png"
  exit 1
fi
echo "the clipboard holds the picture as image/png"
