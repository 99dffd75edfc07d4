#!/usr/bin/env bash
# Each of the tools asked for its usage prints it and exits 0, before it sets up, builds or installs anything; an
# option it does not take is named, with exit 2. The PATH holds only what a tool needs to print, and stand-ins that
# record a set-up begun (nothing is installed, apt-get is written down).
#   tests/tools/ayuda.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/bin"
bin="$work/bin"
for c in bash dirname cat; do ln -s "$(command -v "$c")" "$bin/$c"; done
printf '#!/bin/sh\necho "dpkg-query was run" >>"%s/llamadas"\nexit 1\n' "$work" >"$bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get was run" >>"%s/llamadas"\nexit 100\n' "$work" >"$bin/apt-get"
chmod +x "$bin/dpkg-query" "$bin/apt-get"

fallos=0
# caso TOOL RC TEXT ARGS...: tools/TOOL run with ARGS exits with RC, prints TEXT and begins no set-up.
caso() {
  local tool="$1" want="$2" text="$3"
  shift 3
  local out rc problema=""
  set +e
  out="$(env -i PATH="$bin" HOME="$work" "$bin/bash" "$src/tools/$tool" "$@" 2>&1)"
  rc=$?
  set -e
  if [ "$rc" -ne "$want" ]; then problema="exited $rc, not $want"; fi
  case "$out" in *"$text"*) ;; *) problema="$problema; printed no \"$text\"" ;; esac
  case "$out" in *"command not found"*) problema="$problema; a command was not found" ;; esac
  if [ -e "$work/llamadas" ]; then problema="$problema; it began a set-up"; rm -f "$work/llamadas"; fi
  if [ -n "$problema" ]; then
    echo "tools/$tool $*: ${problema#; }"
    echo "$out" | sed 's/^/  | /'
    fallos=$((fallos + 1))
  else
    echo "tools/$tool $*: exit $rc"
  fi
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
