#!/usr/bin/env bash
# The replay corpus: every recorded level played again from its recording.
# A run fails on the first frame whose state checksum differs from the
# recorded one, or when the level ends with another result line. When a
# change of behaviour is intended, tests/replays/regenerate.sh records the
# corpus again. A level replays in well under a second, so every build runs it.
set -euo pipefail
bin="$1"
corpus="$(cd "$(dirname "$0")/../replays" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count=0
for rec in "$corpus"/*.rec; do
  name=$(basename "$rec" .rec)
  out=$("$bin/thc-sim" --replay "$rec" --data-dir "$work/$name") || true
  summary=${out%%$'\n'*}  # the first line (a pipe into head could end the echo with SIGPIPE)
  if ! echo "$summary" | grep -q '"replay_ok":true'; then
    echo "$name: the replay differs from its recording: $summary"
    exit 1
  fi
  # The recorded line names the bot that played; the replay's own input has none.
  got=$(echo "$out" | grep '"level_complete"' | sed 's/"bot":"[a-z]*"/"bot":"-"/')
  want=$(sed 's/"bot":"[a-z]*"/"bot":"-"/' "$corpus/$name.result")
  if [[ "$got" != "$want" ]]; then
    echo "$name: the level ended differently"
    echo "  recorded: $want"
    echo "  replayed: $got"
    exit 1
  fi
  count=$((count + 1))
done
test "$count" -gt 0
echo "$count recordings replayed alike"
