#!/usr/bin/env bash
# The demo renders to a PNG with no display at all, at the asked size; a bad
# size is refused.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
"$bin/threehearts" --headless --scene demo --seconds 2 --size 960x540 \
  --screenshot "$work/demo.png" --data-dir "$work/data"
test "$(head -c 8 "$work/demo.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
# PNG width and height sit at bytes 16..23 of the header.
test "$(od -An -tx1 -j16 -N8 "$work/demo.png" | tr -d ' \n')" = "000003c00000021c"
size=$(stat -c %s "$work/demo.png")
echo "headless screenshot: $size bytes"
test "$size" -gt 30000

if "$bin/threehearts" --headless --scene demo --size huge 2>"$work/err"; then
  echo "a bad size must be refused"; exit 1
fi
grep -q "size" "$work/err"
