# Sourced by the Xvfb tests that read user points off a screenshot. Needs
# $work/shot.png, and X and Y: the screen position of the client area's
# top-left corner. The view maps the designed client area, 896 by 576 pixels,
# whatever the window's size: x from -10 to 5 across it, y from 5 to -5 down it;
# in a window that opened lower than that, the smaller area VIEW (left, width and
# height in the client area) that the test sets.
pixel() {  # x y -> colour of the screen pixel holding the user point
  read -r vx vw vh <<<"${VIEW:-0 896 576}"
  awk -v x="$1" -v y="$2" -v X="$((X + vx))" -v Y="$Y" -v w="$vw" -v h="$vh" \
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
# Ends the test with the verdict, keeping the screenshot of a failure.
verdict() {  # message of success
  if [ "$failures" -ne 0 ]; then
    cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
    echo "screenshot kept in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
    exit 1
  fi
  echo "$1"
}
