#!/usr/bin/env bash
# Formats C++ files by .clang-format: `tools/format.sh FILE...` formats those files in place, `tools/format.sh --all`
# formats the whole tree, and `tools/format.sh --check` formats nothing and lists the files that differ (exit 1 when
# any does). The scene tables of areas/areaN/ are left as they are laid out (their .clang-format disables it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
fmt="${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$fmt" ]; then
  echo "clang-format is not installed (Debian: apt-get install clang-format)" >&2
  exit 2
fi
tree() { git ls-files '*.cpp' '*.h'; }
case "${1:-}" in
  --check)
    differ=0
    while read -r f; do
      if ! "$fmt" --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "$f"
        differ=$((differ + 1))
      fi
    done < <(tree)
    echo "$differ files differ from .clang-format" >&2
    [ "$differ" -eq 0 ]
    ;;
  --all) tree | xargs "$fmt" -i ;;
  "" | -*) echo "usage: tools/format.sh --check | --all | FILE..." >&2; exit 2 ;;
  *) "$fmt" -i "$@" ;;
esac
