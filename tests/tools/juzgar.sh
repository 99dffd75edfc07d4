# How the tools' tests judge one run and tell it; each of them sources this file.
fallos=0
problema=""

# juzgar NAME RC WANT OUT TEXT [NOT]: the run called NAME exited RC and printed OUT. It must exit WANT (no-0: any
# status but 0), print TEXT, not print NOT, and find every command it ran; what the caller put in `problema` before
# counts too. Prints one line for the case (and OUT when it fails) and counts the failures in `fallos`.
juzgar() {
  local nombre="$1" rc="$2" want="$3" out="$4" text="$5" not="${6:-}"
  if [ "$want" = no-0 ]; then
    if [ "$rc" -eq 0 ]; then problema="$problema; exited 0"; fi
  elif [ "$rc" -ne "$want" ]; then
    problema="$problema; exited $rc, not $want"
  fi
  case "$out" in *"$text"*) ;; *) problema="$problema; printed no \"$text\"" ;; esac
  if [ -n "$not" ]; then case "$out" in *"$not"*) problema="$problema; printed \"$not\"" ;; esac; fi
  case "$out" in *"command not found"*) problema="$problema; a command was not found" ;; esac
  if [ -n "$problema" ]; then
    echo "$nombre: ${problema#; }"
    echo "$out" | sed 's/^/  | /'
    fallos=$((fallos + 1))
  else
    echo "$nombre: exit $rc"
  fi
  problema=""
}
