#!/usr/bin/python3
"""Makes the logos shown when the game starts: the studio's badge and the game's
sign in every shipped language, in the flat style of the café's pictures.

    assets/Logos/studio.svg        the studio's badge
    assets/Logos/logo_<code>.svg   the game's sign with its name in that language

Lettering is turned into outlines (DejaVu Sans Bold, through Debian's
python3-fonttools), since the game's picture loader draws no SVG text. Run with
Debian's own Python:

    /usr/bin/python3 tools/logos/make_logos.py
"""
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Logos")
FONT = TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
GLYPHS = FONT.getGlyphSet()
CMAP = FONT.getBestCmap()
UPM = FONT["head"].unitsPerEm

RED, DARK_RED, GOLD, CREAM, BROWN, TEAL = "#ea5455", "#b8313a", "#ffd166", "#fff7e8", "#6b3e2e", "#2a9d8f"

# The game's name per language: the big line and the ribbon's line.
NAMES = {
    "en": ("Three Hearts", "CAFE"),
    "ru": ("Три сердца", "КАФЕ"),
    "de": ("Drei Herzen", "CAFÉ"),
    "fr": ("Trois Cœurs", "CAFÉ"),
    "es": ("Tres Corazones", "CAFÉ"),
}

HEART = ("M0 14 C-12 5 -18 -1 -18 -8 C-18 -14 -13 -18 -8 -18 C-4 -18 -1 -16 0 -12 "
         "C1 -16 4 -18 8 -18 C13 -18 18 -14 18 -8 C18 -1 12 5 0 14 Z")


def text_width(text, size):
    hmtx = FONT["hmtx"]
    return sum(hmtx[CMAP[ord(c)]][0] for c in text) * size / UPM


def text_path(text, size, cx, baseline, max_width=None, spacing=0.0):
    """The outline of text centred on cx, shrunk to fit max_width."""
    spacing_units = spacing * UPM
    width = text_width(text, size) + spacing * size * (len(text) - 1)
    if max_width and width > max_width:
        size *= max_width / width
        width = max_width
    scale = size / UPM
    pen = SVGPathPen(GLYPHS)
    x = 0.0
    for c in text:
        name = CMAP[ord(c)]
        GLYPHS[name].draw(TransformPen(pen, (1, 0, 0, -1, x, 0)))
        x += FONT["hmtx"][name][0] + spacing_units
    left = cx - width / 2
    return f'transform="translate({left:.1f} {baseline:.1f}) scale({scale:.5f})" d="{pen.getCommands()}"'


def heart(x, y, s, fill):
    return f'<path transform="translate({x} {y}) scale({s})" d="{HEART}" fill="{fill}"/>'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "\n".join(body) + "\n</svg>\n")


def game_logo(big, small):
    w, h = 960, 520
    body = ['<g transform="translate(0 40)">',
        # The sign's shadow and board.
        f'<rect x="40" y="112" width="880" height="330" rx="70" fill="{DARK_RED}"/>',
        f'<rect x="40" y="96" width="880" height="330" rx="70" fill="{RED}"/>',
        f'<rect x="64" y="120" width="832" height="282" rx="52" fill="none" stroke="{CREAM}" stroke-width="6" stroke-dasharray="18 14"/>',
        # Three hearts above the sign, the middle one golden.
        heart(330, 78, 3.0, DARK_RED), heart(330, 70, 3.0, RED),
        heart(480, 58, 3.8, "#d9a93f"), heart(480, 50, 3.8, GOLD),
        heart(630, 78, 3.0, DARK_RED), heart(630, 70, 3.0, RED),
        # The name: a dark outline under cream letters.
        f'<path {text_path(big, 118, 480, 300, 780)} fill="{DARK_RED}" stroke="{DARK_RED}" stroke-width="260" stroke-linejoin="round"/>',
        f'<path {text_path(big, 118, 480, 292, 780)} fill="{CREAM}"/>',
        # The ribbon with the café's word, a cup at each end.
        f'<path d="M250 380 L710 380 L740 420 L710 460 L250 460 L220 420 Z" fill="#1f7a6f"/>',
        f'<path d="M250 372 L710 372 L740 412 L710 452 L250 452 L220 412 Z" fill="{TEAL}"/>',
        f'<path {text_path(small, 54, 480, 432, 380, 0.25)} fill="{CREAM}"/>',
        cup(170, 420, 0.9), cup(790, 420, 0.9),
        "</g>",
    ]
    return svg(w, h, body)


def cup(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="0" cy="34" rx="44" ry="9" fill="#e8d5b9"/>'
            f'<path d="M-32 -18 L32 -18 L26 26 Q24 34 14 34 L-14 34 Q-24 34 -26 26 Z" fill="{CREAM}"/>'
            f'<path d="M30 -8 Q52 -8 50 8 Q48 22 26 20" fill="none" stroke="{CREAM}" stroke-width="8"/>'
            f'<rect x="-32" y="-22" width="64" height="8" rx="4" fill="{BROWN}"/>'
            f'<path d="M-10 -30 Q-18 -42 -10 -52 M8 -30 Q0 -42 8 -52" fill="none" stroke="{CREAM}" stroke-width="5" stroke-linecap="round"/>'
            "</g>")


def studio_logo():
    w, h = 720, 420
    body = [
        # A round badge: a spoon stirring a heart into a cup.
        f'<circle cx="360" cy="150" r="124" fill="#1f7a6f"/>',
        f'<circle cx="360" cy="142" r="124" fill="{TEAL}"/>',
        f'<circle cx="360" cy="142" r="104" fill="none" stroke="{CREAM}" stroke-width="5"/>',
        f'<ellipse cx="360" cy="208" rx="74" ry="12" fill="#1f7a6f"/>',
        f'<path d="M300 110 L420 110 L410 182 Q406 200 388 200 L332 200 Q314 200 310 182 Z" fill="{CREAM}"/>',
        f'<path d="M418 124 Q452 124 448 150 Q444 172 412 170" fill="none" stroke="{CREAM}" stroke-width="11"/>',
        heart(360, 152, 1.5, RED),
        f'<rect x="384" y="40" width="14" height="90" rx="7" transform="rotate(28 390 90)" fill="{GOLD}"/>',
        f'<path {text_path("ThreeHearts", 78, 360, 352, 640)} fill="{BROWN}"/>',
        f'<path {text_path("GAMES", 34, 360, 398, 300, 0.45)} fill="{TEAL}"/>',
    ]
    return svg(w, h, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "studio.svg"), "w") as f:
        f.write(studio_logo())
    for code, (big, small) in NAMES.items():
        with open(os.path.join(OUT, f"logo_{code}.svg"), "w") as f:
            f.write(game_logo(big, small))


if __name__ == "__main__":
    main()
