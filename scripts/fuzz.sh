#!/usr/bin/env bash
# Fuzzes the text-to-double conversion for a bounded time under AddressSanitizer
# and UndefinedBehaviorSanitizer. Exits non-zero if the fuzzer finds a crash, a
# sanitizer report or a broken property.
#
#   KORVESTA_FUZZ_SECONDS  how long to fuzz (default 30)
#
# The committed seeds in tests/fuzz/corpus are copied to a working corpus under
# build/fuzz, so a run never changes the repository. A failing input is left in
# build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${KORVESTA_FUZZ_SECONDS:-30}
out=build/fuzz
binary=$out/tests/fuzz/conversion_fuzz
log=$out/fuzz.log

# The fuzz preset builds the platform library and the target with clang,
# libFuzzer and the sanitizers, into build/fuzz.
mkdir -p "$out"
if ! { cmake --preset fuzz && cmake --build --preset fuzz; } >"$out/build.log" 2>&1; then
  echo "fuzz: building the fuzzer failed:" >&2
  tail -n 30 "$out/build.log" >&2
  exit 1
fi

rm -rf "$out/corpus" "$out/artifacts"
mkdir -p "$out/corpus" "$out/artifacts"
cp tests/fuzz/corpus/* "$out/corpus/"

status=0
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$binary" -max_total_time="$seconds" -max_len=256 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" \
  "$out/corpus" >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzz: the conversion fuzzer failed (exit $status); full log $log, failing input in $out/artifacts" >&2
  # The report, the frames in our code, and where the input was written.
  grep -E 'ERROR: |runtime error: |SUMMARY: | in .* /.*(platform|tests/fuzz)/|Test unit written|^Base64: ' "$log" \
    | head -n 30 >&2 || tail -n 30 "$log" >&2
  exit 1
fi

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
units=$(find "$out/corpus" -type f | wc -l)
echo "fuzz: ${runs:-?} runs in ${seconds} s, no failure; working corpus $units inputs"
