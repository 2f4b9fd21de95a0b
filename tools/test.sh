#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: a bounded run of each fuzz target (tools/fuzz.sh), then
# the unit tests through CTest. Installs its own Debian packages when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh

build=out/test
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_SANITIZE=ON
cmake --build "$build" -j "$jobs"

bash tools/fuzz.sh

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"
