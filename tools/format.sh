#!/usr/bin/env bash
# Formats C++ files by .clang-format: `tools/format.sh FILE...` formats those files in place, `tools/format.sh --all`
# formats the whole tree, and `tools/format.sh --check` formats nothing and lists the files that differ (exit 1 when
# any does). The scene tables of areas/areaN/ are left as they are laid out (their .clang-format disables it).
# The tree's files are those git knows and those not yet added that it does not ignore; in a tree without git (a copy,
# or a machine without it) every .cpp and .h but those under the folders .gitignore leaves out at the top.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

usage() {
  cat <<'EOF'
usage: tools/format.sh --check | --all | FILE...

  --check    formats nothing: lists the tree's C++ files that differ from .clang-format, exit 1 when any does
  --all      formats every C++ file of the tree in place
  FILE...    formats those files in place
  --help     prints this (also -h)

The tree's files are those git knows and those not yet added that it does not ignore; without git, every .cpp and .h
under the top but the folders .gitignore leaves out there (the builds). Needs clang-format (apt-get install
clang-format), or CLANG_FORMAT naming one.
EOF
}

case "${1:-}" in
  -h | --help) usage; exit 0 ;;
  --check | --all) ;;
  "" | -*) usage >&2; exit 2 ;;
esac

fmt="${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$fmt" ]; then
  echo "clang-format is not installed (Debian: apt-get install clang-format)" >&2
  exit 2
fi
case "$1" in
  --check | --all) ;;
  *) exec "$fmt" -i "$@" ;;
esac

# Whether git keeps this very tree (not a copy of it unpacked inside some other repository).
in_git() {
  command -v git >/dev/null 2>&1 || return 1
  local top
  top="$(git rev-parse --show-toplevel 2>/dev/null)" || return 1
  [ "$(cd "$top" && pwd -P)" = "$(pwd -P)" ]
}

# The tree's C++ files, one a line; fails, naming why, when it cannot list them.
tree() {
  if in_git; then
    local listed
    if ! listed="$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')"; then
      echo "tools/format.sh: git could not list the tree's files (above)" >&2
      return 1
    fi
    # A file deleted but not yet committed is still in git's index.
    while IFS= read -r f; do
      if [ -n "$f" ] && [ -f "$f" ]; then echo "$f"; fi
    done <<<"$listed"
    return 0
  fi
  local prune=(-name '.?*')
  if [ -f .gitignore ]; then
    local line p
    while IFS= read -r line || [ -n "$line" ]; do
      case "$line" in
        /*/) p="${line#/}"; prune+=(-o -path "./${p%/}") ;;
      esac
    done <.gitignore
  fi
  find . -type d \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n'
}

# A list that could not be made, or that is empty, checks nothing: it never passes for a tree that follows the style.
if ! files="$(tree)"; then
  echo "tools/format.sh: no list of the C++ files in $root; nothing was checked" >&2
  exit 2
fi
if [ -z "$files" ]; then
  echo "tools/format.sh: found no C++ files in $root; nothing was checked" >&2
  exit 2
fi

case "$1" in
  --check)
    differ=0
    total=0
    while IFS= read -r f; do
      total=$((total + 1))
      if ! "$fmt" --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "$f"
        differ=$((differ + 1))
      fi
    done <<<"$files"
    echo "$differ of $total files differ from .clang-format" >&2
    [ "$differ" -eq 0 ]
    ;;
  --all) while IFS= read -r f; do "$fmt" -i "$f"; done <<<"$files" ;;
esac
