#!/usr/bin/env bash
# Every shipped scene and prefab passes the level data checker; its problem
# lines and its summary line show in the test's output.
set -uo pipefail
bin="$1"

out=$("$bin/thc-validate")
status=$?
echo "$out"
if [ "$status" -ne 0 ]; then
  echo "thc-validate found problems in the shipped data (exit $status)"
  exit 1
fi
echo "$out" | tail -n 1 | grep -q "^thc-validate: .*: no problems"
