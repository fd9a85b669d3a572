#!/usr/bin/env bash
# Runs the real program natively under Wayland, on a headless weston of its
# own: the window is a Wayland toplevel named Korvesta, a second launch on the
# same compositor brings it forward and ends, and --new-window opens another.
# Skipped where Qt's Wayland platform (qt6-wayland) is not installed.
#
#   weston_test.sh PROGRAM
set -euo pipefail
program=$1
plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -n 1)
[ -n "$plugin" ] || { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config WAYLAND_DISPLAY=korvesta-test QT_QPA_PLATFORM=wayland
unset DISPLAY

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
wait_until() {  # seconds command [argument...]
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo gone)
  [ "$state" = Z ] || [ "$state" = gone ]
}

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 --height=800 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_until 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

# The client's side of the protocol names the toplevel it makes.
toplevel() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Korvesta")' "$1"; }
WAYLAND_DEBUG=client "$program" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
wait_until 30 toplevel "$work/first.log" || fail "the program made no Wayland toplevel named Korvesta"
ended "$first" && fail "the program ended: $(grep -v '^\[' "$work/first.log")"

status=0
WAYLAND_DEBUG=client timeout 30 "$program" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second launch ended with status $status: $(grep -v '^\[' "$work/second.log")"
! toplevel "$work/second.log" || fail "the second launch made a toplevel of its own"

WAYLAND_DEBUG=client "$program" --new-window >"$work/third.log" 2>&1 &
pids+=($!)
wait_until 30 toplevel "$work/third.log" || fail "--new-window made no toplevel of its own"

if [ "$failures" -ne 0 ]; then
  tail -n 20 "$work/weston.log"
  exit 1
fi
echo "the window runs natively under Wayland, one on the compositor unless asked for another"
