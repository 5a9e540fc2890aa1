#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with CTest's summary.
#
# Two builds: an optimised one for the balance table (every level played by
# every bot over five seeds) and the level data check, which print their
# tables in full; and one debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer (assertions on) that runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release --target threehearts thc-sim thc-validate
ctest --preset release -R '^e2e\.(balance|validate)$' --verbose
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs" --timeout 600
