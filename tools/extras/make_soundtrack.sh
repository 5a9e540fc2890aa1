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
rm -f "$out"/*.mp3
# generated piece = soundtrack file name (also the track's title in the player);
# each track gets its entry for the player's list in config/soundtrack.
while IFS='|' read -r piece title; do
  lame --quiet --noreplaygain -V 6 --tt "${title#?? }" --ta "Three Hearts Cafe" --tl "Three Hearts Cafe" \
    --tn "${title%% *}" "$work/music/$piece.wav" "$out/$title.mp3"
  cat >"assets/config/soundtrack/track${title%% *}.json" <<EOF
// A track of the collector's soundtrack player (tools/extras/make_soundtrack.sh).
{
  "type": "MusicTrackItem",
  "MusicTrack": "StreamingAssets/Music/$title",
  "Filename": "$title"
}
EOF
done <<'LIST'
main_menu|01 Three Hearts Theme
setting0_cafe|02 The Little Town Cafe
setting1|03 Saloon at Sundown
setting2|04 Beach Shack Breeze
setting3|05 Edelweiss Lodge
setting4|06 The Old Bazaar
setting5|07 The Glasshouse Tea Room
LIST
