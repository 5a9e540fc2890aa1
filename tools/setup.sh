#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Idempotent: it says nothing and changes nothing when all is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core fonts-nanum
  nlohmann-json3-dev libpugixml-dev libssl-dev libtinyobjloader-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format xvfb xauth ccache lame librsvg2-bin python3-fonttools
  desktop-file-utils appstream dpkg-dev
  clang libclang-rt-14-dev clang-tidy-19
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
