#!/usr/bin/env bash
# Draws the picture of the window shown in the README, docs/screenshot.png:
# builds the program, starts it on its own X server, draws the grid, the axes
# and the four curves in four colours with real clicks, and captures the
# window's client area.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target korvesta

# The program on its own X server.
source scripts/xvfb_session.sh build/release/app/korvesta

# The client area opens at (30, 107) of the screen; without a window manager
# it stays there, but read it rather than assume it.
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y

click() {  # x y [times]: a button's centre in client coordinates
  local i
  for ((i = 0; i < ${3:-1}; i++)); do
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.3
  done
}

click 130 18  # Command3: the grid
click 236 18  # Command4: the axes
# Each colour click moves a curve one step along the palette: 0 black, 1 blue,
# 2 green, 3 cyan, 4 red, 5 magenta.
click 36 154 4  # Command11: the power curve red
click 36 276 1  # Command12: the rational curve blue
click 36 399 2  # Command13: the modulus curve green
click 36 521 5  # Command15: the polynomial magenta
click 36 122  # Command1: draw the power curve
click 36 244  # Command5: draw the rational curve
click 36 367  # Command2: draw the modulus curve
click 36 489  # Command9: draw the polynomial
xdotool mousemove 1279 799
sleep 1

mkdir -p "$(dirname "$out")"
import -window root -crop "${WIDTH}x${HEIGHT}+${left}+${top}" +repage -strip "$out"
echo "wrote $out (${WIDTH}x${HEIGHT})"
