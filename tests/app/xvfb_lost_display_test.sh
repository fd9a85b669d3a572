#!/usr/bin/env bash
# Starts the real program on its own X server and then kills the server, while
# the window is idle or while a long Draw runs (mode idle or draw): the program
# ends with status 1 after one Arabic and one English line of its own, in place
# of the window platform's message.
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -euo pipefail
program=$1
mode=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"

if [ "$mode" = draw ]; then
  xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's top-left corner
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
  # The domain boxes N and M of the power curve, then its Draw button: six billion samples.
  for box in "176 162 -300000" "144 162 300000"; do
    read -r x y text <<<"$box"
    click "$x" "$y"
    xdotool key ctrl+a
    xdotool type -- "$text"
  done
  click 36 122
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^Korvesta$' | wc -l)" -ge 2 ] && break
    sleep 0.05
  done
  [ "$(xdotool search --onlyvisible --name '^Korvesta$' | wc -l)" -ge 2 ] || { echo "the Draw showed no progress"; exit 1; }
fi

# The program writes nothing on standard output: what it says after this point
# is what it says about the lost server.
before=$(wc -c <"$work/app.log")
disown "$xvfb"  # its end is no news
kill -KILL "$xvfb"
xvfb=""
for _ in $(seq 100); do
  state=$(awk '{ print $3 }' "/proc/$app/stat" 2>/dev/null || echo gone)
  [ "$state" = Z ] || [ "$state" = gone ] && break
  sleep 0.1
done
[ "$state" = Z ] || [ "$state" = gone ] || { echo "the program still ran ten seconds after its X server went away"; exit 1; }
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
