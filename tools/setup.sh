#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need, when any is missing (through sudo when not
# run as root; without sudo it prints the command for root to run and fails). Further package names given as
# arguments are installed too (tools/test.sh --all adds clang and clang-format).
set -euo pipefail
for a in "$@"; do
  case "$a" in
    -h | --help)
      cat <<'EOF'
usage: tools/setup.sh [PACKAGE...]

Installs the Debian 12 packages that the build, the tests and the game need, when any is missing, and the PACKAGEs
named (tools/test.sh --all adds clang and clang-format). Not run as root, it installs through sudo; without sudo it
prints the apt-get line for root to run, and fails.

  --help     prints this (also -h)
EOF
      exit 0
      ;;
    -*) echo "unknown option $a (tools/setup.sh --help says what it takes)" >&2; exit 2 ;;
  esac
done

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fontconfig libfontconfig-dev libgtest-dev
  fonts-dejavu-core fonts-averia-serif-gwf fonts-dancingscript fonts-adf-gillius
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      # Nothing to install through: say what root has to run, then stop before a build that cannot work.
      echo "missing packages: ${missing[*]}" >&2
      echo "this user is not root and there is no sudo; as root, run:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      echo "then run this command again" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
