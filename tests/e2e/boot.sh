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
scene() { grep -q "\"event\":\"scene\",\"name\":\"$2\"" "$1"; }

# Two logos of six seconds each, then the loading scene and the menu.
"$bin/threehearts" --headless --events --seconds 14 --size 640x360 --data-dir "$work/standard" >"$work/standard.txt"
scene "$work/standard.txt" LogoScene && scene "$work/standard.txt" LoadingScene &&
  scene "$work/standard.txt" MainMenuScene || { cat "$work/standard.txt"; exit 1; }
# Still on the logos before the second one is over.
"$bin/threehearts" --headless --events --seconds 5 --size 640x360 --data-dir "$work/early" >"$work/early.txt"
if scene "$work/early.txt" LoadingScene; then echo "left the logos too early"; exit 1; fi

"$bin/threehearts" --headless --events --edition publisher --seconds 16 --size 640x360 \
  --data-dir "$work/publisher" >"$work/publisher.txt"
scene "$work/publisher.txt" PrivacyPolicyScene || { cat "$work/publisher.txt"; exit 1; }
if scene "$work/publisher.txt" MainMenuScene; then
  echo "the publisher's edition must wait on the privacy notice"; exit 1
fi
echo "boot: logos, then the menu; the publisher's edition waits on the privacy notice"
