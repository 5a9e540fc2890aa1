#!/usr/bin/env bash
# Builds the game's tests under ThreadSanitizer (in build/tsan) and runs the
# tests of the code that crosses threads: the publisher library's binding,
# the stand-in library, the publisher hooks on top of them and the
# main-thread dispatcher. Any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/tsan"
flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$build" --target game_tests marvolysdk
# ThreadSanitizer's shadow memory needs a fixed layout: without address-space
# randomisation it starts on kernels with many random mmap bits too.
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then norandom=(setarch "$(uname -m)" -R); fi
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" SDL_AUDIODRIVER=dummy \
  "${norandom[@]}" "$build/tests/game_tests" \
  --gtest_filter='BindingTest.*:StandInLibraryTest.*:DispatcherTest.*:HandLibraryTest.*:PublisherHooksTest.*'
