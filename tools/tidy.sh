#!/usr/bin/env bash
# Runs clang-tidy with the repository's checks over the given files (default:
# every engine and game source), using the debug build's compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/debug/compile_commands.json ] || cmake --preset debug >/dev/null
files=("$@")
[ ${#files[@]} -eq 0 ] && mapfile -t files < <(git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp')
clang-tidy -p build/debug --quiet "${files[@]}"
