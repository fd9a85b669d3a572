#!/usr/bin/env bash
# Starts the real program on its own X server, presses the power curve's Draw
# button with a real X click, and checks that the parabola y = x² lands on the
# screen pixels that the view puts it on.
#
#   xvfb_click_test.sh PROGRAM CONTROL_PLACES
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$1"
source "$(dirname "$0")/xvfb_window.sh" "$2"

click Command1
parabola() {
  shoot
  for point in "0 0" "1 1" "2 4" "-2 4" "-1.5 2.25" "0.5 0.25"; do
    expect $point "srgb(0,0,0)"
  done
  for point in "2 -4" "0 2" "-3 1" "1 3"; do
    expect $point "srgb(255,255,255)"
  done
  shown
}
wait_until 30 parabola || true
verdict "the parabola is where the view puts it"
