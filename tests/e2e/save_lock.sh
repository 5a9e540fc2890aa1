#!/usr/bin/env bash
# Two copies of the game on one save folder: while one runs, a second game or
# simulator says the folder is in use and stops with exit 3, writing nothing;
# once the first has ended the folder is free again.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/thc-sim" --player Ann --scene empty --seconds 1000000 --data-dir "$work/data" >/dev/null 2>&1 &
first=$!
# Wait until the first run holds the folder (its player file is written then).
for _ in $(seq 100); do
  [ -n "$(find "$work/data" -name 'Ann.xml' 2>/dev/null)" ] && break
  sleep 0.1
done

for cmd in "$bin/thc-sim --player Bob --print-profile" "$bin/threehearts --headless --seconds 1"; do
  set +e
  $cmd --data-dir "$work/data" >"$work/out" 2>"$work/err"
  code=$?
  set -e
  [ "$code" -eq 3 ] || { echo "$cmd: exit $code, expected 3"; cat "$work/err"; exit 1; }
  grep -q "in use by another copy of the game" "$work/err"
done
[ -z "$(find "$work/data" -name 'Bob.xml')" ] || { echo "the second copy wrote a player file"; exit 1; }

kill "$first"
wait "$first" 2>/dev/null || true
first=""
"$bin/thc-sim" --player Bob --print-profile --data-dir "$work/data" | grep -q '"name":"Bob"'
echo "save folder lock ok"
