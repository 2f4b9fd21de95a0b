#!/usr/bin/env bash
# Builds the stand-in browser with the product layer and runs it. Arguments go
# to the browser (for example --run-seconds=60 or --user-data-dir=DIR); with
# no --user-data-dir it runs on a new temporary folder. Installs its own
# Debian packages when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh

build=out/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)" --target vorn_browser vorn_bundle
exec "$build/Vorn.app/Contents/MacOS/vorn_browser" "$@"
