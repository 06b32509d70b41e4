#!/usr/bin/env bash
# Installs what is missing, builds with index checks on, and runs every test
# offscreen.  Extra arguments go to ctest (for example -R Helpers).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=build/test
jobs=$(nproc)
# Debug keeps assertions on; -O1 without debug information compiles more than
# twice as fast as an optimised build and still runs the tests quickly.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DZV_BOUNDS_CHECK=ON >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
