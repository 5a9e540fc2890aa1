#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 30) on
# its corpus. The corpora live in build/fuzz/corpus and grow from run to run;
# they start from the shipped files (scenes, prefabs, levels, string tables,
# pictures, sounds) and from saves and recordings a run of the simulator
# makes. An input that crashes, hangs or runs out of memory is kept in
# build/fuzz/artifacts/HARNESS and the script exits non-zero.
#
#   tools/fuzz.sh [SECONDS] [HARNESS...]     e.g. tools/fuzz.sh 3600 fuzz_scene
set -euo pipefail
seconds="${1:-30}"
shift || true
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
assets="$root/assets"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
  "-DCMAKE_C_FLAGS_DEBUG=-O1 -g" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTHC_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers thc-sim

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(fuzz_scene fuzz_level_play fuzz_profile fuzz_strings fuzz_picture fuzz_sound fuzz_replay)
fi

# Seeds the simulator makes: a player's save files and a recording.
made="$build/made"
if [ ! -d "$made" ]; then
  rm -rf "$made.tmp"
  mkdir -p "$made.tmp/saves" "$made.tmp/replays"
  ASAN_OPTIONS=detect_leaks=0 "$build/thc-sim" --data-dir "$made.tmp/saves" --player Ada --difficulty easy \
    --print-profile >/dev/null 2>&1
  ASAN_OPTIONS=detect_leaks=0 "$build/thc-sim" --scene empty --frames 200 --record "$made.tmp/replays/empty.rec" \
    --data-dir "$made.tmp/data" >/dev/null 2>&1
  rm -rf "$made.tmp/data"
  mv "$made.tmp" "$made"
fi

# copy DEST FILE...: copies files under names made from their paths, which
# may repeat a file name.
copy() {
  local dest="$1" f
  shift
  for f in "$@"; do cp "$f" "$dest/$(echo "${f#"$root"/}" | tr '/' '_')"; done
}

# seed HARNESS: fills the harness's corpus with its seeds once.
seed() {
  local corpus="$build/corpus/$1"
  [ -d "$corpus" ] && return 0
  mkdir -p "$corpus.tmp"
  case "$1" in
    fuzz_scene) mapfile -t files < <(find "$assets/scenes" "$assets/prefabs" -name '*.json'); copy "$corpus.tmp" "${files[@]}" ;;
    fuzz_level_play) copy "$corpus.tmp" "$assets"/scenes/level_*.json ;;
    fuzz_strings) copy "$corpus.tmp" "$assets"/strings/*.xml ;;
    fuzz_picture)
      mapfile -t files < <(find "$assets/sprites" -name '*.svg' -size -8k | LC_ALL=C sort | head -n 60)
      copy "$corpus.tmp" "${files[@]}"
      # No raster picture ships: a PNG and a JPEG header of the game's sizes.
      printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x80\x08\x06\0\0\0' >"$corpus.tmp/head.png"
      printf '\xff\xd8\xff\xe0\0\x06JFIF\xff\xc0\0\x11\x08\x01\xe0\x02\x80' >"$corpus.tmp/head.jpg"
      ;;
    fuzz_sound)
      for f in "$assets"/audio/*/* "$assets"/audio/*; do
        [ -f "$f" ] || continue
        local name
        name="$(basename "$f")"
        head -c 16384 "$f" >"$corpus.tmp/head_$name"
        tail -c 4096 "$f" >"$corpus.tmp/tail_$name"
      done
      ;;
    fuzz_profile) : ;;  # the harness adds the saves' documents itself
    fuzz_replay) copy "$corpus.tmp" "$made"/replays/*.rec ;;
  esac
  mv "$corpus.tmp" "$corpus"
}

failed=0
for h in "${harnesses[@]}"; do
  seed "$h"
  artifacts="$build/artifacts/$h"
  mkdir -p "$artifacts"
  echo "== $h: $seconds s"
  if ! THC_FUZZ_SAVES="$made/saves" THC_FUZZ_SEEDS="$build/corpus/$h" \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    "$build/tests/fuzz/$h" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$build/corpus/$h" 2>"$build/$h.log"; then
    echo "$h found a fault; the input is in $artifacts"
    grep -E "ERROR|SUMMARY|runtime error" "$build/$h.log" | head -n 5
    failed=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE" "$build/$h.log" | tr '\n' ' '
  echo
done
exit "$failed"
