#!/usr/bin/env bash
# An installed game runs from anywhere: cmake --install into a scratch prefix,
# then the installed programs play a level and take a headless screenshot
# from another working folder, with the assets found beside them. The shipped
# desktop entry and AppStream metadata pass their validators, and the Debian
# package builds with its runtime dependencies.
set -euo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$bin" --prefix "$work/prefix" --strip >/dev/null
prefix="$work/prefix"
test -f "$prefix/share/threehearts/scenes/level_1.json"
test -f "$prefix/share/applications/threehearts.desktop"
test -f "$prefix/share/icons/hicolor/256x256/apps/threehearts.png"
test -f "$prefix/share/metainfo/org.threehearts.ThreeHeartsCafe.metainfo.xml"
test -f "$prefix/lib/threehearts/libmarvolysdk.so"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset THC_ASSETS
out=$("$prefix/bin/thc-sim" --level 1 --bot expert --data-dir "$work/data" 2>"$work/err")
echo "$out" | grep -q '"level_complete":true'
# The publisher edition finds its library in the installed lib folder.
"$prefix/bin/thc-sim" --edition publisher --level 1 --bot expert --data-dir "$work/pdata" >/dev/null 2>&1
find "$work/pdata" -name publisher.jsonl | grep -q .
"$prefix/bin/threehearts" --headless --level 1 --seconds 3 --data-dir "$work/data" --screenshot "$work/shot.png"
test -s "$work/shot.png"

# The installed folder, not the source tree, is what they read: a level taken
# out of the installed copy is gone for them.
rm "$prefix/share/threehearts/scenes/level_2.json"
if "$prefix/bin/thc-sim" --scene level_2 --seconds 1 --data-dir "$work/data" >/dev/null 2>&1; then
  echo "the installed thc-sim read the source tree's assets"; exit 1
fi
# THC_ASSETS points them at another folder.
THC_ASSETS="$here/assets" "$prefix/bin/thc-sim" --scene level_2 --seconds 1 --data-dir "$work/data" >/dev/null
mkdir "$work/empty"
if THC_ASSETS="$work/empty" "$prefix/bin/thc-sim" --scene level_1 --seconds 1 --data-dir "$work/data" >/dev/null 2>&1; then
  echo "THC_ASSETS was not used"; exit 1
fi

# The Debian package holds the same files and names what it needs to run.
(cd "$bin" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/threehearts_*.deb)
dpkg-deb -c "$deb" >"$work/deb.list"
grep -q './usr/bin/threehearts$' "$work/deb.list"
grep -q './usr/share/threehearts/scenes/level_1.json$' "$work/deb.list"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 fonts-dejavu-core; do
  echo "$depends" | grep -q "$need" || { echo "the package does not depend on $need"; exit 1; }
done

desktop-file-validate "$here/packaging/threehearts.desktop"
appstreamcli validate --no-net "$here/packaging/org.threehearts.ThreeHeartsCafe.metainfo.xml" >/dev/null
echo "install ok"
