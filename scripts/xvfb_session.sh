# Sourced by the scripts that drive the real program: starts an X server of its
# own on the first free display, starts the program given as $1 on it, and waits
# for its window. Leaves $work (a scratch folder), $window (the window's id) and
# DISPLAY set; everything is stopped and removed on exit. KORVESTA_XVFB_SCREEN
# sets the screen, 1280x800x24 unless told. The session is the script's own:
# its runtime folder (where the program finds the window already open on a
# display), its settings and its kept sessions are in $work.
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "${KORVESTA_XVFB_SCREEN:-1280x800x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 -u "$fd" display || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime" "$work/config" "$work/state"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"

"$1" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Korvesta$' | head -n 1)
[ -n "$window" ] || { echo "the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 1
