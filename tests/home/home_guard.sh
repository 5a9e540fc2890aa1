#!/usr/bin/env bash
# Keeps the test runs away from a player's saves. ctest points HOME and
# XDG_DATA_HOME of every test at a folder of the build's own; before the run
# "seed" fills it with the save folders a real player would have, and after
# the run "check" fails unless every file there is byte for byte as it was,
# with nothing added or removed.
set -euo pipefail
mode="$1"
home="$2"
bin="${3:-}"
manifest="$home.manifest"

list() {
  (cd "$home" && find . -print | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}

case "$mode" in
  seed)
    # A player of this machine, made by the game itself in the folders it
    # uses when no --data-dir is given (by hand when the simulator is not
    # built, so that runs of a single test binary still get their guard).
    rm -rf "$home"
    mkdir -p "$home"
    if [ -x "$bin/thc-sim" ]; then
      HOME="$home" XDG_DATA_HOME="$home/.local/share" "$bin/thc-sim" --player Ada --difficulty easy \
        --print-profile >/dev/null
    else
      saves="$home/.local/share/TessrinEntertainment/ThreeHearts/Three Hearts Cafe"
      mkdir -p "$saves" "$home/.local/share/ThreeHearts/Three Hearts Cafe"
      printf 'a player of this machine\n' >"$saves/Ada"
      printf '{ "LastLanguage": "en" }' >"$home/.local/share/ThreeHearts/Three Hearts Cafe/prefs.json"
    fi
    [ -n "$(find "$home" -type f)" ] || { echo "no save was made in $home"; exit 1; }
    list >"$manifest"
    ;;
  check)
    if ! diff -u "$manifest" <(list); then
      echo "the test run changed the save folders in $home"
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 seed HOME BIN | check HOME" >&2
    exit 2
    ;;
esac
