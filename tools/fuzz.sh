#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each from its seed corpus for a fixed
# number of inputs with a fixed seed, all targets side by side. Exits non-zero
# when any target crashes, hangs, leaks or fails a check; the input that did
# it is left in the build folder's artifacts/ (out/fuzz/artifacts/ by default).
#
#   tools/fuzz.sh                       every target, 20000 inputs each
#   tools/fuzz.sh json_reader_fuzzer    only the targets named
#   RUNS=1000000 tools/fuzz.sh          a longer run
#   JOBS=4 tools/fuzz.sh                build with 4 jobs (default: all cores)
#   FUZZ_BUILD=out/ci tools/fuzz.sh     use that build folder (tools/test.sh
#                                       shares its sanitizer build this way)
#
# The seed corpora are only read: inputs found during a run go to a
# temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh

build=${FUZZ_BUILD:-out/fuzz}
jobs=${JOBS:-$(nproc)}
runs=${RUNS:-20000}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORN_FUZZ=ON > /dev/null
cmake --build "$build" -j "$jobs" --target fuzzers

# Files the targets write (the Local State one writes a file per input) stay
# in memory where the machine has a memory file system.
work_root=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work_root=/dev/shm; fi
work=$(mktemp -d "$work_root/vorn-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

artifacts="$build/artifacts"
logs="$build/logs"
mkdir -p "$artifacts" "$logs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$(cd "$(dirname "$0")" && pwd)/lsan_suppressions.txt"

names=()
pids=()
while read -r name corpus dict; do
  if [ "$#" -gt 0 ] && [[ ! " $* " == *" $name "* ]]; then continue; fi
  args=(-runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts/$name-")
  if [ "$dict" != "-" ]; then args+=(-dict="$dict"); fi
  mkdir -p "$work/$name"
  seeds=()
  if [ -d "$corpus" ]; then seeds=("$corpus"); fi
  (
    start=$(date +%s)
    status=0
    TMPDIR="$work" "$build/fuzz/$name" "${args[@]}" "$work/$name" "${seeds[@]}" \
      > "$logs/$name.log" 2>&1 || status=$?
    echo "$(( $(date +%s) - start ))" > "$work/$name.seconds"
    exit "$status"
  ) &
  names+=("$name")
  pids+=("$!")
done < "$build/fuzzers.txt"

if [ "${#names[@]}" -eq 0 ]; then
  echo "error: no fuzz target matches: $*" >&2
  exit 1
fi

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    stats=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$logs/$name.log" | tail -1 |
            sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+/\1 runs, /; s/ exec\/s:.*//' || true)
    echo "ok   $name: ${stats:-done}, $(cat "$work/$name.seconds")s"
  else
    failed=1
    echo "FAIL $name (log: $logs/$name.log)"
    grep -E "ERROR|FATAL|Check failed|runtime error|SUMMARY|Test unit written" \
      "$logs/$name.log" | head -20 || true
  fi
done
exit "$failed"
