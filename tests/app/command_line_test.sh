#!/usr/bin/env bash
# The command line answers without a display: --help and --version on standard
# output with status 0, a wrong option or argument with the usage on standard
# error and status 1; and with no display at all, two clear lines and status 1.
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with no display and no platform chosen; leaves $status, $work/out and $work/err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

for option in --help -h; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option: status $status"
  grep -q -- "--version" "$work/out" || fail "$option: no usage on standard output"
  [ ! -s "$work/err" ] || fail "$option: wrote to standard error: $(cat "$work/err")"
done

for option in --version -v; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option: status $status"
  [ "$(cat "$work/out")" = "korvesta $version" ] || fail "$option: printed '$(cat "$work/out")'"
done

# Qt's own options stay accepted, and a lesson's file with them.
run -platform offscreen --version
[ "$status" -eq 0 ] || fail "-platform offscreen --version: status $status"
run -platform offscreen --version "درس.korvesta"
[ "$status" -eq 0 ] || fail "--version with a lesson: status $status"

# One lesson file is taken, two are not; a language is one of ar, en and fr.
for wrong in --bogus -x "a.korvesta b.korvesta" "--lang de" --lang; do
  # shellcheck disable=SC2086
  run $wrong
  [ "$status" -eq 1 ] || fail "$wrong: status $status"
  [ ! -s "$work/out" ] || fail "$wrong: wrote to standard output"
  grep -q -- "--help" "$work/err" || fail "$wrong: no usage on standard error"
done

run --lang de
grep -q "لغة غير معروفة: de" "$work/err" || fail "--lang de: no Arabic line naming it"
grep -q "unknown language: de" "$work/err" || fail "--lang de: no English line naming it"
run --lang fr --version
[ "$status" -eq 0 ] || fail "--lang fr --version: status $status"

# No display: one Arabic and one English line instead of Qt's abort.
for display in unset ":4711"; do
  if [ "$display" = unset ]; then
    run
  else
    DISPLAY=$display env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >"$work/out" 2>"$work/err"
    status=$?
  fi
  [ "$status" -eq 1 ] || fail "display $display: status $status"
  [ "$(wc -l <"$work/err")" -eq 2 ] || fail "display $display: expected two lines, got: $(cat "$work/err")"
  grep -q "شاشة رسومية" "$work/err" || fail "display $display: no Arabic line"
  grep -q "no graphical display" "$work/err" || fail "display $display: no English line"
  ! grep -q "Reinstalling" "$work/err" || fail "display $display: Qt's own message shows"
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "the command line answers as it should"
