#!/usr/bin/env bash
# Records the replay corpus again: every shipped level played by the expert
# bot (seed 1) through the scene changer, as thc-sim --level N plays it. Each
# level gives its recording (the bot's input and the state's checksums) and
# the result line the play ended with. Run it only when a change of the
# game's behaviour is intended, and say in the commit why the results moved.
#   tests/replays/regenerate.sh [BIN]   (BIN: a build's bin folder, default build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bin="${1:-$root/build/release}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -f "$here"/level_*.rec "$here"/level_*.result
for scene in "$root"/assets/scenes/level_*.json; do
  name=$(basename "$scene" .json)
  level=${name#level_}
  [[ "$level" =~ ^[0-9]+$ ]] || continue
  "$bin/thc-sim" --level "$level" --bot expert --seed 1 --data-dir "$work/$level" \
    --record "$here/$name.rec" | grep '"level_complete"' >"$here/$name.result"
  echo "$name: $(cat "$here/$name.result")"
done
