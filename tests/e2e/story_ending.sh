#!/usr/bin/env bash
# The last stories played headless as a player sees them. The ending after
# level 60 is clicked through picture by picture and goes on to the credits,
# whose Continue comes back to the map; the first story after level 50,
# skipped, still goes on to the second, and that one to the map.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
order() {  # the scenes come up in the given order
    local file="$1" last=0 at
    shift
    for scene in "$@"; do
        at=$(grep -n "\"event\":\"scene\",\"name\":\"$scene\"" "$file" | cut -d: -f1 |
            awk -v after="$last" '$1 > after { print; exit }')
        test -n "$at" || { echo "no $scene after line $last" >&2; return 1; }
        last=$at
    done
}

cat >"$work/ending.txt" <<SCRIPT
# Five pictures, one click each; then the credits roll a while.
1 click Interface/TextBand
+1 click Interface/TextBand
+1 click Interface/TextBand
+1 click Interface/TextBand
+1 click Interface/TextBand
+4 click Interface/ContinueButton
SCRIPT
"$bin/thc-sim" --scene Cartoon_After60 --input "$work/ending.txt" --events --seconds 12 \
    --data-dir "$work/ending" >"$work/ending.log"
cat "$work/ending.log"
order "$work/ending.log" Cartoon_After60 LoadingScene CreditsScene LoadingScene MainMenuScene
# Nothing went wrong on the way (the scene changer logs each move as an error).
if grep '"error"' "$work/ending.log" | grep -v "MOVE TO SCENE"; then exit 1; fi

cat >"$work/bazaar.txt" <<SCRIPT
1 click Interface/SkipButton
+3 click Interface/SkipButton
SCRIPT
"$bin/thc-sim" --scene Cartoon_After50 --input "$work/bazaar.txt" --events --seconds 7 \
    --data-dir "$work/bazaar" >"$work/bazaar.log"
cat "$work/bazaar.log"
order "$work/bazaar.log" Cartoon_After50 Cartoon_After50_2 MainMenuScene
