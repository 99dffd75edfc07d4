#!/usr/bin/env bash
# Sets up what is missing, builds the game and runs it in a window. Extra arguments go to the game
# (for example --lang es, --scale=3); `tools/play.sh --help` prints its own usage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  -h | --help)
    cat <<'EOF'
usage: tools/play.sh [GAME OPTION...]

Sets up what is missing, builds the game in build/ and runs it in a window. The options go to the game, for example
--lang es or --scale=3; `build/selva --help` lists them once it is built. Without a display, run it in a virtual one
(xvfb-run tools/play.sh) or without a window (--headless). JOBS=N limits the build's parallel jobs.

  --help     prints this (also -h)
EOF
    exit 0
    ;;
esac
"$root/tools/setup.sh"
jobs="${JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs" --target selva
exec "$root/build/selva" "$@"
