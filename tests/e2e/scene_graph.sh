#!/usr/bin/env bash
# The game's scenes one after another as a new player meets them, in each
# edition, driven by scripted clicks and keys: the logos (a key skips each),
# the privacy notice in the publisher's edition, the main menu (a name for the
# new player), the map, level 1's description, the intro cartoon (skipped),
# level 1 played by the bot, its result, Continue back to the map, Escape
# closing the map and Escape asking to quit, and Quit. A second start of the
# same player goes past the notice and the intro straight into the level.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
map=Canvas/MapPanel/Move/StandartLevels
# The publisher's edition runs on its inert hooks here: the stand-in library
# answers from a thread of its own, in wall-clock time, which a run this fast
# would outpace (the unit tests wait for it).
export THC_MARVOLYSDK="$work/no-library/libmarvolysdk.so"

for edition in standard collector publisher; do
  {
    echo "0.5 key Space"
    echo "+0.5 key Space"
    # The accepted notice waits two seconds before the menu.
    wait=1.5
    [ "$edition" = publisher ] && echo "+1 click Canvas/PrivatePolicyPanel/AcceptButton" && wait=4
    cat <<SCRIPT
+$wait click Canvas/PlayersPanel/CreatePanel/Board/OkButton
+0.5 click Canvas/PlayersPanel/Board/CloseButton
+1 click Canvas/MainMenuPanel/PlayButton
+1 click $map/level_1
+1 click Canvas/MapPanel/LevelDescription/Buttons/Cartoon_Intro
+3 click Interface/SkipButton
# The level's story: a tap a line (a player's clicks; the bot leaves the story to the player).
+1.4 click Dialog/TapArea
+0.7 click Dialog/TapArea
+0.7 click Dialog/TapArea
+0.7 click Dialog/TapArea
# The bot plays the level; its result waits for Continue.
180 click ContinueButton
+1.5 key Escape
+1 key Escape
+1 click Canvas/QuitPanel/Board/YesButton
SCRIPT
  } >"$work/$edition.txt"
  "$bin/thc-sim" --boot --bot expert --edition "$edition" --input "$work/$edition.txt" --events --seconds 210 \
    --data-dir "$work/$edition" --dump Canvas/MainMenuPanel --dump $map >"$work/$edition.out"

  cat >"$work/again.txt" <<SCRIPT
0.5 key Space
+0.5 key Space
+1.5 click Canvas/MainMenuPanel/PlayButton
+1 click $map/level_1
+1 click Canvas/MapPanel/LevelDescription/Buttons/level_1
SCRIPT
  "$bin/thc-sim" --boot --edition "$edition" --input "$work/again.txt" --events --seconds 8 \
    --data-dir "$work/$edition" >"$work/$edition.again"

  python3 - "$edition" "$work/$edition.out" "$work/$edition.again" <<'PY'
import json, sys
edition, first, again = sys.argv[1], sys.argv[2], sys.argv[3]

def lines(path):
    return [json.loads(l) for l in open(path) if l.startswith("{")]

def scenes(events):
    return [e["name"] for e in events if e.get("event") == "scene"]

run = lines(first)
# The logos lead to the notice at once in the publisher's edition, to the menu
# through the loading scene elsewhere; the accepted notice goes to the menu at
# once; naming the new player reloads the menu at once.
start = ["LogoScene", "PrivacyPolicyScene"] if edition == "publisher" else ["LogoScene", "LoadingScene"]
expected = start + ["MainMenuScene", "MainMenuScene", "LoadingScene", "Cartoon_Intro", "LoadingScene", "level_1",
                    "LoadingScene", "MainMenuScene"]
assert scenes(run) == expected, (edition, scenes(run))

events = [e for e in run if "event" in e]
def at(pred):
    return next(i for i, e in enumerate(events) if pred(e))
level = at(lambda e: e.get("event") == "scene" and e["name"] == "level_1")
result = at(lambda e: e.get("event") == "level_complete")
assert result > level and events[result]["level"] == 1 and events[result]["star_count"] > 0, events[result]
back = max(i for i, e in enumerate(events) if e.get("event") == "scene" and e["name"] == "MainMenuScene")
assert back > result
opened = [(e["name"], e["open"]) for e in events[back:] if e.get("event") == "panel"]
# Back from the level the menu opens on the map; Escape closes the map, the
# next Escape asks, and Yes quits.
for step in [("MapPanel", True), ("MapPanel", False), ("QuitPanel", True)]:
    assert step in opened, (edition, step, opened)
    opened = opened[opened.index(step) + 1:]
end = next(l for l in run if "frames" in l)
assert end["sim_seconds"] < 199, ("Quit did not end the game", end)

dumps = {l["dump"]: l["object"] for l in run if "dump" in l}
def walk(o):
    yield o
    for c in o["children"]:
        yield from walk(c)
menu = {o["name"]: o["active"] for o in walk(dumps["Canvas/MainMenuPanel"])}
shown = {"AwardsButton": edition == "collector", "ExtrasButton": edition == "collector",
         "MvButtons": edition == "publisher", "HowToPlayButton": True, "QuitButton": True, "PlayButton": True}
for name, want in shown.items():
    assert menu[name] == want, (edition, name, menu[name])
buttons = {o["name"]: o for o in dumps["Canvas/MapPanel/Move/StandartLevels"]["children"]}
def interactable(o):
    return next(c["interactable"] for c in o["components"] if c["type"] == "Button")
assert interactable(buttons["level_2"]) and not interactable(buttons["level_3"]), edition

# Started again: no notice, no intro; the level straight behind the loading scene.
assert scenes(lines(again)) == ["LogoScene", "LoadingScene", "MainMenuScene", "LoadingScene", "level_1"], \
    (edition, scenes(lines(again)))
print(edition, ":", " -> ".join(expected))
PY
done
