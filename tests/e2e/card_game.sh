#!/usr/bin/env bash
# The card level played headless through the player's clicks: the expert
# clears the table in time for three stars and the result stores them; a
# novice's slower play on the same profile lowers nothing.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expert=$("$bin/thc-sim" --level 103 --bot expert --seed 1 --data-dir "$work/data" --player Ann | tail -1)
echo "$expert"
echo "$expert" | grep -q '"level_complete":true'
echo "$expert" | grep -q '"level":103'
echo "$expert" | grep -q '"star_count":3'
echo "$expert" | grep -q '"stored":\[100,100,100,0\]'

novice=$("$bin/thc-sim" --level 103 --bot novice --seed 2 --data-dir "$work/data" --player Ann | tail -1)
echo "$novice"
echo "$novice" | grep -q '"level_complete":true'
echo "$novice" | grep -q '"stored":\[100,100,100,0\]'
