#!/usr/bin/env bash
# Regenerates assets/audio from the generator: effects stay WAV, music becomes
# OGG (vorbis-tools is installed here, only for this step).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v oggenc >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && $sudo apt-get install -y -qq vorbis-tools >/dev/null
fi
cmake --preset release >/dev/null
cmake --build --preset release --target thc-soundgen
./build/release/thc-soundgen assets/audio
for wav in assets/audio/music/*.wav; do
  oggenc -Q -q 4 -o "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done
