#!/usr/bin/env bash
# The objects test level played headless for a named player: the result is
# stored in the player's profile and pays upgrade money for the stars won.
# Played again with that money in hand, the level opens with its shop, which
# a scripted run closes the way a player would, and the level is played to
# its end once more.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  "$bin/thc-sim" --data-dir "$work/data" --player Ann --scene objects_test --seconds 600 2>/dev/null \
    | grep '"level_complete"' || { echo "the level did not complete"; exit 1; }
}

first=$(play)
echo "$first"
echo "$first" | grep -q '"stored":\[100,'
echo "$first" | grep -Eq '"upgrade_money_won":[1-9][0-9]*'
won=$(echo "$first" | sed -E 's/.*"upgrade_money_won":([0-9]+).*/\1/')

profile=$("$bin/thc-sim" --data-dir "$work/data" --player Ann --print-profile 2>/dev/null | grep '"name":"Ann"')
echo "$profile"
echo "$profile" | grep -q '"Star_0_Lvl_1NORMAL":100'
echo "$profile" | grep -q "\"UpgradeMoneyNORMAL\":$won"

# The shop now has money to show; the run still reaches the level's end.
second=$(play)
echo "$second"
echo "$second" | grep -q '"upgrade_money_won":0'
