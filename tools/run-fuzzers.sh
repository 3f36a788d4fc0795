#!/bin/bash
# Runs every fuzz target of a fuzz build (make fuzz) for a bounded time each,
# some at once, and fails when any of them found an input that crashes,
# leaks, runs over 10 s or takes over 2 GB. Each target's corpus grows under
# BUILD/fuzz-work/corpus/NAME across runs; what it found is kept under
# BUILD/fuzz-work/artifacts/NAME/ and its log is BUILD/fuzz-work/NAME.log.
#   tools/run-fuzzers.sh BUILD [SECONDS=60] [JOBS=4] [NAME...]
set -u
build=$(cd "$1" && pwd)
seconds=${2:-60}
jobs=${3:-4}
shift $(( $# < 3 ? $# : 3 ))
fuzzers="$build/fuzzers"
work="$build/fuzz-work"
mkdir -p "$work"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/fuzz/lsan.supp:print_suppressions=0"
command -v llvm-symbolizer >/dev/null && export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)

run_one() {
  local name=$1 bin="$fuzzers/$1"
  local corpus="$work/corpus/$name" seeds="$work/seeds/$name" artifacts="$work/artifacts/$name/"
  local log="$work/$name.log"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds" "$artifacts"
  # The seeds: files of the fixtures and of the staged folder, and those the
  # target makes with the system's own writers.
  shopt -s globstar nullglob nocaseglob
  local pattern f
  while IFS= read -r pattern; do
    [ -n "$pattern" ] || continue
    for f in $pattern; do
      [ -f "$f" ] && cp -f "$f" "$seeds/$(printf '%s' "$f" | md5sum | cut -c1-8)-$(basename "$f")"
    done
  done < "$fuzzers/$name.seeds"
  TESSAL_FUZZ_MAKE_SEEDS="$seeds" timeout 120 "$bin" >/dev/null 2>&1
  # An input over 10 s, or over 2 GB, is a finding like a crash; the whole
  # run is cut if the target itself stops answering.
  timeout $((seconds + 300)) "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1
  local rc=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  if [ $rc -eq 0 ]; then
    echo "ok      $name: ${runs:-?} inputs in ${seconds} s, corpus $(ls "$corpus" | wc -l) files"
  else
    echo "FAILED  $name (exit $rc): see $log; the input is in $artifacts"
    grep -E 'ERROR: |SUMMARY: |runtime error|Test unit written' "$log" | head -5 | sed 's/^/          /'
  fi
  return $rc
}
export -f run_one
export fuzzers work seconds

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for b in "$fuzzers"/*; do
    [ -f "$b" ] && [ -x "$b" ] && names+=("$(basename "$b")")
  done
fi
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $fuzzers" >&2; exit 1; }
echo "fuzzing ${#names[@]} targets for ${seconds} s each, ${jobs} at a time..."
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
status=$?
[ $status -eq 0 ] && echo "every fuzz target ran clean" || echo "some fuzz target found a fault"
exit $status
