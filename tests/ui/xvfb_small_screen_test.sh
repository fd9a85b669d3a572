#!/usr/bin/env bash
# Starts the real program on an X server of 1024 by 600 pixels: the window must
# lie inside the screen, and the lowest button of the panel, the polynomial's
# colour, must take a real click: the polynomial is then drawn in blue. The
# view is made smaller to fit the lower window: the grid shows whole, its bottom
# line too.
# Exits 77 (skipped) where Xvfb or the X tools are missing.
set -euo pipefail
program=$1
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
export KORVESTA_XVFB_SCREEN=1024x600x24
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT of the client area
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1024 ] || [ $((Y + HEIGHT)) -gt 600 ]; then
  echo "the window stands at ${X},${Y}, ${WIDTH} by ${HEIGHT}, beyond the screen"
  exit 1
fi
xdotool windowfocus --sync "$window"
xdotool mousemove $((X + 36)) $((Y + 521)) click 1  # the polynomial's colour button
xdotool mousemove $((X + 36)) $((Y + 489)) click 1  # its Draw button
xdotool mousemove $((X + 156)) $((Y + 18)) click 1  # the grid
sleep 1
import -window root "$work/shot.png"

# The view, 15 by 10 units, in the rows the window has but one, its free part
# still beginning at the panel's right edge, 297 pixels across.
VIEW="$(awk -v h="$HEIGHT" 'BEGIN { f = (h - 1) / 576; printf "%d %d %d", int(297 * (1 - f) + 0.5), int(896 * f + 0.5), int(576 * f + 0.5) }')"
source "$(dirname "$0")/xvfb_pixels.sh"
for point in "-1.5 -1.625" "-0.5 0.625" "0.5 1.875" "0.9 3.439"; do  # y = 1 + x + x² + x³, off the grid's lines
  expect $point "srgb(0,0,128)"
done
expect 2.5 -2.5 "srgb(255,255,255)"
for x in -4.5 -0.5 3.5; do
  expect "$x" 5 "srgb(0,0,0)"   # the grid's top line
  expect "$x" -5 "srgb(0,0,0)"  # and its bottom line, in the window's last row
done
verdict "the window opens at ${X},${Y}, ${WIDTH} by ${HEIGHT}, and the lowest button of the panel works"
