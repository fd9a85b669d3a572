#!/usr/bin/env bash
# On a real X server: Ctrl+C puts the free drawing area on the clipboard, where
# another program finds it as image/png; the readout shows under the pointer and
# stays out of the copy.
set -euo pipefail
program=$1
for tool in Xvfb xdotool xclip import identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"
xdotool windowfocus --sync "$window"

# Draw the parabola (Draw of the power curve at (16, 102), the client area at (30, 107)),
# then rest the pointer over the free area so that the readout shows.
xdotool mousemove 66 243 click 1
sleep 1
xdotool mousemove 747 337
sleep 0.5
import -window root "$work/screen.png"
xdotool key ctrl+c
sleep 0.5

failures=0
targets=$(timeout 10 xclip -selection clipboard -t TARGETS -o)
if ! grep -qx "image/png" <<<"$targets"; then
  echo "the clipboard offers no image/png: $targets"
  failures=$((failures + 1))
fi
timeout 10 xclip -selection clipboard -t image/png -o >"$work/copy.png"
size=$(identify -format "%wx%h" "$work/copy.png")
if [ "$size" != "599x576" ]; then
  echo "the copied picture is $size, not 599x576"
  failures=$((failures + 1))
fi
# The copy is the free area as the screen shows it, less the readout: compare
# a corner away from the readout, and check the readout's corner is plain background.
convert "$work/screen.png" -crop 599x576+327+107 +repage "$work/free.png"
difference=$(compare -metric AE "$work/free.png[300x300+0+0]" "$work/copy.png[300x300+0+0]" null: 2>&1 || true)
if [ "$difference" != "0" ]; then
  echo "the copy differs from the screen in $difference pixels"
  failures=$((failures + 1))
fi
corner=$(convert "$work/copy.png" -crop 150x30+449+546 +repage -format "%k" info:)
if [ "$corner" != "1" ]; then
  echo "the readout's corner of the copy is not plain background ($corner colours)"
  failures=$((failures + 1))
fi
screen_corner=$(convert "$work/free.png" -crop 150x30+449+546 +repage -format "%k" info:)
if [ "$screen_corner" = "1" ]; then
  echo "the readout does not show on the screen"
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  cp "$work/screen.png" "${TMPDIR:-/tmp}/korvesta-xvfb-picture-failure.png"
  exit 1
fi
echo "the clipboard holds the picture as image/png"
