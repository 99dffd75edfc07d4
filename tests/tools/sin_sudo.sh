#!/usr/bin/env bash
# The set-up run by a user who is not root, on a system without sudo, with packages missing: tools/setup.sh,
# tools/play.sh and tools/test.sh each say what root has to run (the packages) and fail, and none tries sudo or
# apt-get. CI runs as root, so the user, the system's package record and apt-get are stand-ins on a PATH of their own.
#   tests/tools/sin_sudo.sh SOURCE_DIR WORK_DIR
set -euo pipefail
. "$(dirname "$0")/comun.sh"
bin="$work/bin"
# Only the commands the scripts use before they install; sudo is not among them.
enlazar "$bin" bash dirname grep cat
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1000 || echo "uid=1000(jugador)"\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"  # nothing is installed
printf '#!/bin/sh\necho "apt-get was run" >>"%s/llamadas"\nexit 100\n' "$work" >"$bin/apt-get"
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"

for tool in setup.sh play.sh test.sh; do
  set +e
  out="$(env -i PATH="$bin" HOME="$work" JOBS=1 "$bin/bash" "$src/tools/$tool" 2>&1)"
  rc=$?
  set -e
  case "$out" in *"apt-get install -y --no-install-recommends "*libsdl2-dev*libgtest-dev*) ;;
    *) problema="; no apt-get line with the packages for root" ;; esac
  if [ -e "$work/llamadas" ]; then problema="$problema; it ran apt-get"; rm -f "$work/llamadas"; fi
  juzgar "tools/$tool" "$rc" no-0 "$out" ""
done
[ "$fallos" -eq 0 ]
