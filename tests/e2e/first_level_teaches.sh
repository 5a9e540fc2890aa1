#!/usr/bin/env bash
# A new player's first level, booted as the player starts the game: the story
# dialog comes up over level 1 and is tapped through line by line, then the
# hints lead through the first guest (the coffee machine, the table, the
# coin), each hint giving way to the next as the player does what it says;
# the level then runs to its end.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.txt" <<SCRIPT
# Skip both logos, name the player, open the map and start level 1.
0.5 key Space
+0.5 key Space
+1.5 click Canvas/PlayersPanel/CreatePanel/Board/Entry
+0.1 key Backspace
+0.1 key Backspace
+0.1 key Backspace
+0.1 key Backspace
+0.1 key Backspace
+0.1 key Backspace
+0.2 text Ann
+0.3 click Canvas/PlayersPanel/CreatePanel/Board/OkButton
+0.5 click Canvas/PlayersPanel/Board/CloseButton
+1 click Canvas/MainMenuPanel/PlayButton
+1 click Canvas/MapPanel/Move/StandartLevels/level_1
# A new player's first Play shows the intro cartoon: skip it.
+1 click Canvas/MapPanel/LevelDescription/Buttons/Cartoon_Intro
+3 click Interface/SkipButton
# The story: one tap per line.
+1.4 click Dialog/TapArea
+0.7 click Dialog/TapArea
+0.7 click Dialog/TapArea
+0.7 click Dialog/TapArea
# The first guest: coffee, serve, collect.
27 click Kitchen/CoffeeMachine
32 click Cafe/Places/Table1
39 click Cafe/Places/Table1
SCRIPT

# The hint in view at a moment of the walk.
hint_at() {
  "$bin/thc-sim" --boot --input "$work/play.txt" --seconds "$1" --dump Tutorial/Hints --data-dir "$work/at$1" \
    2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    j = json.loads(line)
    if j.get("dump") == "Tutorial/Hints":
        print(" ".join(c["name"] for c in j["object"]["children"] if c["active"]))
'
}
# While the dialog is up the chain waits at its head, which shows nothing.
test "$(hint_at 13)" = "Start"
test "$(hint_at 23)" = "Guest"
test "$(hint_at 28)" = "Coffee"   # the guest ordered; the coffee is not made yet
test "$(hint_at 31)" = "Serve"    # the coffee is on the tray
test "$(hint_at 33)" = "Enjoy"
test "$(hint_at 38)" = "Collect"

"$bin/thc-sim" --boot --input "$work/play.txt" --events --seconds 400 --data-dir "$work/full" >"$work/full.txt"
grep -q '"event":"panel","name":"Dialog","open":true' "$work/full.txt"
# The dialog closes before the level's interface opens.
closed=$(grep -n '"name":"Dialog","open":false' "$work/full.txt" | head -1 | cut -d: -f1)
opened=$(grep -n '"name":"InterfacePanel","open":true' "$work/full.txt" | head -1 | cut -d: -f1)
test "$closed" -ge "$opened"
grep '"event":"level_complete"' "$work/full.txt" | python3 -c '
import json, sys
j = json.loads(sys.stdin.readline())
assert j["level"] == 1 and j["served"] >= 1, j
'
! grep -q '"level":"error"' "$work/full.txt"
echo "level 1 teaches and completes"
