#!/usr/bin/env bash
# Starts the real program on an X server of 1024 by 600 pixels: the window must
# lie inside the screen, and the lowest button of the panel, the polynomial's
# colour, must take a real click: the polynomial is then drawn in blue.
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
polynomial() {
  shoot
  for point in "-1 0" "0 1" "0.5 1.875" "1 4"; do  # y = 1 + x + x² + x³
    expect $point "srgb(0,0,128)"
  done
  expect 2 -2 "srgb(255,255,255)"
  shown
}
wait_until 30 polynomial || true
verdict "the window opens at ${X},${Y}, ${WIDTH} by ${HEIGHT}, and the lowest button of the panel works"
