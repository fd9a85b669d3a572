#!/usr/bin/env bash
# Runs a check that needs outside programs, or reports it skipped when one of
# them is not installed (exit status 77, which ctest counts as a skip).
#
#   with_tools.sh PROGRAM... -- COMMAND [ARGUMENT...]
set -euo pipefail
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; exit 77; }
  shift
done
if [ $# -lt 2 ]; then
  echo "usage: with_tools.sh PROGRAM... -- COMMAND [ARGUMENT...]" >&2
  exit 2
fi
shift
exec "$@"
