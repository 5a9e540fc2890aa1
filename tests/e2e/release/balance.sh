#!/usr/bin/env bash
# The balance table over the levels that exist: every level played by the
# expert, the novice and the idle bot over five seeds. The table is printed
# so that the CI log shows it; a missed target fails.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")/../../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

levels=$(ls "$here/assets/scenes" | sed -n 's/^level_\([0-9][0-9]*\)\.json$/\1/p' | sort -n | paste -sd, -)
if [ -z "$levels" ]; then
  echo "no level scenes yet: nothing to balance"
  exit 0
fi
echo "balancing levels $levels"
"$bin/thc-sim" --balance --levels "$levels" --seeds 5 --data-dir "$work"
