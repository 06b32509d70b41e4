#!/usr/bin/env bash
# Installs what is missing, builds with index checks on, and runs every test
# offscreen.  Extra arguments go to ctest (for example -R Helpers).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=build/test
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_BOUNDS_CHECK=ON >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
