#!/usr/bin/env bash
# Renders the game's icon (packaging/icons/threehearts.svg) to the PNG sizes a
# desktop looks for. The PNGs are committed; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (Debian: librsvg2-bin)"; exit 1; }
for size in 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" threehearts.svg -o "${size}x${size}/threehearts.png"
done
