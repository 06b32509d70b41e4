#!/usr/bin/env bash
# Installs what is missing, builds with index checks on and every warning an
# error, and runs every test offscreen.  Extra arguments go to ctest (for
# example -R Helpers, or -L core for the unit tests of the core only).
# With ZV_SANITIZE=1 the same tests run in a build of their own (build/sanitize)
# with AddressSanitizer and UndefinedBehaviorSanitizer; the first finding
# fails its test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

build=build/test
options=(-DZV_BOUNDS_CHECK=ON -DZV_WERROR=ON)
if [ "${ZV_SANITIZE:-0}" = 1 ]; then
  build=build/sanitize
  # The benchmarks and the developer tools are built by the plain run only.
  options+=(-DZV_SANITIZE=ON -DZV_BUILD_BENCH=OFF -DZV_BUILD_TOOLS=OFF)
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/testsupport/lsan_suppressions.txt}"
fi
jobs=${ZV_JOBS:-$(nproc)}
# Debug keeps assertions on; -O1 without debug information compiles more than
# twice as fast as an optimised build and still runs the tests quickly.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
