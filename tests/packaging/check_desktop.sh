#!/usr/bin/env bash
# Validates a desktop entry. desktop-file-validate before 0.27 (Debian 12 has
# 0.26) does not know the key SingleMainWindow of the entry format 1.5 and
# calls it an error; that complaint alone is let through, any other fails.
set -euo pipefail
entry=$1
output=$(desktop-file-validate "$entry" 2>&1) || true
unknown='key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'
others=$(grep -vF "$unknown" <<<"$output" || true)
if [ -n "$others" ]; then
  echo "$output"
  exit 1
fi
echo "the desktop entry is valid"
