# Sourced by the Xvfb tests that read user points off a screenshot. Needs
# $work/shot.png, and X and Y: the screen position of the client area's
# top-left corner; WIDTH and HEIGHT, its size, where it is not the designed
# 896 by 576. The view maps the designed client area: x from -10 to 5 across
# its 896 pixels, y from 5 to -5 down its 576. Its free part, right of the 297
# pixel panel, is fitted into the window's free part, aspect kept and centred.
pixel() {  # x y -> colour of the screen pixel holding the user point
  awk -v x="$1" -v y="$2" -v X="$X" -v Y="$Y" -v W="${WIDTH:-896}" -v H="${HEIGHT:-576}" \
    'BEGIN {
       s = (W - 297) / 599; if (H / 576 < s) s = H / 576
       ox = 297 + (W - 297 - 599 * s) / 2 - 297 * s; oy = (H - 576 * s) / 2
       printf "%d %d", X + int((x + 10) / (15 / 896) * s + ox), Y + int((5 - y) / (10 / 576) * s + oy)
     }' |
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
