#!/usr/bin/env bash
# Builds the benchmarks without sanitizers and runs them all (or those named).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
build=out/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)" --target benchmarks
for b in "$build"/*_bench; do
  name=$(basename "$b")
  if [ "$#" -gt 0 ] && [[ ! " $* " == *" $name "* ]]; then continue; fi
  echo "== $name"
  "$b"
done
