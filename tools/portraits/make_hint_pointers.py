#!/usr/bin/env python3
"""Makes the pointers of the tutorial hints: a hand whose finger points down at what to
click, and a plain arrow, in the outline and colours of the first setting's people.
The generated files are committed; this script is their source:

    tools/portraits/make_hint_pointers.py     # rewrites assets/sprites/tutorial/
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "tutorial")
OUTLINE = "#5b3a30"
SKIN = "#ffd9b8"


def s(fill):
    return f'fill="{fill}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


# The fingertip at the bottom left: that is where the hint points.
HAND = svg(96, 128, (
    f'<rect x="24" y="4" width="56" height="22" rx="6" {s("#ff7aa2")}/>'
    f'<path d="M28 26 L76 26 L80 56 Q80 76 66 80 L34 80 Q24 76 24 60 Z" {s(SKIN)}/>'
    f'<path d="M48 78 Q48 66 58 66 Q68 66 68 76" {s(SKIN)}/>'
    f'<path d="M64 74 Q64 62 72 62 Q80 62 78 72" {s(SKIN)}/>'
    f'<rect x="26" y="56" width="16" height="68" rx="8" {s(SKIN)}/>'
    f'<path d="M40 44 Q54 40 58 54" stroke="{OUTLINE}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    '<path d="M30 112 Q34 115 38 112" stroke="#e8b894" stroke-width="3" fill="none" stroke-linecap="round"/>'))

ARROW = svg(80, 104, (
    f'<path d="M26 4 L54 4 L54 54 L74 54 L40 100 L6 54 L26 54 Z" {s("#ea5455")}/>'
    '<path d="M33 12 L33 50" stroke="#ff9e9e" stroke-width="5" stroke-linecap="round"/>'))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("hint_hand", HAND), ("hint_arrow", ARROW)):
        with open(os.path.join(OUT, f"{name}.svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
