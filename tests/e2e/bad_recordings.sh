#!/usr/bin/env bash
# Recordings the fuzzer found to crash the reader (fields of the wrong type,
# checksums that are not numbers): each is refused with one line naming the
# file and its line, and exit status 2.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rec in "$here"/tests/data/bad_recordings/*.rec; do
  status=0
  "$bin/thc-sim" --replay "$rec" --data-dir "$work/data" >/dev/null 2>"$work/err" || status=$?
  if [ "$status" -ne 2 ]; then
    echo "$(basename "$rec"): exit status $status, expected 2"; cat "$work/err"; exit 1
  fi
  grep -q "$(basename "$rec")" "$work/err" || { echo "$(basename "$rec"): the message does not name the file"; exit 1; }
done
echo "every bad recording refused"
