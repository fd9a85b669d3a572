#!/usr/bin/env bash
# Checks that every C++ source and header follows .clang-format.
set -euo pipefail
cd "$1"
mapfile -t files < <(find engine platform ui app tests bench resources -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "no sources found"; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
