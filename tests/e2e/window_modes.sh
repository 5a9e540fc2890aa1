#!/usr/bin/env bash
# The game's window under a virtual display: a first start is full screen at
# the monitor's size; once the player unticks full screen in the settings
# panel, the game opens as a 16 : 9 window of 16 x 9 units (u = min(h/12,
# w/18)); --size is kept as asked; a monitor too small for a window keeps
# full screen.
set -euo pipefail
bin="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/setup.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:fast_unwind_on_malloc=1"

# Width x height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
# threehearts on a virtual monitor WxH with data folder $2; the screenshot's size.
shot() {
  local monitor="$1" data="$2"; shift 2
  xvfb-run -a -s "-screen 0 ${monitor}x24" "$bin/threehearts" --scene demo --seconds 1 \
    --screenshot "$work/shot.png" --data-dir "$data" "$@"
  png_size "$work/shot.png"
}
expect() { [ "$2" = "$3" ] || { echo "FAIL: $1: got $2, expected $3"; exit 1; }; echo "ok: $1 ($2)"; }

expect "first start, full screen" "$(shot 1600x900 "$work/fresh")" 1600x900

# The player unticks full screen in the settings panel (played headless).
cat > "$work/untick.txt" <<'SCRIPT'
0.5 click Canvas/MainMenuPanel/SettingsButton
+0.5 click Canvas/SettingsPanel/Board/FullScreen
+0.5 click Canvas/SettingsPanel/Board/CloseButton
SCRIPT
for data in windowed small; do
  "$bin/thc-sim" --scene MainMenuScene --player Ann --seconds 2 --input "$work/untick.txt" \
    --data-dir "$work/$data" >/dev/null
done
expect "the stored window" "$(shot 1600x900 "$work/windowed")" 1200x675
expect "the stored window, 1920x1080 monitor" "$(shot 1920x1080 "$work/windowed")" 1440x810
expect "--size is kept" "$(shot 1600x900 "$work/windowed" --size 800x600)" 800x600
expect "--fullscreen is kept" "$(shot 1600x900 "$work/windowed" --fullscreen)" 1600x900
expect "a window too low for the monitor" "$(shot 1024x600 "$work/small")" 1024x600
