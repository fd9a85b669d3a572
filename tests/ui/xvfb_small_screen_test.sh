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

# The view maps the designed client area, 896 by 576 pixels, whatever the window's
# size: x from -10 to 5 across it and y from 5 to -5 down it.
pixel() {  # x y -> colour of the screen pixel holding the user point
  awk -v x="$1" -v y="$2" -v X="$X" -v Y="$Y" -v w=896 -v h=576 \
    'BEGIN { printf "%d %d", X + int((x + 10) / (15 / w)), Y + int((5 - y) / (10 / h)) }' |
    { read -r px py; convert "$work/shot.png" -format "%[pixel:p{$px,$py}]" info:; }
}
failures=0
expect() {  # x y colour
  local got
  got=$(pixel "$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "at ($1, $2): expected $3, got $got"
    failures=$((failures + 1))
  fi
}
for point in "-1 0" "0 1" "0.5 1.875" "1 4"; do  # y = 1 + x + x² + x³
  expect $point "srgb(0,0,128)"
done
expect 2 -2 "srgb(255,255,255)"
if [ "$failures" -ne 0 ]; then
  cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
  echo "screenshot kept in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
  exit 1
fi
echo "the window opens at ${X},${Y}, ${WIDTH} by ${HEIGHT}, and the lowest button of the panel works"
