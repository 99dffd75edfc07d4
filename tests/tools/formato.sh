#!/usr/bin/env bash
# tools/format.sh --check in small trees of its own: with git (a file not yet added is checked, one git ignores is
# not), without git on the PATH, in a copy that no repository keeps or that lies inside another one's ignored folder,
# and where the list of files cannot be made or is empty. It passes only a tree it looked at and found in style.
#   tests/tools/formato.sh SOURCE_DIR WORK_DIR       (exit 77: no clang-format, nothing to run)
set -euo pipefail
. "$(dirname "$0")/comun.sh"
fmt="${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$fmt" ]; then
  echo "no clang-format: skipped"
  exit 77
fi

# A PATH with what the tool needs and no git; another with a git that cannot list the files.
sin_git="$work/sin-git"
enlazar "$sin_git" bash dirname find cat
ln -s "$fmt" "$sin_git/clang-format"
git_roto="$work/git-roto"
enlazar "$git_roto" bash dirname find cat pwd
ln -s "$fmt" "$git_roto/clang-format"
cat >"$git_roto/git" <<'GIT'
#!/bin/sh
case "$1" in
  rev-parse) pwd ;;
  *) echo "fatal: the index is unreadable" >&2; exit 128 ;;
esac
GIT
chmod +x "$git_roto/git"

# arbol DIR: a tree with the tool, the style, the ignore list, one file in style and a file out of style in an
# ignored build folder and in a hidden one.
arbol() {
  local d="$1"
  mkdir -p "$d/tools" "$d/a" "$d/build-x" "$d/.oculto"
  cp "$src/tools/format.sh" "$d/tools/"
  cp "$src/.clang-format" "$src/.gitignore" "$d/"
  printf 'int  f( ){return 1;}\n' >"$d/a/bien.cpp"
  (cd "$d" && "$fmt" -i a/bien.cpp)
  printf 'int  g( ){return 2;}\n' >"$d/build-x/mal.cpp"
  cp "$d/build-x/mal.cpp" "$d/.oculto/mal.h"
}
mal() { printf 'int  h( ){return 3;}\n' >"$1"; }

# caso NAME DIR PATH RC TEXT [NOT]: tools/format.sh --check in DIR with PATH exits with RC, prints TEXT and not NOT.
caso() {
  local nombre="$1" d="$2" path="$3" want="$4" text="$5" not="${6:-}"
  local out rc
  set +e
  out="$(cd "$d" && env -i PATH="$path" HOME="$work" GIT_CEILING_DIRECTORIES="${CEILING:-}" \
    "$path/bash" tools/format.sh --check 2>&1)"
  rc=$?
  set -e
  juzgar "$nombre" "$rc" "$want" "$out" "$text" "$not"
}

# No git on the PATH: the files are found without it, the ignored and hidden folders left out.
arbol "$work/copia"
caso "without git, in style" "$work/copia" "$sin_git" 0 "0 of 1 files differ" "mal"
mal "$work/copia/a/nuevo.cpp"
caso "without git, a file out of style" "$work/copia" "$sin_git" 1 "1 of 2 files differ" "build-x"
caso "without git, the file named" "$work/copia" "$sin_git" 1 "a/nuevo.cpp" ".oculto"

if command -v git >/dev/null 2>&1; then
  git_path="$work/con-git"
  cp -a "$sin_git" "$git_path"
  ln -s "$(command -v git)" "$git_path/git"
  # A copy that no repository keeps (as one unpacked from `git archive`), and one in a folder that another
  # repository ignores (as a build folder): the files are found as without git.
  CEILING="$work" caso "no repository" "$work/copia" "$git_path" 1 "1 of 2 files differ" "build-x"
  mkdir -p "$work/fuera"
  (cd "$work/fuera" && git init -q && printf '/copia/\n' >.gitignore)
  cp -a "$work/copia" "$work/fuera/"
  caso "inside another repository" "$work/fuera/copia" "$git_path" 1 "1 of 2 files differ" "build-x"

  # A repository: what git keeps, and a new file not yet added, but nothing it ignores.
  arbol "$work/repo"
  (cd "$work/repo" && git init -q && git add -A &&
    git -c user.name=t -c user.email=t@t commit -qm tree && git rm -q --cached --ignore-unmatch .oculto/mal.h)
  printf '.oculto/\n' >>"$work/repo/.gitignore"
  CEILING="$work" caso "a repository in style" "$work/repo" "$git_path" 0 "0 of 1 files differ"
  mal "$work/repo/a/nuevo.cpp"
  CEILING="$work" caso "a file not yet added" "$work/repo" "$git_path" 1 "a/nuevo.cpp" "build-x"
  # A file deleted but not yet committed is not looked for.
  rm "$work/repo/a/bien.cpp"
  CEILING="$work" caso "a file deleted" "$work/repo" "$git_path" 1 "1 of 1 files differ" "bien.cpp"
else
  echo "no git: the cases in a repository skipped"
fi

# A list that cannot be made, or is empty, is never a pass.
caso "git fails" "$work/copia" "$git_roto" 2 "nothing was checked" "files differ"
mkdir -p "$work/vacio/tools"
cp "$src/tools/format.sh" "$work/vacio/tools/"
caso "no C++ files" "$work/vacio" "$sin_git" 2 "found no C++ files" "files differ"
[ "$fallos" -eq 0 ]
