#!/usr/bin/env bash
# Starts the real program on its own X server, presses the power curve's Draw
# button with a real X click, and checks that the parabola y = x² lands on the
# screen pixels that the view puts it on.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"

# The client area's top-left corner opens at (30, 107); Draw of the power curve
# stands at (16, 102) with a size of 41 by 41.
xdotool mousemove 66 243 click 1
sleep 1
import -window root "$work/shot.png"

X=30 Y=107
source "$(dirname "$0")/xvfb_pixels.sh"
for point in "0 0" "1 1" "2 4" "-2 4" "-1.5 2.25" "0.5 0.25"; do
  expect $point "srgb(0,0,0)"
done
for point in "2 -4" "0 2" "-3 1" "1 3"; do
  expect $point "srgb(255,255,255)"
done
verdict "the parabola is where the view puts it"
