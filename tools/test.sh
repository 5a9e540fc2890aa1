#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with CTest's summary.
#
# Two builds. The optimised one runs what plays whole levels many times or
# handles what ships: the balance table (every level played by every bot over
# five seeds) and the level data check, which print their tables in full, the
# replay corpus (every recorded level played again, frame by frame) and the
# install and package test. One debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer (assertions on, -O1) runs the rest of the suite,
# which plays every level through its bots as well. Under CI each builds every
# source folder as one unit (THC_UNITY in CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
release_tests='^e2e\.(balance|validate|replays|install)$'
cmake --preset release >/dev/null
cmake --build --preset release --target threehearts thc-sim thc-validate
ctest --preset release -R "$release_tests" --verbose
cmake --preset asan >/dev/null
cmake --build --preset asan
# The data check runs in both: under the sanitizers it checks the checker.
ctest --preset asan -j "$jobs" --timeout 600 -E '^e2e\.(balance|replays|install)$'
