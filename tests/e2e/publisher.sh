#!/usr/bin/env bash
# The publisher edition plays a level on the stand-in library: the analytics
# client and the library's tracker each get the level's start and end with
# their parameters. The standard edition writes neither file, and without the
# library the publisher edition still plays, with its hooks inert.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

result=$("$bin/thc-sim" --edition publisher --level 1 --bot expert --data-dir "$work/pub" | tail -n 1)
echo "$result"
analytics=$(find "$work/pub" -name analytics.jsonl)
publisher=$(find "$work/pub" -name publisher.jsonl)
[ -n "$analytics" ] && [ -n "$publisher" ] || { echo "no analytics.jsonl or publisher.jsonl"; exit 1; }

money=$(echo "$result" | sed -n 's/.*"money":\([0-9]*\).*/\1/p')
stars=$(echo "$result" | sed -n 's/.*"star_count":\([0-9]*\).*/\1/p')
[ -n "$money" ] && [ "${stars:-0}" -gt 0 ] || { echo "the expert bot did not win level 1"; exit 1; }
# Exactly one line of each, with the parameters in their order.
expect() {  # file, line
  [ "$(grep -cxF "$2" "$1")" -eq 1 ] || { echo "missing in $1: $2"; cat "$1"; exit 1; }
}
level='["episode","1"],["level","1"],["level_type","story"]'
expect "$analytics" '{"event":"level_started","params":['"$level"']}'
played=$(grep -F '"event":"level_played"' "$analytics")
heart=$(echo "$played" | sed -n 's/.*\["event_achieved","\(true\|false\)"\].*/\1/p')
[ -n "$heart" ] || { echo "level_played without event_achieved: $played"; exit 1; }
expect "$analytics" '{"event":"level_played","params":['"$level"',["event_achieved","'"$heart"'"],["has_event","true"],["difficulty","normal"],["mouse_found","false"],["score","'"$money"'"],["stars_achieved","'"$stars"'"],["won","true"]]}'
expect "$publisher" '{"event":"levelStart","params":[["level","1_1_story"]]}'
expect "$publisher" '{"event":"levelCompleted","params":[["level","1_1_story"],["stars","'"$stars"'"],["mouse","'"$heart"'"]]}'

"$bin/thc-sim" --edition standard --level 1 --bot expert --data-dir "$work/std" >/dev/null
if [ -n "$(find "$work/std" -name analytics.jsonl -o -name publisher.jsonl)" ]; then
  echo "the standard edition wrote publisher files"; exit 1
fi

THC_MARVOLYSDK="$work/none/libmarvolysdk.so" \
  "$bin/thc-sim" --edition publisher --level 1 --bot expert --data-dir "$work/nolib" >/dev/null 2>"$work/err"
grep -q "without the publisher's services" "$work/err"
if [ -n "$(find "$work/nolib" -name analytics.jsonl -o -name publisher.jsonl)" ]; then
  echo "inert hooks wrote publisher files"; exit 1
fi
