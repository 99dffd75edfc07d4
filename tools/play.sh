#!/usr/bin/env bash
# Sets up what is missing, builds the game and runs it in a window. Extra arguments go to the game
# (for example --lang es, --scale 3).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
jobs="${JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs" --target selva
exec "$root/build/selva" "$@"
