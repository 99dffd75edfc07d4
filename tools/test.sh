#!/usr/bin/env bash
# Sets up what is missing, then builds and runs the whole test suite twice: a normal build, and one with
# AddressSanitizer and UndefinedBehaviorSanitizer; --all adds the format check and three more builds, as CI runs it.
# Warnings are errors here. The options: usage() below, or tools/test.sh --help.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitize=1
all=0
usage() {
  cat <<'EOF'
usage: tools/test.sh [--all] [--no-sanitize]

Sets up what is missing, then builds and runs the whole test suite in build/ (RelWithDebInfo) and in build-asan/
(AddressSanitizer + UndefinedBehaviorSanitizer). Warnings are errors.

  --all          first checks that the tree follows .clang-format (tools/format.sh --check), then adds build-release/
                 (the benchmark's build), build-minsize/ and build-clang/ (Clang, no precompiled headers); what CI runs
  --no-sanitize  leaves out the sanitizer build
  --help         prints this (also -h)

JOBS=N limits the build's parallel jobs (default: every core).
EOF
}
for a in "$@"; do
  case "$a" in
    --no-sanitize) sanitize=0 ;;
    --all) all=1 ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown option $a" >&2; usage >&2; exit 2 ;;
  esac
done
jobs="${JOBS:-$(nproc)}"
if [ "$all" = 1 ]; then "$root/tools/setup.sh" clang clang-format; else "$root/tools/setup.sh"; fi

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

if [ "$all" = 1 ]; then "$root/tools/format.sh" --check; fi

run() {
  local dir="$1"; shift
  local start=$SECONDS
  cmake -S "$root" -B "$dir" -DSELVA_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  # A build that found no tests has not passed them.
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error --timeout 600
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
