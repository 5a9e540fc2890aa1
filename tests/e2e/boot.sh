#!/usr/bin/env bash
# The game as a new player starts it: the logos, then the main menu through
# the loading scene; the publisher's edition stops at the privacy notice
# instead, since nobody has accepted it in a fresh data folder.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# Two logos of six seconds each, then the loading scene and the menu.
"$bin/threehearts" --headless --seconds 14 --size 640x360 --data-dir "$work/standard" >"$work/standard.log" 2>&1
grep -q "^LOAD MainMenuScene$" "$work/standard.log" || { cat "$work/standard.log"; exit 1; }
# Still on the logos before the first one is over.
"$bin/threehearts" --headless --seconds 5 --size 640x360 --data-dir "$work/early" >"$work/early.log" 2>&1
if grep -q "MOVE TO SCENE" "$work/early.log"; then echo "left the logos too early"; exit 1; fi

"$bin/threehearts" --headless --edition publisher --seconds 16 --size 640x360 --data-dir "$work/publisher" \
  >"$work/publisher.log" 2>&1
if grep -q "^LOAD MainMenuScene$" "$work/publisher.log"; then
  echo "the publisher's edition must wait on the privacy notice"; exit 1
fi
test "$(grep -c "MOVE TO SCENE" "$work/publisher.log")" -eq 1
echo "boot: logos, then the menu; the publisher's edition waits on the privacy notice"
