#!/usr/bin/env python3
"""Draws the main menu's own pictures: the icons of its round buttons, the
five pictures of the how-to-play panel and the street's surround.

Usage: tools/ui/make_main_menu_sprites.py

Writes flat-vector SVG files into assets/sprites/ui/mainmenu/, in the colours of
the game's other interface pictures (cream, warm brown, the red of the buttons,
the gold of the stars).
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sprites" / "ui" / "mainmenu"

RED, RED_DARK = "#ea5455", "#b8313a"
CREAM, OUTLINE, BROWN = "#fffaf2", "#c9b8a6", "#8d3b3f"
GOLD, GOLD_DARK = "#ffc93c", "#d9902a"
WOOD, WOOD_DARK, WOOD_LIGHT = "#c98a55", "#8d5a3b", "#e0b98a"
TEAL, SKY, GREEN, GREEN_DARK = "#43c6b3", "#9ad0ec", "#5cb85c", "#3d8b3d"
WHITE = "#ffffff"

HEART = ("M0 14 C-12 5 -18 -1 -18 -8 C-18 -14 -13 -18 -8 -18 C-4 -18 -1 -16 0 -12 "
         "C1 -16 4 -18 8 -18 C13 -18 18 -14 18 -8 C18 -1 12 5 0 14 Z")
STAR = "M0 -29 L8.5 -10.5 L28.5 -8.5 L13.5 5 L17.8 25 L0 14.8 L-17.8 25 L-13.5 5 L-28.5 -8.5 L-8.5 -10.5 Z"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def write(name, w, h, body, border=None):
    (OUT / f"{name}.svg").write_text(svg(w, h, body))
    if border:
        (OUT / f"{name}.svg.meta").write_text(json.dumps({"border": border}) + "\n")


def heart(x, y, s, fill=RED, stroke=RED_DARK):
    return (f'<path transform="translate({x} {y}) scale({s})" d="{HEART}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{3 / s:.2f}" stroke-linejoin="round"/>')


def star(x, y, s, fill=GOLD, stroke=GOLD_DARK):
    return (f'<path transform="translate({x} {y}) scale({s})" d="{STAR}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{4 / s:.2f}" stroke-linejoin="round"/>')


def cup(x, y, s=1.0, drink="#8d5a3b"):
    """A coffee cup on its saucer, (x, y) the middle of the saucer."""
    return [
        f'<g transform="translate({x} {y}) scale({s})">',
        f'<ellipse cx="0" cy="0" rx="26" ry="6" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="2"/>',
        f'<path d="M-18 -30 h36 v14 q0 14 -18 14 q-18 0 -18 -14 z" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="2"/>',
        f'<path d="M18 -24 q12 0 12 8 q0 8 -12 8" fill="none" stroke="{OUTLINE}" stroke-width="4"/>',
        f'<ellipse cx="0" cy="-30" rx="18" ry="4" fill="{drink}"/>',
        "</g>",
    ]


def buttons():
    # The quiet choice of a question ("Stay"): the shape of the red button, in green.
    write("button_green", 96, 72, [
        f'<rect x="2" y="8" width="92" height="62" rx="22" fill="{GREEN_DARK}"/>',
        f'<rect x="2" y="2" width="92" height="62" rx="22" fill="{GREEN}"/>',
        '<rect x="14" y="8" width="68" height="14" rx="7" fill="#ffffff" opacity="0.3"/>',
    ], [28, 28, 28, 28])


def icons():
    # Every round button of the menu draws its icon inside a 64 x 64 square.
    write("icon_help", 64, 64, [
        f'<circle cx="32" cy="32" r="28" fill="{WHITE}"/>',
        f'<path d="M22 24 q0 -11 10 -11 q11 0 11 10 q0 7 -8 10 q-3 1 -3 6 v2" fill="none" stroke="{RED}" '
        'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<circle cx="32" cy="50" r="4.5" fill="{RED}"/>',
    ])
    write("icon_quit", 64, 64, [
        # An open door with the way out.
        f'<rect x="10" y="6" width="30" height="52" rx="4" fill="{WOOD_LIGHT}" stroke="{WHITE}" stroke-width="4"/>',
        f'<path d="M10 8 L28 14 V60 L10 56 Z" fill="{WOOD}" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>',
        f'<circle cx="24" cy="36" r="2.5" fill="{WHITE}"/>',
        f'<path d="M36 32 H58 M48 22 L58 32 L48 42" fill="none" stroke="{WHITE}" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ])
    write("icon_awards", 64, 64, [
        # A golden cup with a heart on it.
        f'<path d="M16 10 q-12 0 -12 10 q0 12 16 14" fill="none" stroke="{GOLD_DARK}" stroke-width="5"/>',
        f'<path d="M48 10 q12 0 12 10 q0 12 -16 14" fill="none" stroke="{GOLD_DARK}" stroke-width="5"/>',
        f'<path d="M14 6 H50 V18 q0 20 -18 22 q-18 -2 -18 -22 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>',
        f'<rect x="28" y="40" width="8" height="10" fill="{GOLD_DARK}"/>',
        f'<rect x="16" y="50" width="32" height="9" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="2"/>',
        heart(32, 22, 0.55),
    ])
    write("icon_more", 64, 64, [
        # The publisher's companion app: a phone with a heart on its screen.
        f'<rect x="16" y="4" width="32" height="56" rx="7" fill="{WHITE}"/>',
        f'<rect x="20" y="11" width="24" height="38" rx="2" fill="{SKY}"/>',
        f'<circle cx="32" cy="54" r="3" fill="{OUTLINE}"/>',
        heart(32, 31, 0.55),
    ])
    write("icon_community", 64, 64, [
        # Two speech bubbles: the game's community page.
        f'<path d="M6 10 h32 q6 0 6 6 v14 q0 6 -6 6 h-18 l-8 8 v-8 h-6 q-6 0 -6 -6 v-14 q0 -6 6 -6 z" fill="{WHITE}"/>',
        f'<path d="M30 26 h24 q6 0 6 6 v12 q0 6 -6 6 h-2 v8 l-8 -8 h-14 q-6 0 -6 -6 v-12 q0 -6 6 -6 z" fill="{GOLD}" '
        f'stroke="{WHITE}" stroke-width="3"/>',
        f'<circle cx="16" cy="23" r="3" fill="{RED}"/><circle cx="25" cy="23" r="3" fill="{RED}"/>'
        f'<circle cx="34" cy="23" r="3" fill="{RED}"/>',
    ])
    write("icon_support", 64, 64, [
        # A lifebuoy: help from the publisher's support.
        f'<circle cx="32" cy="32" r="26" fill="{WHITE}"/>',
        f'<circle cx="32" cy="32" r="11" fill="{RED}"/>',
        f'<path d="M32 6 A26 26 0 0 1 50.4 13.6 L39.8 24.2 A11 11 0 0 0 32 21 Z" fill="{RED}"/>',
        f'<path d="M58 32 A26 26 0 0 1 50.4 50.4 L39.8 39.8 A11 11 0 0 0 43 32 Z" fill="{RED}"/>',
        f'<path d="M32 58 A26 26 0 0 1 13.6 50.4 L24.2 39.8 A11 11 0 0 0 32 43 Z" fill="{RED}"/>',
        f'<path d="M6 32 A26 26 0 0 1 13.6 13.6 L24.2 24.2 A11 11 0 0 0 21 32 Z" fill="{RED}"/>',
        f'<circle cx="32" cy="32" r="7" fill="{SKY}"/>',
    ])


def guest(x, y):
    """A seated guest seen from the front, (x, y) the middle of the seat."""
    return [
        f'<rect x="{x - 16}" y="{y - 38}" width="32" height="40" rx="14" fill="{TEAL}"/>',
        f'<circle cx="{x}" cy="{y - 52}" r="15" fill="#f6c7a1"/>',
        f'<path d="M{x - 15} {y - 54} q2 -18 15 -16 q13 -2 15 16 q-6 -8 -15 -8 q-9 0 -15 8 z" fill="#6b3e2e"/>',
        f'<circle cx="{x - 5}" cy="{y - 52}" r="2" fill="#3a2a22"/><circle cx="{x + 5}" cy="{y - 52}" r="2" fill="#3a2a22"/>',
        f'<path d="M{x - 5} {y - 45} q5 4 10 0" fill="none" stroke="#3a2a22" stroke-width="2" stroke-linecap="round"/>',
    ]


def table(x, y, w=110):
    return [
        f'<rect x="{x - 6}" y="{y}" width="12" height="40" fill="{WOOD_DARK}"/>',
        f'<ellipse cx="{x}" cy="{y}" rx="{w / 2}" ry="12" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3"/>',
    ]


def bubble(x, y, body):
    return [
        f'<path d="M{x - 34} {y - 30} h68 q8 0 8 8 v36 q0 8 -8 8 h-26 l-8 12 l-8 -12 h-26 q-8 0 -8 -8 v-36 '
        f'q0 -8 8 -8 z" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="3"/>',
        *body,
    ]


def howto():
    # Five pictures, 200 x 150 each, drawn on a soft card of their own.
    card = [f'<rect x="2" y="2" width="196" height="146" rx="18" fill="#fdf1df" stroke="{OUTLINE}" stroke-width="3"/>']
    write("howto_serve", 200, 150, card + guest(70, 112) + table(100, 114) + bubble(150, 40, cup(150, 60, 0.75)))
    write("howto_cook", 200, 150, card + [
        # The machine brews; the clock over it shows how long.
        f'<rect x="38" y="40" width="80" height="92" rx="10" fill="#d0d6dc" stroke="#8a96a3" stroke-width="3"/>',
        f'<rect x="48" y="50" width="60" height="24" rx="5" fill="#5a6672"/>',
        f'<circle cx="62" cy="62" r="5" fill="{GREEN}"/><circle cx="80" cy="62" r="5" fill="{GOLD}"/>',
        f'<rect x="70" y="78" width="16" height="14" fill="#8a96a3"/>',
        *cup(78, 126, 0.8),
        f'<circle cx="152" cy="56" r="30" fill="{WHITE}" stroke="{OUTLINE}" stroke-width="4"/>',
        f'<path d="M152 56 L152 26 A30 30 0 0 1 180 66 Z" fill="{GREEN}" opacity="0.85"/>',
        f'<path d="M152 56 L152 36 M152 56 L166 64" stroke="{BROWN}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M64 30 q-6 -8 0 -16 M82 30 q-6 -8 0 -16" fill="none" stroke="#c9c9c9" stroke-width="4" '
        'stroke-linecap="round"/>',
    ])
    write("howto_tray", 200, 150, card + [
        # Finished dishes wait on the tray until they are carried out.
        f'<rect x="24" y="84" width="152" height="44" rx="20" fill="{WOOD_DARK}"/>',
        f'<rect x="24" y="78" width="152" height="44" rx="20" fill="{WOOD}"/>',
        f'<rect x="34" y="86" width="132" height="28" rx="12" fill="{WOOD_LIGHT}"/>',
        *cup(70, 100, 0.8),
        f'<path d="M108 100 h48 l-6 -22 h-36 z" fill="#f7d9a8" stroke="{WOOD_DARK}" stroke-width="2"/>',
        f'<path d="M112 78 q20 -26 36 0 z" fill="#f4a259" stroke="{WOOD_DARK}" stroke-width="2"/>',
        f'<circle cx="132" cy="60" r="5" fill="{RED}"/>',
        f'<path d="M100 30 v24 M88 42 l12 12 l12 -12" fill="none" stroke="{GREEN}" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ])
    write("howto_hearts", 200, 150, card + [
        # Three hearts of patience; the last one is running out.
        heart(52, 72, 1.5),
        heart(100, 72, 1.5),
        heart(148, 72, 1.5, fill="#f4c7c8", stroke=OUTLINE),
        f'<rect x="30" y="112" width="140" height="16" rx="8" fill="#f1e4d3" stroke="{OUTLINE}" stroke-width="2"/>',
        f'<rect x="30" y="112" width="98" height="16" rx="8" fill="{RED}"/>',
    ])
    write("howto_stars", 200, 150, card + [
        # Money fills the bar; each mark on it is a star.
        star(50, 52, 0.9),
        star(100, 44, 1.1),
        star(150, 52, 0.9, fill="#e8e1d6", stroke=OUTLINE),
        f'<rect x="24" y="104" width="152" height="22" rx="11" fill="#f1e4d3" stroke="{OUTLINE}" stroke-width="2"/>',
        f'<rect x="24" y="104" width="118" height="22" rx="11" fill="{GREEN}"/>',
        f'<rect x="74" y="100" width="4" height="30" fill="{BROWN}"/><rect x="124" y="100" width="4" height="30" '
        f'fill="{BROWN}"/><rect x="168" y="100" width="4" height="30" fill="{BROWN}"/>',
    ])


def surround():
    # The street picture is 1280 x 720; a taller (4:3) or wider (21:9) screen
    # sees past its edges. This lies behind it, centred on it, and carries its
    # bands on: the pale sky at the top, the sky, the kerb and the pavement.
    w, h = 2560, 1024
    top = (h - 720) // 2  # where the street picture's top edge lies
    write("street_surround", w, h, [
        f'<rect width="{w}" height="{h}" fill="#bfe3f2"/>',
        f'<rect width="{w}" height="{top + 200}" fill="#d6eef8"/>',
        f'<rect y="{top + 560}" width="{w}" height="{h - top - 560}" fill="#e9c58f"/>',
        f'<rect y="{top + 560}" width="{w}" height="14" fill="#d9a066"/>',
    ] + [f'<rect x="{x}" y="{top + 600}" width="90" height="10" rx="5" fill="#f2d7a8"/>'
         for x in range(20 - 640, w, 160)])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    buttons()
    icons()
    howto()
    surround()


if __name__ == "__main__":
    main()
