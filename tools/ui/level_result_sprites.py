#!/usr/bin/env python3
"""Draws the second button of the level's result panel (Retry).

Usage: tools/ui/level_result_sprites.py

Writes a flat-vector SVG (and its slicing border) into assets/sprites/ui/: the
shape of the red Continue button in the orange of the in-level menu's restart
button, so that the two actions read apart while the panel keeps one style.
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "ui"

ORANGE, ORANGE_DARK = "#f4a259", "#c97a32"


def main():
    body = [
        f'<rect x="2" y="8" width="92" height="62" rx="22" fill="{ORANGE_DARK}"/>',
        f'<rect x="2" y="2" width="92" height="62" rx="22" fill="{ORANGE}"/>',
        '<rect x="14" y="8" width="68" height="14" rx="7" fill="#ffffff" opacity="0.3"/>',
    ]
    (OUT / "button_orange.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="72" viewBox="0 0 96 72">\n'
        + "".join(f"  {line}\n" for line in body) + "</svg>\n")
    (OUT / "button_orange.svg.meta").write_text(json.dumps({"border": [28, 28, 28, 28]}) + "\n")


if __name__ == "__main__":
    main()
