#!/usr/bin/env bash
# The game booted headless as a player starts it: the scene changes up to
# the main menu, then a click on Play and one on the map's first level
# button bring up level 1 through the loading scene; the map panel's dump
# lists its level buttons. The object paths are those of today's menu.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=Canvas/MainMenuPanel/PlayButton
map=Canvas/MapPanel
first_level=Canvas/MapPanel/Board/Levels/level_1

"$bin/thc-sim" --boot --events --seconds 10 --data-dir "$work/data" >"$work/boot.txt"
cat "$work/boot.txt"
grep -q '"event":"scene","name":"MainMenuScene"' "$work/boot.txt"
grep -q '"event":"panel","name":"MainMenuPanel","open":true' "$work/boot.txt"
# Every line is JSON with the second of the run.
python3 -c '
import json, sys
for line in open(sys.argv[1]):
    j = json.loads(line)
    assert "t" in j or "frames" in j, line
' "$work/boot.txt"

cat >"$work/to_level.txt" <<SCRIPT
# From the main menu to the first level, as a player clicks.
1 click $play
+1 click $first_level
+0.5 move 10 10
SCRIPT
"$bin/thc-sim" --boot --input "$work/to_level.txt" --events --seconds 8 --data-dir "$work/data" >"$work/level.txt"
cat "$work/level.txt"
grep -q '"event":"panel","name":"MapPanel","open":true' "$work/level.txt"
grep -q '"event":"scene","name":"LoadingScene"' "$work/level.txt"
grep -q '"event":"scene","name":"level_1"' "$work/level.txt"
# The loading scene comes before the level.
loading=$(grep -n '"name":"LoadingScene"' "$work/level.txt" | head -1 | cut -d: -f1)
level=$(grep -n '"name":"level_1"' "$work/level.txt" | head -1 | cut -d: -f1)
test "$loading" -lt "$level"

printf '1 click %s\n' "$play" >"$work/to_map.txt"
"$bin/thc-sim" --boot --input "$work/to_map.txt" --seconds 3 --data-dir "$work/data" \
  --dump "$map" --dump Canvas/NoSuchPanel >"$work/dump.txt"
python3 - "$work/dump.txt" "$map" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith('{"dump"')]
assert len(lines) == 2, lines
panel, missing = lines
assert panel["dump"] == sys.argv[2] and panel["object"]["active"], panel
assert missing == {"dump": "Canvas/NoSuchPanel", "missing": True}, missing

def walk(o):
    yield o
    for c in o["children"]:
        yield from walk(c)

buttons = {o["name"]: o for o in walk(panel["object"])
           if any(c["type"] == "Button" for c in o["components"])}
for n in ["level_1", "level_2", "level_10", "level_61", "BackButton"]:
    assert n in buttons, (n, sorted(buttons))
    assert buttons[n]["active"], n
label = next(c for c in buttons["level_1"]["children"] if c["name"] == "Label")
assert any(c["type"] == "Text" and c["text"] for c in label["components"]), label
print("map buttons:", ", ".join(sorted(buttons)))
PY
