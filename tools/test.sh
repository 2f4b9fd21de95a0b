#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: a bounded run of each fuzz target (tools/fuzz.sh), then
# the unit tests through CTest. Installs its own Debian packages when missing.
#
# One clang build serves both: every object carries ASan, UBSan and the
# fuzzer's coverage hooks, so the unit tests and the fuzz targets link the
# same libraries and nothing is compiled twice.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh

build=out/ci
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORN_SANITIZE=ON -DVORN_FUZZ=ON
cmake --build "$build" -j "$jobs" --target all fuzzers

FUZZ_BUILD="$build" bash tools/fuzz.sh

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"
