#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a ZENTARI_FUZZ build for a while, from its checked-in seeds,
# several at once as the cores allow. New inputs and any crash go to <build>/fuzz/, never into
# the checked-in corpus.
#   tools/fuzz.sh <build folder> [seconds per target, default 60]
set -euo pipefail
build=$(realpath "${1:?usage: $0 <build folder> [seconds]}")
seconds=${2:-60}
cd "$(dirname "$0")/.."
source_folder=$PWD
source .ci/sanitizers.sh
work=$build/fuzz

targets=()
for source in tests/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  if [ ! -x "$build/tests/fuzz/$name" ]; then
    echo "fuzz: $build/tests/fuzz/$name is missing (configure with -DZENTARI_FUZZ=ON)" >&2
    exit 2
  fi
  targets+=("$name")
done
rm -rf "$work"
mkdir -p "$work"

fuzz_one() {
  local name=$1
  local options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1
                 -artifact_prefix="$work/$name-")
  if [ -f "$source_folder/tests/fuzz/$name.dict" ]; then
    options+=(-dict="$source_folder/tests/fuzz/$name.dict")
  fi
  mkdir -p "$work/$name"
  # The first folder takes what the fuzzer finds; the seeds are only read.
  "$build/tests/fuzz/$name" "${options[@]}" "$work/$name" "$source_folder/tests/fuzz/corpus/$name" \
    > "$work/$name.log" 2>&1
  echo $? > "$work/$name.result"
}
export -f fuzz_one
export source_folder build seconds work UBSAN_OPTIONS LSAN_OPTIONS
printf '%s\0' "${targets[@]}" | xargs -0 -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' fuzz {}

failed=0
for name in "${targets[@]}"; do
  if [ "$(cat "$work/$name.result")" = 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "fuzz: $name ran ${runs:-?} inputs in $seconds s, no fault"
  else
    failed=1
    echo "fuzz: $name FAILED; the end of $work/$name.log:" >&2
    tail -n 40 "$work/$name.log" >&2
    for input in "$work/$name"-*; do
      [ -e "$input" ] && echo "fuzz: the input that failed: $input" >&2
    done
  fi
done
exit $failed
