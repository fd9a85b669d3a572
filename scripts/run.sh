#!/usr/bin/env bash
# Builds Korvesta (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target korvesta
exec build/release/app/korvesta "$@"
