#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need, when any is missing (through sudo when not
# run as root). Further package names given as arguments are installed too (tools/test.sh --all adds clang).
set -euo pipefail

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
  echo "installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
