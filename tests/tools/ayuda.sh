#!/usr/bin/env bash
# Each of the tools asked for its usage prints it and exits 0, before it sets up, builds or installs anything; an
# option it does not take is named, with exit 2. The PATH holds only what a tool needs to print, and stand-ins that
# record a set-up begun (nothing is installed, apt-get is written down).
#   tests/tools/ayuda.sh SOURCE_DIR WORK_DIR
set -euo pipefail
. "$(dirname "$0")/comun.sh"
bin="$work/bin"
enlazar "$bin" bash dirname cat
printf '#!/bin/sh\necho "dpkg-query was run" >>"%s/llamadas"\nexit 1\n' "$work" >"$bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get was run" >>"%s/llamadas"\nexit 100\n' "$work" >"$bin/apt-get"
chmod +x "$bin/dpkg-query" "$bin/apt-get"

# caso TOOL RC TEXT ARGS...: tools/TOOL run with ARGS exits with RC, prints TEXT and begins no set-up.
caso() {
  local tool="$1" want="$2" text="$3"
  shift 3
  local out rc
  set +e
  out="$(env -i PATH="$bin" HOME="$work" "$bin/bash" "$src/tools/$tool" "$@" 2>&1)"
  rc=$?
  set -e
  if [ -e "$work/llamadas" ]; then problema="; it began a set-up"; rm -f "$work/llamadas"; fi
  juzgar "tools/$tool $*" "$rc" "$want" "$out" "$text"
}

for tool in setup.sh play.sh test.sh format.sh; do
  for ayuda in --help -h; do
    caso "$tool" 0 "usage: tools/$tool" "$ayuda"
  done
done
# test.sh looks at every option first: --help after another is still help, a wrong one is named.
caso test.sh 0 "usage: tools/test.sh" --no-sanitize --help
caso test.sh 2 "unknown option --fly" --fly
caso setup.sh 2 "unknown option --fly" --fly
caso format.sh 2 "usage: tools/format.sh" --fly
caso format.sh 2 "usage: tools/format.sh"
[ "$fallos" -eq 0 ]
