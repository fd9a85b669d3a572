# Sourced by the scripts that drive the real window, after
# scripts/xvfb_session.sh, with the program that prints the places of the
# window's controls (control_places) as $1. Leaves:
#   X, Y, WIDTH, HEIGHT        the client area on the screen, as the X server has it;
#   VIEW_WIDTH, VIEW_HEIGHT    what the view maps: x from -10 to 5 across it, y
#                              from 5 to -5 down it; its free part, right of the
#                              panel, is fitted into the window's free part,
#                              aspect kept and centred;
#   FREE_LEFT, FREE_WIDTH, FREE_HEIGHT
#                              the free drawing area right of the panel, in the client area;
# and the functions below, to click controls by name, to wait for a state of
# the screen and to read user points off a screenshot.
"$1" >"$work/places" 2>"$work/places.log" || { echo "the places of the controls are unknown"; cat "$work/places.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ VIEW_WIDTH VIEW_HEIGHT < <(grep '^view ' "$work/places")
read -r _ panel_left _ panel_width _ < <(grep '^Picture1 ' "$work/places")
FREE_LEFT=$((panel_left + panel_width))
FREE_WIDTH=$((WIDTH - FREE_LEFT))
FREE_HEIGHT=$HEIGHT

centre() {  # name -> cx cy: the middle of the control on the screen
  local found
  found=$(awk -v name="$1" '$1 == name { print int($2 + $4 / 2), int($3 + $5 / 2) }' "$work/places")
  [ -n "$found" ] || { echo "the window has no control $1"; exit 1; }
  read -r cx cy <<<"$found"
  cx=$((X + cx)) cy=$((Y + cy))
}
click() { centre "$1"; xdotool mousemove "$cx" "$cy" click 1; }
type_into() { click "$1"; xdotool key ctrl+a; xdotool type -- "$2"; }

# How many windows of that name show (the program's own by default; its progress
# has the same name).
windows() { xdotool search --onlyvisible --name "${1:-^Korvesta\$}" 2>/dev/null | wc -l; }
progress_shows() { [ "$(windows)" -ge 2 ]; }
# Whether the program has ended (it may wait as a zombie for the script).
program_ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$app/stat" 2>/dev/null || echo gone)
  [ "$state" = Z ] || [ "$state" = gone ]
}
# Runs the command until it succeeds, at most the given seconds: the test waits
# for a state, and the time only bounds how long a broken program is given.
wait_until() {  # seconds command [argument...]
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# A new screenshot, $work/shot.png, and a new round of checks on it.
shoot() {
  import -window root "$work/shot.png"
  failures=0
  found=""
}
at() {  # x y -> px py: the screen pixel that holds the user point (x, y)
  read -r px py < <(awk -v x="$1" -v y="$2" -v X="$X" -v Y="$Y" -v w="$VIEW_WIDTH" -v h="$VIEW_HEIGHT" \
    -v W="$WIDTH" -v H="$HEIGHT" -v f="$FREE_LEFT" \
    'BEGIN {
       r = H < h ? h + 1 : h  # a lower window shows the row below the view too
       s = (W - f) / (w - f); if (H / r < s) s = H / r
       ox = f + (W - f - (w - f) * s) / 2 - f * s; oy = (H - r * s) / 2
       printf "%d %d\n", X + int((x + 10) / (15 / w) * s + ox), Y + int((5 - y) / (10 / h) * s + oy)
     }')
}
expect() {  # x y colour: the screenshot shows the colour at the user point
  local got
  at "$1" "$2"
  got=$(convert "$work/shot.png" -format "%[pixel:p{$px,$py}]" info:)
  if [ "$got" != "$3" ]; then
    found+="at ($1, $2): expected $3, got $got"$'\n'
    failures=$((failures + 1))
  fi
}
shown() { [ "$failures" -eq 0 ]; }  # every check of the round passed
# Ends the test with the last round's verdict, keeping the screenshot of a failure.
verdict() {  # message of success
  if [ "$failures" -ne 0 ]; then
    printf '%s' "$found"
    cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
    echo "screenshot kept in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
    exit 1
  fi
  echo "$1"
}
