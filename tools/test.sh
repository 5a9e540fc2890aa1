#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The balance table plays every level with every bot over five seeds: it runs
# on an optimised build of the game's executables. It and the level data check
# print their tables in full.
cmake --preset release >/dev/null
cmake --build --preset release --target threehearts thc-sim thc-validate
ctest --preset release -R '^e2e\.(balance|validate)$' --verbose
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
