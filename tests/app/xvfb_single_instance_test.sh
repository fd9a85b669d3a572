#!/usr/bin/env bash
# Launches the real program several times on X servers of its own: a second
# launch on a display brings the window there forward and ends, --new-window
# opens another, --help and --version and a launch without a display leave the
# window alone, a killed instance never stops the next launch (even one that
# left its lock file empty, or was killed before it answered a launch that
# asked it), launches at the same moment end with one window, and a launch on
# another display opens its own.
#
#   xvfb_single_instance_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"
first=$window

launched=()
other_xvfb=""
stop_all() {
  local pid
  for pid in "${launched[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  [ -n "$other_xvfb" ] && kill "$other_xvfb" 2>/dev/null || true
  cleanup
}
trap stop_all EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Runs the command until it succeeds, at most the given seconds.
wait_until() {  # seconds command [argument...]
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# The program's windows, top first, as decimal ids (xdotool's).
stacked() {
  xwininfo -root -children | awk '/"Korvesta": \("korvesta"/ { print $1 }' | while read -r id; do
    printf '%d\n' "$id"
  done
}
count() { stacked | wc -l; }
on_top() { [ "$(stacked | head -n 1)" = "$1" ]; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
has_count() { [ "$(count)" -eq "$1" ]; }
# The window of another launch than the first: the one that is not $first.
newest() { stacked | grep -vx "$first" | head -n 1; }
ended() {  # pid
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo gone)
  [ "$state" = Z ] || [ "$state" = gone ]
}
running() {
  local p n=0
  for p in "${launched[@]}"; do ended "$p" || n=$((n + 1)); done
  echo "$n"
}
one_runs() { [ "$(running)" -eq 1 ]; }
shows_window() { [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)" ]; }
kill_all() {
  local p
  for p in "${launched[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  for p in "${launched[@]}"; do wait "$p" 2>/dev/null || true; done
  launched=()
  wait_until 10 has_count 0 || fail "windows stayed after the kill"
}
# How many connections wait, not yet taken, at the socket a process listens
# on; nothing while it does not listen. The kernel names each connection by
# the address the socket was bound to (the listening one has the flag
# 00010000), whatever the socket file is called now.
backlog() {  # pid
  local inodes
  inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | tr '\n' ' ')
  awk -v inodes=" $inodes" '
    NR > 1 && NF == 8 { named[$8]++ }
    NR > 1 && NF == 8 && $4 == "00010000" && index(inodes, " " $7 " ") { listening = $8 }
    END { if (listening != "") print named[listening] - 1 }' /proc/net/unix
}
listens() { [ -n "$(backlog "$1")" ]; }
asked() { [ "$(backlog "$1")" -ge 1 ] 2>/dev/null; }
launch() {  # argument... -> $pid
  "$program" "$@" >>"$work/launches.log" 2>&1 &
  pid=$!
  launched+=("$pid")
}
# Runs a launch that is to end by itself; its status in $status.
run_to_end() {  # seconds argument...
  local seconds=$1
  shift
  launch "$@"
  if ! wait_until "$seconds" ended "$pid"; then
    status=timeout
    return
  fi
  status=0
  wait "$pid" || status=$?
}

# --new-window opens a second window, over the first.
launch --new-window
wait_until 20 has_count 2 || fail "--new-window opened no second window"
second=$(newest)
on_top "$second" || fail "the second window is not on top"

# A second plain launch ends at once, and the first window comes forward. (No
# focus is given to the second window: without a window manager the X server
# gives the focus only to a request newer than the last change of focus.)
run_to_end 20
[ "$status" = 0 ] || fail "the second launch ended with status $status"
wait_until 10 on_top "$first" || fail "the first window did not come to the top"
wait_until 10 focused "$first" || fail "the first window did not get the focus"
has_count 2 || fail "a plain launch opened a window: $(count) show"

# --help and --version answer without asking the running window.
xdotool windowraise "$second"
wait_until 10 on_top "$second" || fail "the second window was not raised"
for option in --help --version; do
  run_to_end 20 "$option"
  [ "$status" = 0 ] || fail "$option ended with status $status"
done
sleep 1
on_top "$second" || fail "--help or --version brought the first window forward"

# Without a display, a launch says so and ends with status 1, as if none ran.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" >"$work/nodisplay.out" 2>"$work/nodisplay.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display: status $status"
grep -q "no graphical display" "$work/nodisplay.err" || fail "without a display: $(cat "$work/nodisplay.err")"
on_top "$second" || fail "a launch without a display brought the first window forward"

# A killed first instance leaves its lock and socket; the next launch opens a window.
kill -KILL "$app"
wait "$app" 2>/dev/null || true
app=""
wait_until 10 has_count 1 || fail "the killed window stayed"
[ -n "$(ls "$XDG_RUNTIME_DIR")" ] || fail "the killed instance left nothing behind to test with"
launch
wait_until 20 has_count 2 || fail "after a killed instance, a launch opened no window"
ended "$pid" && fail "after a killed instance, the launch ended"
run_to_end 20
[ "$status" = 0 ] || fail "the launch after the one that took over ended with status $status"
has_count 2 || fail "the instance that took over did not answer a later launch: $(count) windows show"

# Launches at the same moment end with one window, killed instances or not.
for round in 1 2 3; do
  for p in "${launched[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  wait_until 10 has_count 0 || fail "round $round: windows stayed after the kill"
  launched=()
  launch
  launch
  launch
  # Two of them hand over to the third and end; then the third alone shows its window.
  wait_until 30 one_runs || fail "round $round: $(running) of the launches still run"
  wait_until 20 has_count 1 || fail "round $round: launches at the same moment showed $(count) windows"
done

# A lock file left empty, as by an instance killed before it wrote its name:
# the next launch takes it over, opens a window and answers a later launch.
lock=$(echo "$XDG_RUNTIME_DIR"/korvesta-*.lock)
kill_all
[ -f "$lock" ] || fail "the killed instance left no lock file"
: >"$lock"
launch
wait_until 20 has_count 1 || fail "with an empty lock file, a launch opened no window"
run_to_end 20
[ "$status" = 0 ] || fail "with an empty lock file, the launch after the first ended with status $status"
has_count 1 || fail "with an empty lock file, the first launch did not answer the next: $(count) windows show"

# A relaunch that asked an instance killed while starting, before it answered,
# opens a window of its own. The first is stopped once it listens, so that the
# relaunch asks it and waits, and then killed.
kill_all
launch
starting=$pid
wait_until 20 listens "$starting" || fail "the first launch did not listen"
kill -STOP "$starting"
launch
relaunch=$pid
wait_until 20 asked "$starting" || fail "the relaunch did not ask the first launch"
kill -KILL "$starting"
wait "$starting" 2>/dev/null || true
wait_until 20 shows_window "$relaunch" || fail "after the first was killed before it answered, the relaunch showed no window"
has_count 1 || fail "after the first was killed before it answered: $(count) windows show"

# Another display: its own window, whatever runs on the first.
exec {other_fd}<> <(:)
Xvfb -displayfd "$other_fd" -screen 0 1280x800x24 -nolisten tcp >"$work/other.log" 2>&1 &
other_xvfb=$!
read -r -t 20 -u "$other_fd" other || { cat "$work/other.log"; exit 1; }
DISPLAY=":$other" launch
DISPLAY=":$other" wait_until 20 has_count 1 || fail "a launch on another display opened no window there"
has_count 1 || fail "a launch on another display changed the first one's windows"

if [ "$failures" -ne 0 ]; then
  cat "$work/launches.log"
  exit 1
fi
echo "one window on each display, brought forward by a second launch"
