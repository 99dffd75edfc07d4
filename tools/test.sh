#!/usr/bin/env bash
# Sets up what is missing, then builds and runs the whole test suite twice: a normal build, and one with
# AddressSanitizer and UndefinedBehaviorSanitizer (skip it with --no-sanitize).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
jobs="${JOBS:-$(nproc)}"
sanitize=1
for a in "$@"; do
  case "$a" in
    --no-sanitize) sanitize=0 ;;
    *) echo "unknown option $a" >&2; exit 2 ;;
  esac
done

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

run() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

run "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$sanitize" = 1 ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSELVA_SANITIZE=ON
fi
