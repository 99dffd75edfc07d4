# What the tools' tests share; each of them sources this file first, with its own arguments: the source tree and a
# work folder, which is emptied.
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
fallos=0
problema=""

# enlazar DIR CMD...: DIR holds links to these commands of this system, to be a PATH of only them.
enlazar() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  for c in "$@"; do ln -s "$(command -v "$c")" "$dir/$c"; done
}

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
