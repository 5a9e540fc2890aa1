#!/usr/bin/env bash
# Runs clang-tidy 19 with the checks of .clang-tidy over the whole tree (the
# engine, the game, the programs, the stand-in library, the benchmarks, the
# tools and the tests), on every core; any finding fails the run.
#
#   tools/tidy.sh            the whole tree
#   tools/tidy.sh FILE...    those files only
#
# It checks the units that CI compiles, each source folder as one (THC_UNITY
# in CMakeLists.txt), from the compile commands of build/tidy, a folder it only
# configures: every header is then parsed and checked once per folder, not
# once per file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tidy
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTHC_UNITY=ON -DTHC_COMPILE_GATE=OFF \
  -DTHC_WERROR=OFF >/dev/null
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])): print(entry["file"])' "$build/compile_commands.json")
fi
# One unit: its findings, without clang-tidy's count of the compiler's own
# warnings that it left out. A test fixture's destructor is protected and
# virtual as GoogleTest declares it; the check is for the game's classes.
check() {
  local extra=()
  case "$1" in */tests/* | tests/*) extra=(-checks=-cppcoreguidelines-virtual-class-destructor) ;; esac
  local out status=0
  out=$(clang-tidy-19 -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option "${extra[@]}" "$1" 2>&1) ||
    status=$?
  grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' <<<"$out" || true
  return "$status"
}
export -f check
export build
if printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I{} bash -c 'check "$1"' _ {}; then
  echo "tidy: ${#files[@]} units, no findings"
else
  echo "tidy: findings above (see .clang-tidy for the checks and how to mark a misread case)"
  exit 1
fi
