#!/usr/bin/env bash
# A scripted headless session of the game photographed at two moments in one
# run: the main menu, then the map that a click on Play opened.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
printf '1 click Canvas/MainMenuPanel/PlayButton\n' >"$work/play.txt"
# A player who has played before, straight on the menu (past the logos).
"$bin/thc-sim" --player Ann --print-profile --data-dir "$work/data" >/dev/null
"$bin/threehearts" --headless --scene MainMenuScene --seconds 3 --size 1024x768 --data-dir "$work/data" --input "$work/play.txt" \
  --events --screenshot-at 0.5 "$work/menu.png" --screenshot-at 2.5 "$work/map.png" >"$work/events.txt"
grep -q '"event":"panel","name":"MapPanel","open":true' "$work/events.txt"
for shot in menu map; do
  test "$(head -c 8 "$work/$shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
  # 1024 x 768, as asked.
  test "$(od -An -tx1 -j16 -N8 "$work/$shot.png" | tr -d ' \n')" = "0000040000000300"
done
if cmp -s "$work/menu.png" "$work/map.png"; then
  echo "the two moments look the same"
  exit 1
fi
echo "menu: $(stat -c %s "$work/menu.png") bytes, map: $(stat -c %s "$work/map.png") bytes"
