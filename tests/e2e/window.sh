#!/usr/bin/env bash
# The game opens its real window under a virtual display, runs the demo for
# two seconds and writes a screenshot that shows the scene (not one flat
# colour, which compresses to almost nothing); with --timings it tells when
# its first frame came and how long the scene took to open.
set -euo pipefail
bin="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/setup.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# The X server's GL driver stack keeps allocations for the process's whole
# life; leak checks of our own code run in every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:fast_unwind_on_malloc=1"
xvfb-run -a -s "-screen 0 1280x720x24" "$bin/threehearts" --scene demo --seconds 2 \
  --screenshot "$work/window.png" --data-dir "$work/data"
test "$(head -c 8 "$work/window.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
size=$(stat -c %s "$work/window.png")
echo "window screenshot: $size bytes"
test "$size" -gt 30000
xvfb-run -a -s "-screen 0 1280x720x24" "$bin/threehearts" --scene demo --seconds 0.5 --timings \
  --data-dir "$work/data" >"$work/timings"
cat "$work/timings"
grep -Eq '^timings: first frame [0-9]+\.[0-9] ms after the process started \(main at [0-9]+\.[0-9] ms\)$' "$work/timings"
grep -Eq '^timings: scene demo opened in [0-9]+\.[0-9] ms \(built [0-9.]+ ms, first frame [0-9.]+ ms; pictures: [0-9]+ from the disk cache, [0-9]+ rasterised, [0-9.]+ ms\)$' "$work/timings"
grep -q "timings: scene demo opened" "$work/data/Log.txt"
