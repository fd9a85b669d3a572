#!/usr/bin/env bash
# Starts the real program on its own X server and gives it input while a long
# Draw runs. Modes:
#   queued-click  the grid and axes buttons clicked during a Draw of six billion
#                 samples, which Escape then stops, draw the grid and the axes
#                 after it;
#   shortcut      Ctrl+S during such a Draw opens the save dialog only once
#                 Escape has stopped it (had it opened at once, Escape would
#                 close it and the Draw would go on);
#   close         a window manager's close request ends the program with status 0
#                 within a second (the request is sent by the program given as $3);
#   exit          so does a click on the exit button.
# Exits 77 (skipped) where Xvfb or the X tools are missing.
set -euo pipefail
program=$1
mode=$2
sender=${3:-}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$program"

xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's top-left corner
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
# Places of the controls in the client area, in pixels: the domain boxes N and M
# of the power curve, its Draw button, the grid button and the exit button.
type_into() { click "$1" "$2"; xdotool key ctrl+a; xdotool type -- "$3"; }
# queued-click and shortcut end their Draw with Escape: it lasts far longer than
# the input takes, however busy the machine is.
range=3000
[ "$mode" = queued-click ] || [ "$mode" = shortcut ] && range=300000
type_into 176 162 "-$range"
type_into 144 162 "$range"
windows() { xdotool search --onlyvisible --name "${1:-^Korvesta\$}" 2>/dev/null | wc -l; }

click 36 122
for _ in $(seq 100); do
  [ "$(windows)" -ge 2 ] && break
  sleep 0.05
done
[ "$(windows)" -ge 2 ] || { echo "the Draw showed no progress"; exit 1; }

case $mode in
  queued-click)
    # Two clicks in a row wait for the Draw: the first must not be lost to the second.
    click 156 18  # the grid
    click 236 18  # the axes
    [ "$(windows)" -ge 2 ] || { echo "the Draw was over before the grid and axes buttons were clicked"; exit 1; }
    xdotool key Escape
    for _ in $(seq 1200); do
      [ "$(windows)" -eq 1 ] && break
      sleep 0.1
    done
    sleep 0.5
    import -window root "$work/shot.png"
    row() {  # y of a row of the client area -> black pixels across the free area
      convert "$work/shot.png" -crop "596x1+$((X + 300))+$((Y + $1))" txt:- | grep -c "#000000" || true
    }
    # The row of y = -3.5: the grid's vertical lines cross it; no curve does.
    black=$(row 489)
    # A row beside y = 0: only the three-pixel x axis covers it.
    axis=$(row 287)
    if [ "$black" -lt 8 ] || [ "$axis" -lt 500 ]; then
      cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
      echo "after the Draw: $black black pixels of the grid, $axis of the x axis; screenshot in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
      exit 1
    fi
    echo "the grid and axes buttons clicked during the Draw drew the grid and the axes after it"
    ;;
  shortcut)
    xdotool key ctrl+s Escape
    for _ in $(seq 200); do
      [ "$(windows)" -eq 1 ] && [ "$(windows '^حفظ الرسم كصورة')" -eq 1 ] && break
      sleep 0.1
    done
    if [ "$(windows)" -ne 1 ] || [ "$(windows '^حفظ الرسم كصورة')" -ne 1 ]; then
      echo "after Escape: $(windows) windows named Korvesta (the progress is one), $(windows '^حفظ الرسم كصورة') save dialogs"
      exit 1
    fi
    echo "Ctrl+S during the Draw opened the save dialog after it"
    ;;
  close | exit)
    start=$(date +%s%N)
    if [ "$mode" = close ]; then "$sender" "$window"; else click 36 18; fi
    ended=""
    for _ in $(seq 100); do
      state=$(awk '{ print $3 }' "/proc/$app/stat" 2>/dev/null || echo gone)
      if [ "$state" = Z ] || [ "$state" = gone ]; then ended=$(date +%s%N); break; fi
      sleep 0.01
    done
    [ -n "$ended" ] || { echo "the program still ran a second after the $mode request"; exit 1; }
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$work/app.log"; exit 1; }
    echo "the $mode request during the Draw ended the program with status 0 after $(((ended - start) / 1000000)) ms"
    ;;
esac
