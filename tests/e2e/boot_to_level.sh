#!/usr/bin/env bash
# The game booted headless as a new player starts it: the logos (skipped with
# a key each), the main menu asking for a name, a name typed and confirmed,
# then Play, level 1 on the map, its description's Start, the intro cartoon
# (skipped), and level 1 comes up behind the loading scene. The map's dump
# shows level 1 open and level 2 locked for a new player.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
map=Canvas/MapPanel/Move/StandartLevels

"$bin/thc-sim" --boot --events --seconds 15 --data-dir "$work/boot" >"$work/boot.txt"
cat "$work/boot.txt"
grep -q '"event":"scene","name":"LogoScene"' "$work/boot.txt"
grep -q '"event":"scene","name":"MainMenuScene"' "$work/boot.txt"
grep -q '"event":"panel","name":"CreatePanel","open":true' "$work/boot.txt"
# Every line is JSON with the second of the run.
python3 -c '
import json, sys
for line in open(sys.argv[1]):
    j = json.loads(line)
    assert "t" in j or "frames" in j, line
' "$work/boot.txt"

cat >"$work/new_player.txt" <<SCRIPT
# Skip both logos, name the player, close the players panel, open the map.
0.5 key Space
+0.5 key Space
+1.5 click Canvas/PlayersPanel/CreatePanel/Board/Entry
# The field holds the default name: take it away first.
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
SCRIPT
cp "$work/new_player.txt" "$work/to_level.txt"
cat >>"$work/to_level.txt" <<SCRIPT
+1 click $map/level_1
# A new player's Play on level 1 tells the story first.
+1 click Canvas/MapPanel/LevelDescription/Buttons/Cartoon_Intro
+3 click Interface/SkipButton
SCRIPT
"$bin/thc-sim" --boot --input "$work/to_level.txt" --events --seconds 14 --data-dir "$work/level" >"$work/level.txt"
cat "$work/level.txt"
grep -q '"event":"panel","name":"MapPanel","open":true' "$work/level.txt"
grep -q '"event":"panel","name":"LevelDescription","open":true' "$work/level.txt"
grep -q '"event":"scene","name":"level_1"' "$work/level.txt"
# The intro, then the loading scene, then the level.
intro=$(grep -n '"name":"Cartoon_Intro"' "$work/level.txt" | head -1 | cut -d: -f1)
loading=$(grep -n '"name":"LoadingScene"' "$work/level.txt" | tail -1 | cut -d: -f1)
level=$(grep -n '"name":"level_1"' "$work/level.txt" | head -1 | cut -d: -f1)
test -n "$intro" && test "$intro" -lt "$loading" && test "$loading" -lt "$level"
# The new player's save was written.
grep -q '"event":"saved","file":".*Ann.xml"' "$work/level.txt"

"$bin/thc-sim" --boot --input "$work/new_player.txt" --seconds 6 --data-dir "$work/map" \
  --dump "$map" --dump Canvas/MainMenuPanel/WelcomePlate --dump Canvas/NoSuchPanel >"$work/dump.txt"
python3 - "$work/dump.txt" "$map" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith('{"dump"')]
assert len(lines) == 3, lines
buttons, welcome, missing = lines
assert buttons["dump"] == sys.argv[2] and buttons["object"]["active"], buttons
assert missing == {"dump": "Canvas/NoSuchPanel", "missing": True}, missing

def walk(o):
    yield o
    for c in o["children"]:
        yield from walk(c)

def interactable(o):
    return next(c["interactable"] for c in o["components"] if c["type"] == "Button")

levels = {o["name"]: o for o in buttons["object"]["children"]}
for n in ["level_1", "level_2", "level_10", "level_61", "level_11"]:
    assert n in levels, (n, sorted(levels))
assert interactable(levels["level_1"]), "level 1 is open to a new player"
for n in ["level_2", "level_10", "level_61"]:
    assert not interactable(levels[n]), n + " is locked for a new player"
texts = [c["text"] for o in walk(welcome["object"]) for c in o["components"] if c["type"] == "Text"]
assert any(t.endswith(" Ann!") for t in texts), texts
print("map buttons:", len(levels), "welcome:", texts)
PY
