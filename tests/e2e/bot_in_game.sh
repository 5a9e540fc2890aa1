#!/usr/bin/env bash
# The game plays a level with the bot as thc-sim does: the same seed gives
# the same "level_complete" line, for the expert and for the masher. A bad
# bot, a bot without a level, and --speed without a bot are refused.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for bot in expert masher; do
    "$bin/thc-sim" --level 1 --bot $bot --seed 3 --data-dir "$work/sim_$bot" | grep '"level_complete"' \
        >"$work/sim_$bot.txt"
    "$bin/threehearts" --headless --level 1 --bot $bot --seed 3 --seconds 300 --data-dir "$work/game_$bot" |
        grep '"level_complete"' >"$work/game_$bot.txt"
    cat "$work/game_$bot.txt"
    grep -q "\"bot\":\"$bot\"" "$work/game_$bot.txt"
    cmp "$work/sim_$bot.txt" "$work/game_$bot.txt"
done

refused() {
    local status=0
    "$bin/threehearts" "$@" --data-dir "$work/bad" >/dev/null 2>"$work/err.txt" || status=$?
    test "$status" -eq 2
    cat "$work/err.txt"
}
refused --headless --level 1 --bot grandma
refused --headless --bot expert
refused --headless --level 1 --speed 4
refused --level 1 --bot expert --speed 0
echo ok
