#!/usr/bin/env bash
# Makes the collector's soundtrack: the game's own music from the sound
# generator, encoded as MP3 with Debian's lame into the streaming assets,
# where the music player plays and copies them from. Installs lame when it
# is missing (only this step needs it).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v lame >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && $sudo apt-get install -y -qq lame >/dev/null
fi
cmake --preset release >/dev/null
cmake --build --preset release --target thc-soundgen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
./build/release/thc-soundgen "$work" >/dev/null
out=assets/StreamingAssets/Music
mkdir -p "$out"
# generated piece = soundtrack file name (also the track's title in the player)
while IFS='|' read -r piece title; do
  lame --quiet --noreplaygain -V 6 --tt "${title#?? }" --ta "Three Hearts Cafe" --tl "Three Hearts Cafe" \
    --tn "${title%% *}" "$work/music/$piece.wav" "$out/$title.mp3"
done <<'LIST'
main_menu|01 Three Hearts Theme
setting0_cafe|02 The Little Town Cafe
setting1|03 Morning Rush
setting2|04 Coffee Break
setting3|05 Busy Tables
setting4|06 Sunny Terrace
setting5|07 Closing Time
LIST
