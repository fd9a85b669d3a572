#!/usr/bin/env bash
# Fuzzes the text-to-double conversion, the x of a Draw's samples and the lesson
# reader, each for a bounded time, under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero if a fuzzer finds a crash, a
# sanitizer report or a broken property.
#
#   KORVESTA_FUZZ_SECONDS  how long to fuzz each target (default 30)
#
# The committed seeds (tests/fuzz/corpus for the conversion, tests/fuzz/sample_corpus
# for the samples, tests/fuzz/lesson_corpus for the lessons) are copied to working
# corpora under build/fuzz, so a run never changes the repository. A failing
# input is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${KORVESTA_FUZZ_SECONDS:-30}
out=build/fuzz

# The fuzz preset builds the targets and what they fuzz with clang,
# libFuzzer and the sanitizers, into build/fuzz.
mkdir -p "$out"
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j 4; } >"$out/build.log" 2>&1; then
  echo "fuzz: building the fuzzer failed:" >&2
  tail -n 30 "$out/build.log" >&2
  exit 1
fi

rm -rf "$out/artifacts"
mkdir -p "$out/artifacts"

# fuzz <target> <seed folder> <max input length>
fuzz() {
  local target=$1 seeds=$2 max_len=$3
  local binary=$out/tests/fuzz/$target corpus=$out/corpus/$target log=$out/$target.log
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus/"
  local status=0
  ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" \
    "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target failed (exit $status); full log $log, failing input in $out/artifacts" >&2
    # The report, the frames in our code, and where the input was written.
    grep -E 'ERROR: |runtime error: |SUMMARY: | in .* /.*(platform|engine|ui|tests/fuzz)/|Test unit written|^Base64: ' "$log" \
      | head -n 30 >&2 || tail -n 30 "$log" >&2
    return 1
  fi
  local runs units
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  units=$(find "$corpus" -type f | wc -l)
  echo "fuzz: $target: ${runs:-?} runs in ${seconds} s, no failure; working corpus $units inputs"
}

fuzz conversion_fuzz tests/fuzz/corpus 256
fuzz sample_sequence_fuzz tests/fuzz/sample_corpus 64
# A lesson of four Draws is some 8 KB; room enough to grow one.
fuzz lesson_fuzz tests/fuzz/lesson_corpus 65536
