#!/usr/bin/env bash
# The result panel at a level's end (reached with the test build's end key):
# a level ended with no star says so and offers Retry, which starts the same
# level again through the loading scene; a level with its first star won
# shows no such line, and a challenge level (no upgrade money) drops its
# upgrade line (the unit tests check that the panel shrinks by that row).
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
panel=Cafe/Interface/ResultPanel

cat >"$work/retry.txt" <<SCRIPT
2 key KeypadEnter
+1 click $panel/RetryButton
SCRIPT
"$bin/threehearts" --headless --level 3 --cheats --input "$work/retry.txt" --events --seconds 5 --data-dir "$work/retry" \
    >"$work/retry_out.txt"
cat "$work/retry_out.txt"
# level_3 loads twice, the second time behind the loading scene.
test "$(grep -c '"event":"scene","name":"level_3"' "$work/retry_out.txt")" -eq 2
grep -A100 '"event":"panel","name":"ResultPanel","open":true' "$work/retry_out.txt" |
    grep -q '"event":"scene","name":"LoadingScene"'

# Is the object shown? A path of names, each found below the one before.
shown() {
    python3 -c '
import json, sys
want = sys.argv[2]
def find(o, name):
    if o["name"] == name: return o
    for c in o.get("children", []):
        f = find(c, name)
        if f: return f
for line in open(sys.argv[1]):
    j = json.loads(line)
    if j.get("dump") == "'$panel'":
        o = j["object"]
        for name in want.split("/"):
            o = find(o, name)
        print("yes" if o["active"] else "no")
' "$1" "$2"
}
run() {  # run NAME LEVEL KEYS...: ends the level after the cheat keys, dumps the panel
    local name=$1 level=$2
    shift 2
    {
        for k in "$@"; do echo "+0.1 key $k"; done
        echo "+0.1 key KeypadEnter"
    } | sed '1s/^+0.1/2/' >"$work/$name.txt"
    "$bin/threehearts" --headless --level "$level" --cheats --input "$work/$name.txt" --seconds 6 --data-dir "$work/$name" \
        --dump $panel >"$work/${name}_out.txt"
}
run none 3
test "$(shown "$work/none_out.txt" NoStar)" = yes
test "$(shown "$work/none_out.txt" Upgrade)" = yes
run star 4 1 1
test "$(shown "$work/star_out.txt" NoStar)" = no
test "$(shown "$work/star_out.txt" Star2/Percent)" = yes
run challenge 61 1 1 1
test "$(shown "$work/challenge_out.txt" Upgrade)" = no
test "$(shown "$work/challenge_out.txt" NoStar)" = no
echo ok
