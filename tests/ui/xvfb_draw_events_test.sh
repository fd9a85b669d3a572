#!/usr/bin/env bash
# Starts the real program on its own X server and gives it input while a Draw
# of twenty billion samples runs, which lasts minutes and which only the input
# ends. Modes:
#   queued-click  the grid and axes buttons clicked during the Draw, which Escape
#                 then stops, draw the grid and the axes after it;
#   shortcut      Ctrl+S during the Draw opens the save dialog only once Escape
#                 has stopped it (had it opened at once, Escape would close it
#                 and the Draw would go on);
#   close         a window manager's close request ends the program with status 0
#                 (the request is sent by the program given as $4);
#   exit          so does a click on the exit button.
# The waits below wait for a state; their bounds, far shorter than the Draw,
# only end the test of a program that fails.
#
#   xvfb_draw_events_test.sh PROGRAM CONTROL_PLACES MODE [CLOSE_REQUEST_SENDER]
set -euo pipefail
mode=$3
sender=${4:-}
source "$(dirname "$0")/../../scripts/xvfb_session.sh" "$1"
source "$(dirname "$0")/xvfb_window.sh" "$2"

xdotool windowfocus --sync "$window"
type_into N -1000000
type_into M 1000000
click Command1
wait_until 30 progress_shows || { echo "the Draw showed no progress"; exit 1; }

case $mode in
  queued-click)
    # Two clicks in a row wait for the Draw: the first must not be lost to the second.
    click Command3  # the grid
    click Command4  # the axes
    progress_shows || { echo "the Draw was over before the grid and axes buttons were clicked"; exit 1; }
    xdotool key Escape
    progress_gone() { [ "$(windows)" -eq 1 ]; }
    wait_until 60 progress_gone || { echo "Escape did not stop the Draw"; exit 1; }
    row() {  # y of a user point -> black pixels across the free area in its row
      at 0 "$1"
      convert "$work/shot.png" -crop "$((FREE_WIDTH - 3))x1+$((X + FREE_LEFT + 3))+$py" txt:- | grep -c "#000000" || true
    }
    grid_and_axes() {
      shoot
      grid=$(row -3.5)  # the grid's vertical lines cross this row; no curve does
      axis=$(row "$(awk -v h="$VIEW_HEIGHT" 'BEGIN { print 5 / h }')")  # a row above y = 0: the three-pixel x axis only
      [ "$grid" -ge 8 ] && [ "$axis" -ge $(((FREE_WIDTH - 3) * 5 / 6)) ]
    }
    if ! wait_until 30 grid_and_axes; then
      cp "$work/shot.png" "${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
      echo "after the Draw: $grid black pixels of the grid, $axis of the x axis; screenshot in ${TMPDIR:-/tmp}/korvesta-xvfb-failure.png"
      exit 1
    fi
    echo "the grid and axes buttons clicked during the Draw drew the grid and the axes after it"
    ;;
  shortcut)
    xdotool key ctrl+s Escape
    saved_after() { [ "$(windows)" -eq 1 ] && [ "$(windows '^حفظ الرسم كصورة')" -eq 1 ]; }
    if ! wait_until 30 saved_after; then
      echo "after Escape: $(windows) windows named Korvesta (the progress is one), $(windows '^حفظ الرسم كصورة') save dialogs"
      exit 1
    fi
    echo "Ctrl+S during the Draw opened the save dialog after it"
    ;;
  close | exit)
    if [ "$mode" = close ]; then "$sender" "$window"; else click Command6; fi
    start=$SECONDS
    wait_until 30 program_ended || { echo "the program still ran 30 seconds after the $mode request"; exit 1; }
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$work/app.log"; exit 1; }
    echo "the $mode request during the Draw ended the program with status 0 after $((SECONDS - start)) s"
    ;;
esac
