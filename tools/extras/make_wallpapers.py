#!/usr/bin/env python3
"""Makes the collector's wallpapers: scenes of the café and its staff, composed from
the game's own pictures (assets/sprites) in the game's flat style, each in a 4:3 and
a 16:9 size, rasterised with rsvg-convert (Debian's librsvg2-bin) into

    assets/StreamingAssets/Wallpapers/1440X1080/NAME.png
    assets/StreamingAssets/Wallpapers/1920X1080/NAME.png

The PNG files are committed; this script is their source:

    tools/extras/make_wallpapers.py
"""
import json
import os
import re
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "StreamingAssets", "Wallpapers")
SIZES = {"1440X1080": (1440, 1080), "1920X1080": (1920, 1080)}
PEOPLE = "sprites/setting0/people"
PLACE = "sprites/setting0/place"
GOODS = "sprites/setting0/goods"

# The standing rig of the staff prefabs: part, picture, position in pixels above the
# feet (100 pixels a world unit), drawn back to front.
RIG = [("legL", "leg", (-9, 45)), ("legR", "leg", (9, 45)), ("body", "body", (0, 40)),
       ("armL", "arm", (-23, 84)), ("armR", "arm", (23, 84)), ("head", "head", (0, 88))]
HAT = {"hero": 126, "waiter": 130, "brother": 124}
STAFF_SCALE = {"hero": 1.0, "waiter": 1.1, "brother": 0.94}


def picture(rel):
    """The SVG's size, viewBox, inner content and pivot (from its .meta side file)."""
    path = os.path.join(ASSETS, rel + ".svg")
    text = open(path).read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    vb = re.search(r'viewBox="([^"]+)"', head)
    inner = text[text.index(head) + len(head):text.rindex("</svg>")]
    pivot = [0.5, 0.5]
    if os.path.exists(path + ".meta"):
        pivot = json.load(open(path + ".meta")).get("pivot", pivot)
    return w, h, (vb.group(1) if vb else f"0 0 {w:g} {h:g}"), inner, pivot


def place(rel, x, y, scale=1.0, rotate=0.0, mirror=False):
    """The picture with its pivot at (x, y) of the wallpaper (y down)."""
    w, h, vb, inner, (px, py) = picture(rel)
    ax, ay = px * w, (1 - py) * h
    flip = " scale(-1,1)" if mirror else ""
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({rotate:g}) scale({scale:g}){flip} '
            f'translate({-ax:.1f},{-ay:.1f})"><svg width="{w:g}" height="{h:g}" viewBox="{vb}">'
            f'{inner}</svg></g>')


def staff(name, x, feet, scale, wave=False):
    """One member of staff standing with the feet at (x, feet)."""
    s = scale * STAFF_SCALE[name]
    parts = [place(f"{PEOPLE}/shadow", x, feet, s)]
    for part, pic, (px, py) in RIG:
        rot = 0
        if part == "armR" and wave:
            rot = -150
        elif part == "armL":
            rot = 8
        elif part == "armR":
            rot = -8
        parts.append(place(f"{PEOPLE}/{name}_{pic}", x + px * s, feet - py * s, s, rot))
    parts.append(place(f"{PEOPLE}/hats/{name}_default_hat", x, feet - HAT[name] * s, s))
    return "".join(parts)


def cover(rel, w, h):
    """A 1280 x 720 background scaled to cover the wallpaper, centred."""
    bw, bh, vb, inner, _ = picture(rel)
    return (f'<svg width="{w}" height="{h}" viewBox="{vb}" preserveAspectRatio="xMidYMid slice">'
            f'{inner}</svg>')


def title(x, y, size):
    """The game's name in the sign's lettering."""
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size:.1f}" fill="#ffffff" text-anchor="middle">Three Hearts Café</text>')


def hearts(w, h, seed):
    out, r = [], seed
    for i in range(18):
        r = (r * 1103515245 + 12345) % 2 ** 31
        x, y = r % w, (r // w) % h
        s = 0.5 + (r % 7) / 6
        out.append(f'<path transform="translate({x},{y}) scale({s:.2f})" '
                   f'd="M0 -8 C-6 -18 -22 -10 0 10 C22 -10 6 -18 0 -8 Z" fill="#ffffff" opacity="0.35"/>')
    return "".join(out)


def street(w, h):
    """The café's street with the three of them in front of the door."""
    cx, feet, k = w / 2, h * 0.92, h / 720 * 1.9
    body = cover(f"{PLACE}/menu_bg", w, h)
    body += place(f"{PLACE}/menu_title_sign", cx, h * 0.16, h / 720 * 0.9)
    body += title(cx, h * 0.16 + h * 0.026, h * 0.058)
    apart = min(230 * k, w * 0.32)  # all three stay whole on a 4:3 screen
    body += staff("waiter", cx - apart, feet, k)
    body += staff("hero", cx, feet + 10, k * 1.05, wave=True)
    body += staff("brother", cx + apart, feet, k)
    return body


def inside(w, h):
    """Inside the café: tables, the bar and the staff at work."""
    feet, k = h * 0.9, h / 720 * 1.6
    body = cover(f"{PLACE}/room", w, h)
    body += staff("brother", w * 0.80, h * 0.56, k * 0.95)  # behind the bar
    body += place(f"{PLACE}/bar", w * 0.78, h * 0.78, k * 1.3)
    body += place(f"{PLACE}/plant", w * 0.08, h * 0.86, k)
    body += place(f"{PLACE}/table_four", w * 0.36, h * 0.93, k)
    body += place(f"{GOODS}/12_coffee_latte", w * 0.30, h * 0.76, k * 0.9)
    body += place(f"{GOODS}/berry_cake", w * 0.42, h * 0.76, k * 0.9)
    body += staff("waiter", w * 0.56, feet, k)
    body += staff("hero", w * 0.16, feet, k, wave=True)
    return body


def portrait(w, h):
    """The three of them close up on the café's pink, with their treats."""
    k = h / 720 * 2.6
    body = (f'<rect width="{w}" height="{h}" fill="#ffb3c6"/>'
            f'<circle cx="{w / 2}" cy="{h * 0.55}" r="{h * 0.42}" fill="#ffd6e0"/>' + hearts(w, h, 7))
    for i, good in enumerate(["1_coffee", "apple_pie", "123_icecream_sundae", "orange_juice", "berry_cake",
                              "123_toast_club"]):
        gx = w * (0.1 + 0.8 * i / 5)
        body += place(f"{GOODS}/{good}", gx, h * (0.14 if i % 2 else 0.22), h / 720 * 1.4, (i - 2.5) * 6)
    body += staff("waiter", w / 2 - 190 * k / 1.3, h * 0.98, k * 0.95)
    body += staff("brother", w / 2 + 190 * k / 1.3, h * 0.98, k * 0.95)
    body += staff("hero", w / 2, h * 1.0, k, wave=True)
    return body


SCENES = {"01_cafe_street": street, "02_inside_the_cafe": inside, "03_the_team": portrait}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for folder, (w, h) in SIZES.items():
            os.makedirs(os.path.join(OUT, folder), exist_ok=True)
            for name, scene in SCENES.items():
                svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                       f'viewBox="0 0 {w} {h}">{scene(w, h)}</svg>\n')
                src = os.path.join(tmp, name + ".svg")
                open(src, "w").write(svg)
                dst = os.path.join(OUT, folder, name + ".png")
                subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)
                print(dst)


if __name__ == "__main__":
    main()
