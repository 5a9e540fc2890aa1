#!/usr/bin/env python3
"""Draws the pictures of the main menu's players and settings panels.

Usage: tools/ui/shell_panel_sprites.py

Writes flat-vector SVG files (and the slicing borders of the stretchable ones)
into assets/sprites/ui/, in the colours of the game's other interface
pictures: cream panels, warm brown outlines, the red of the buttons.
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "ui"

RED, RED_DARK = "#ea5455", "#b8313a"
CREAM, CREAM_DARK, OUTLINE = "#fffaf2", "#f1e4d3", "#c9b8a6"
GOLD, GOLD_DARK = "#ffe3a3", "#e0a43a"
GREEN, GREEN_DARK = "#5cb85c", "#3d8b3d"
BROWN = "#8d3b3f"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def write(name, w, h, body, border=None):
    (OUT / f"{name}.svg").write_text(svg(w, h, body))
    if border:
        (OUT / f"{name}.svg.meta").write_text(json.dumps({"border": border}) + "\n")


def main():
    # A name slot of the players list, lit when chosen.
    write("slot_selected", 64, 48, [
        f'<rect x="2" y="2" width="60" height="44" rx="14" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>',
        '<rect x="10" y="7" width="44" height="8" rx="4" fill="#ffffff" opacity="0.45"/>',
    ], [18, 18, 18, 18])
    # The well the name slots sit in.
    write("slot_well", 64, 64, [
        f'<rect x="2" y="2" width="60" height="60" rx="18" fill="{CREAM_DARK}" stroke="{OUTLINE}" stroke-width="3"/>',
    ], [22, 22, 22, 22])
    # The name entry.
    write("input_field", 64, 48, [
        f'<rect x="2" y="4" width="60" height="42" rx="14" fill="{OUTLINE}"/>',
        '<rect x="2" y="2" width="60" height="42" rx="14" fill="#ffffff" stroke="#b9a591" stroke-width="3"/>',
    ], [18, 18, 18, 18])
    # On/off box and its tick.
    write("checkbox", 56, 56, [
        f'<rect x="4" y="7" width="48" height="46" rx="12" fill="{OUTLINE}"/>',
        f'<rect x="4" y="4" width="48" height="46" rx="12" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>',
    ])
    write("checkmark", 56, 56, [
        f'<path d="M14 29 L24 39 L43 16" fill="none" stroke="{GREEN_DARK}" stroke-width="10" '
        'stroke-linecap="round" stroke-linejoin="round" transform="translate(0 2)"/>',
        f'<path d="M14 29 L24 39 L43 16" fill="none" stroke="{GREEN}" stroke-width="10" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ])
    # Choice chips (difficulty, language): off and on.
    write("chip_off", 64, 48, [
        f'<rect x="2" y="6" width="60" height="40" rx="16" fill="{OUTLINE}"/>',
        f'<rect x="2" y="2" width="60" height="40" rx="16" fill="{CREAM_DARK}" stroke="{OUTLINE}" stroke-width="2"/>',
    ], [20, 18, 20, 18])
    write("chip_on", 64, 48, [
        f'<rect x="2" y="6" width="60" height="40" rx="16" fill="{RED_DARK}"/>',
        f'<rect x="2" y="2" width="60" height="40" rx="16" fill="{RED}"/>',
        '<rect x="12" y="7" width="40" height="8" rx="4" fill="#ffffff" opacity="0.3"/>',
    ], [20, 18, 20, 18])
    # The knob of a volume slider.
    write("slider_handle", 48, 48, [
        f'<circle cx="24" cy="27" r="20" fill="{RED_DARK}"/>',
        f'<circle cx="24" cy="23" r="20" fill="{RED}" stroke="#ffffff" stroke-width="3"/>',
        '<ellipse cx="24" cy="13" rx="10" ry="4" fill="#ffffff" opacity="0.35"/>',
    ])
    # The plate under the sign that greets the player.
    write("name_plate", 96, 64, [
        f'<rect x="4" y="8" width="88" height="52" rx="18" fill="{GOLD_DARK}"/>',
        f'<rect x="4" y="4" width="88" height="52" rx="18" fill="{CREAM}" stroke="{GOLD_DARK}" stroke-width="3"/>',
        '<rect x="16" y="9" width="64" height="8" rx="4" fill="#ffffff" opacity="0.6"/>',
    ], [26, 24, 26, 24])
    # Icons of the menu buttons: a player, a gear, a speaker.
    write("icon_player", 64, 64, [
        '<circle cx="32" cy="21" r="13" fill="#ffffff"/>',
        '<path d="M8 60 C8 42 18 35 32 35 C46 35 56 42 56 60 Z" fill="#ffffff"/>',
    ])
    teeth = "".join(
        f'<rect x="27" y="2" width="10" height="14" rx="3" fill="#ffffff" transform="rotate({a} 32 32)"/>'
        for a in range(0, 360, 45))
    write("icon_gear", 64, 64, [
        teeth,
        '<circle cx="32" cy="32" r="20" fill="#ffffff"/>',
        f'<circle cx="32" cy="32" r="8" fill="{RED}"/>',
    ])
    write("icon_sound", 64, 64, [
        f'<path d="M8 24 H20 L34 11 V53 L20 40 H8 Z" fill="{BROWN}"/>',
        f'<path d="M42 22 C47 27 47 37 42 42 M49 15 C58 24 58 40 49 49" fill="none" stroke="{BROWN}" '
        'stroke-width="5" stroke-linecap="round"/>',
    ])


if __name__ == "__main__":
    main()
