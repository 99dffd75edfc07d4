#!/usr/bin/env bash
# Sets up what is missing, then builds and runs the whole test suite twice: a normal build, and one with
# AddressSanitizer and UndefinedBehaviorSanitizer (skip it with --no-sanitize). Warnings are errors here.
#   --all          first checks that the tree follows .clang-format (tools/format.sh --check), then adds the Release
#                  and MinSizeRel builds with GCC (the benchmark is built in Release) and a build with Clang without
#                  precompiled headers; each runs the whole suite. This is what CI runs.
#   --no-sanitize  leaves out the sanitizer build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
sanitize=1
all=0
for a in "$@"; do
  case "$a" in
    --no-sanitize) sanitize=0 ;;
    --all) all=1 ;;
    *) echo "unknown option $a" >&2; exit 2 ;;
  esac
done
if [ "$all" = 1 ]; then "$root/tools/setup.sh" clang clang-format; else "$root/tools/setup.sh"; fi

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

if [ "$all" = 1 ]; then "$root/tools/format.sh" --check; fi

run() {
  local dir="$1"; shift
  local start=$SECONDS
  cmake -S "$root" -B "$dir" -DSELVA_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
  echo "== $(basename "$dir"): built and tested in $((SECONDS - start)) s"
}

run "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$sanitize" = 1 ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSELVA_SANITIZE=ON
fi
if [ "$all" = 1 ]; then
  run "$root/build-release" -DCMAKE_BUILD_TYPE=Release
  run "$root/build-minsize" -DCMAKE_BUILD_TYPE=MinSizeRel
  # Without the precompiled headers: every unit must include what it uses.
  CXX=clang++ run "$root/build-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVA_PCH=OFF
fi
echo "== all builds passed in $SECONDS s"
