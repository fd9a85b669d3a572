#!/usr/bin/env bash
# Starts the real program on an X server of 1024 by 600 pixels: the window must
# lie inside the screen, and the lowest button of the panel, the polynomial's
# colour, must take a real click: the polynomial is then drawn in blue. The
# view is fitted to the lower window so that the grid shows whole, its bottom
# line too.
#
#   xvfb_small_screen_test.sh PROGRAM CONTROL_PLACES
set -euo pipefail
export KORVESTA_XVFB_SCREEN=1024x600x24
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$1"
source "$(dirname "$0")/xvfb_window.sh" "$2"

if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1024 ] || [ $((Y + HEIGHT)) -gt 600 ]; then
  echo "the window stands at ${X},${Y}, ${WIDTH} by ${HEIGHT}, beyond the screen"
  exit 1
fi
xdotool windowfocus --sync "$window"
click Command15  # the polynomial's colour
click Command9   # its Draw
click Command3   # the grid
polynomial() {
  shoot
  for point in "-1.5 -1.625" "-0.5 0.625" "0.5 1.875" "0.9 3.439"; do  # y = 1 + x + x² + x³, off the grid's lines
    expect $point "srgb(0,0,128)"
  done
  expect 2.5 -2.5 "srgb(255,255,255)"
  for x in -4.5 -0.5 3.5; do
    expect "$x" 5 "srgb(0,0,0)"   # the grid's top line
    expect "$x" -5 "srgb(0,0,0)"  # and its bottom line
  done
  shown
}
wait_until 30 polynomial || true
verdict "the window opens at ${X},${Y}, ${WIDTH} by ${HEIGHT}, and the lowest button of the panel works"
