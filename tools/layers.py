#!/usr/bin/env python3
"""Which folder of engine/ and game/ includes which, against the layers.

Prints one line per folder with the folders it includes (and how many
include lines), then every include that reaches from a folder into a higher
layer, file by file. Exits 1 when there is such an include and --check is
given. docs/ARCHITECTURE.md explains the layers.

    tools/layers.py            the graph and the includes against the layers
    tools/layers.py --check    the same, failing on an include against them
"""
import argparse
import collections
import pathlib
import re
import sys

# Lower numbers are lower layers: a folder may include its own layer and the
# ones below it.
LAYERS = {
    "engine": {
        "core": 0,
        "input": 1, "render": 1, "audio": 1,
        "ui": 2,
        "anim": 3,
        "platform": 4,
    },
    "game": {
        "common": 0, "widgets": 0, "hooks": 0,
        "actors": 1, "objects": 1, "sound": 1, "text": 1,
        "level": 2,
        "progress": 3, "tutorial": 3, "minigame": 3, "upgrades": 3,
        "shell": 4, "screen": 4, "dialog": 4, "publisher": 4, "extras": 4, "bot": 4,
        "validation": 4,
    },
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"(engine|game)/([^/"]+)/')


def scan(root):
    graph = {top: collections.defaultdict(collections.Counter) for top in LAYERS}
    against = []
    for top, layers in LAYERS.items():
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            folder = path.relative_to(root / top).parts[0]
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m or m.group(1) != top or m.group(2) == folder:
                    continue
                target = m.group(2)
                graph[top][folder][target] += 1
                if folder not in layers or target not in layers:
                    against.append(f"{path.relative_to(root)}:{number}: {top}/{folder} or {top}/{target} has no layer")
                elif layers[target] > layers[folder]:
                    against.append(f"{path.relative_to(root)}:{number}: {top}/{folder} includes higher {line.strip()}")
    return graph, against


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="exit 1 on an include against the layers")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    graph, against = scan(root)
    for top, folders in graph.items():
        print(f"{top}/")
        for folder in sorted(folders, key=lambda f: (LAYERS[top].get(f, 99), f)):
            targets = folders[folder]
            shown = " ".join(f"{t}({n})" for t, n in sorted(targets.items(), key=lambda i: (LAYERS[top].get(i[0], 99), i[0])))
            print(f"  {LAYERS[top].get(folder, '?')} {folder:13} -> {shown}")
    print(f"{len(against)} includes against the layers")
    for line in against:
        print("  " + line)
    return 1 if args.check and against else 0


if __name__ == "__main__":
    sys.exit(main())
