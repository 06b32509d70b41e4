#!/usr/bin/env bash
# Installs what is missing, builds (Release), prepares the start folder
# (default ~/ZELVARION) and starts the program there.
#   ./run.sh [START_FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
start="${1:-$HOME/ZELVARION}"
"$here/scripts/install-deps"

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target zelvarion

mkdir -p "$start/Essential"
for f in "$here"/assets/Essential/*; do
  [ -e "$start/Essential/$(basename "$f")" ] || cp "$f" "$start/Essential/"
done

cd "$start"
exec "$build/src/app/zelvarion"
