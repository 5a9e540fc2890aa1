#!/usr/bin/env bash
# The game does not run in the background: a level (one that opens with no
# story and no tutorial, so it plays without input) whose window loses its
# focus for 60 seconds ends 60 seconds later than the same level played
# without a break, with the same result.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '# no input\n' >"$work/none.txt"
printf '2 focus lost\n+60 focus gained\n' >"$work/away.txt"
finish() {
  "$bin/thc-sim" --level 4 --seconds 400 --input "$work/$1.txt" --events --data-dir "$work/$1" |
    grep '"event":"level_complete"'
}
plain=$(finish none)
away=$(finish away)
t() { echo "$1" | sed 's/^{"t":\([0-9.]*\),.*/\1/'; }
rest() { echo "$1" | sed 's/^{"t":[0-9.]*,//'; }
echo "without a break: $(t "$plain") s; away for 60 s: $(t "$away") s"
[ "$(rest "$plain")" = "$(rest "$away")" ] || { echo "FAIL: the results differ"; exit 1; }
awk -v a="$(t "$plain")" -v b="$(t "$away")" 'BEGIN { d = b - a; exit !(d > 59.9 && d < 60.1) }' ||
  { echo "FAIL: the level did not stop while away"; exit 1; }
