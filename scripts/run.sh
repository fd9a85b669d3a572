#!/usr/bin/env bash
# Builds Korvesta alone, without tests or benchmarks (installing what building
# and running it need, where missing), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/app/korvesta "$@"
