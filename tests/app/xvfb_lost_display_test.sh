#!/usr/bin/env bash
# Starts the real program on its own X server and then kills the server, while
# the window is idle or while a long Draw runs (mode idle or draw): the program
# ends with status 1 after one Arabic and one English line of its own, in place
# of the window platform's message.
#
#   xvfb_lost_display_test.sh PROGRAM CONTROL_PLACES MODE
set -euo pipefail
mode=$3
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$1"
source "$(dirname "$0")/../ui/xvfb_window.sh" "$2"

if [ "$mode" = draw ]; then
  # The power curve over [-1000000, 1000000]: twenty billion samples, minutes of drawing.
  xdotool windowfocus --sync "$window"
  type_into N -1000000
  type_into M 1000000
  click Command1
  wait_until 30 progress_shows || { echo "the Draw showed no progress"; exit 1; }
fi

# The program writes nothing on standard output: what it says after this point
# is what it says about the lost server.
before=$(wc -c <"$work/app.log")
disown "$xvfb"  # its end is no news
kill -KILL "$xvfb"
xvfb=""
wait_until 30 program_ended || { echo "the program still ran 30 seconds after its X server went away"; exit 1; }
status=0
wait "$app" || status=$?
app=""
said=$(tail -c +$((before + 1)) "$work/app.log")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "status $status"
[ "$(printf '%s\n' "$said" | wc -l)" -eq 2 ] || fail "expected two lines"
grep -q "^korvesta: انقطع الاتصال بالشاشة الرسومية «$DISPLAY»" <<<"$said" || fail "no Arabic line naming the display"
grep -q "^korvesta: the connection to the graphical display \"$DISPLAY\" was lost" <<<"$said" || fail "no English line naming the display"
if [ "$failures" -ne 0 ]; then
  printf 'the program said:\n%s\n' "$said"
  exit 1
fi
echo "the program ended with status 1 and two lines of its own when its X server went away ($mode)"
