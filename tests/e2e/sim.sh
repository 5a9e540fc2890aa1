#!/usr/bin/env bash
# thc-sim runs a scene headless, prints its JSON line, refuses unknown scenes
# with a message and a non-zero exit, and replays its own recordings.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$("$bin/thc-sim" --scene empty --seconds 10 --data-dir "$work/data")
echo "$out"
echo "$out" | grep -q '"scene":"empty"'
echo "$out" | grep -q '"frames":600'
echo "$out" | grep -q '"sim_seconds":10'

if "$bin/thc-sim" --scene no_such_scene --seconds 1 --data-dir "$work/data" 2>"$work/err"; then
  echo "an unknown scene must fail"; exit 1
fi
grep -q "Unknown scene 'no_such_scene'" "$work/err"

"$bin/thc-sim" --scene empty --frames 300 --seed 3 --record "$work/run.rec" --data-dir "$work/data" >/dev/null
replay=$("$bin/thc-sim" --replay "$work/run.rec" --data-dir "$work/data")
echo "$replay"
echo "$replay" | grep -q '"replay_ok":true'
