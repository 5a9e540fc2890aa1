#!/usr/bin/env python3
"""Adds or replaces phrases in every string table of the game.

Usage: tools/strings/add.py PHRASES.json

PHRASES.json names a group and, for each key, its text in every language:
  {"group": "Awards",
   "phrases": {"ach_guests": {"en": "Host with a heart", "de": "...", "fr": "...",
                              "es": "...", "ru": "..."}}}

A key already in a table has its text replaced where it stands; a new key goes at
the end of its group, and a new group at the end of the table. Every language of
the tables must be given. Several people may run this at once: the tables are
edited under one lock.
"""
import fcntl
import json
import pathlib
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "strings"
LOCK = pathlib.Path("/tmp/thc-strings.lock")


def phrase_line(key, text):
    return f"    <phrase key={quoteattr(key)} text={quoteattr(text)}/>\n"


def add_to_table(path, group, phrases):
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    for key, text in phrases.items():
        new = phrase_line(key, text)
        at = next((i for i, l in enumerate(lines) if f'key={quoteattr(key)}' in l), None)
        if at is not None:
            lines[at] = new
            continue
        start = next((i for i, l in enumerate(lines) if l.strip() == f"<group name={quoteattr(group)}>"), None)
        if start is None:
            end = max(i for i, l in enumerate(lines) if l.strip() == "</strings>")
            lines[end:end] = [f"  <group name={quoteattr(group)}>\n", new, "  </group>\n"]
            continue
        close = next(i for i in range(start, len(lines)) if lines[i].strip() == "</group>")
        lines.insert(close, new)
    text = "".join(lines)
    ET.fromstring(text.encode("utf-8"))  # refuse to write a table that no longer parses
    tmp = path.with_suffix(".xml.tmp")
    tmp.write_text(text, encoding="utf-8")
    tmp.replace(path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    request = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    group, phrases = request["group"], request["phrases"]
    tables = sorted(TABLES.glob("strings_*.xml"))
    langs = [t.stem.split("_", 1)[1] for t in tables]
    for key, texts in phrases.items():
        missing = [l for l in langs if not texts.get(l)]
        if missing:
            sys.exit(f"{sys.argv[1]}: key {key!r} has no text for {', '.join(missing)}")
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for table, lang in zip(tables, langs):
            add_to_table(table, group, {k: v[lang] for k, v in phrases.items()})
    print(f"{len(phrases)} phrases in group {group} of {len(tables)} tables")


if __name__ == "__main__":
    main()
