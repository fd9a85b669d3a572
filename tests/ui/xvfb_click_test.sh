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

# The view shows x from -10 to 5 over 896 columns and y from 5 to -5 over 576 rows.
pixel() {  # x y -> colour of the screen pixel holding the user point
  awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", 30 + int((x + 10) / (15 / 896)), 107 + int((5 - y) / (10 / 576)) }' |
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
for point in "0 0" "1 1" "2 4" "-2 4" "-1.5 2.25" "0.5 0.25"; do
  expect $point "srgb(0,0,0)"
done
for point in "2 -4" "0 2" "-3 1" "1 3"; do
  expect $point "srgb(255,255,255)"
done
if [ "$failures" -ne 0 ]; then
  cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
  echo "screenshot kept in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
  exit 1
fi
echo "the parabola is where the view puts it"
