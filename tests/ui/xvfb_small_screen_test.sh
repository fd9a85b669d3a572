#!/usr/bin/env bash
# Starts the real program on an X server of 1024 by 600 pixels: the window must
# lie inside the screen, and the lowest button of the panel, the polynomial's
# colour, must take a real click: the polynomial is then drawn in blue.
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
sleep 1
import -window root "$work/shot.png"

source "$(dirname "$0")/xvfb_pixels.sh"
for point in "-1 0" "0 1" "0.5 1.875" "1 4"; do  # y = 1 + x + x² + x³
  expect $point "srgb(0,0,128)"
done
expect 2 -2 "srgb(255,255,255)"
verdict "the window opens at ${X},${Y}, ${WIDTH} by ${HEIGHT}, and the lowest button of the panel works"
