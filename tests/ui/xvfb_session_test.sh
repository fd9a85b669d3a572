#!/usr/bin/env bash
# What was drawn outlives the program: the real program draws on its own X
# server, is killed with SIGKILL, and a launch with --restore shows the same
# picture; that one ends by its exit button, and the next --restore shows it
# again.
#
#   xvfb_session_test.sh PROGRAM CONTROL_PLACES
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"
source "$(dirname "$0")/xvfb_window.sh" "$2"
session=$XDG_STATE_HOME/korvesta/session.korvesta

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The drawing area as shown, to $work/$1.png: below the top, where the notice
# of a Draw stands for a while.
top=140
picture() {
  import -window root -crop "${FREE_WIDTH}x$((FREE_HEIGHT - top))+$((X + FREE_LEFT))+$((Y + top))" +repage "$work/$1.png"
}
same_picture() {  # one other -> whether they match, pixel for pixel: the smoothing of
  picture "$2"      # a letter over a curve may differ by a shade
  [ "$(compare -metric AE -fuzz 2% "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]
}
kept() { grep -q "$1" "$session" 2>/dev/null; }
launch() {  # argument...
  "$program" "$@" >>"$work/app.log" 2>&1 &
  app=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Korvesta$' | head -n 1)
  [ -n "$window" ] || { echo "the window did not appear"; cat "$work/app.log"; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

click Command12  # the rational curve's colour
click Command5   # its Draw
click Command4   # the axes
wait_until 20 kept '"op": "axes"' || fail "the session was not kept"
sleep 0.5
picture drawn

kill -KILL "$app"
wait "$app" 2>/dev/null || true
launch --restore
wait_until 20 same_picture drawn restored || fail "after SIGKILL, --restore did not show the picture drawn"

# The exit button ends the program at once, and what it showed is kept.
click Command3  # the grid, over what was brought back
sleep 0.5
picture with_grid
click Command6
wait_until 10 program_ended || fail "the exit button did not end the program"
launch --restore
wait_until 20 same_picture with_grid restored_again || fail "after the exit button, --restore did not show the picture"

# A launch without --restore opens the designed window, with nothing drawn.
click Command6
wait_until 10 program_ended || true
launch
picture fresh
[ "$(compare -metric AE "$work/fresh.png" "$work/with_grid.png" null: 2>&1)" != 0 ] ||
  fail "a plain launch showed the picture brought back"

if [ "$failures" -ne 0 ]; then
  cp "$work"/*.png "${TMPDIR:-/tmp}/" 2>/dev/null || true
  exit 1
fi
echo "the picture outlives SIGKILL and the exit button"
