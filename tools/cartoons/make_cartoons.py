#!/usr/bin/env python3
"""Makes the pictures of the cartoons between chapters, composed from the game's
own pictures (assets/sprites/setting0..2, the map's screens) in the café's flat style:

    assets/sprites/cartoons/<cartoon>/<n>.svg   1280 x 720, one per frame

The pictures are plain SVG (groups and paths only, no nested documents), so the
game's own picture loader draws them. This script is their source:

    tools/cartoons/make_cartoons.py
"""
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "sprites", "cartoons")
W, H = 1280, 720
PEOPLE = "sprites/setting0/people"
PLACE = "sprites/setting0/place"
GOODS = "sprites/setting0/goods"

# The standing rig of the staff prefabs: part, picture, position in pixels above
# the feet (100 pixels a world unit), drawn back to front.
RIG = [("legL", "leg", (-9, 45)), ("legR", "leg", (9, 45)), ("body", "body", (0, 40)),
       ("armL", "arm", (-23, 84)), ("armR", "arm", (23, 84)), ("head", "head", (0, 88))]
HAT = {"hero": 126, "waiter": 130, "brother": 124}
# Each place's hat for the staff (its picture folder and name, and how high it
# sits above the feet when not the café's own).
HATS = {"default": ("setting0", "default_hat", None), "cowboy": ("setting1", "cowboy_hat", 128),
        "soloma": ("setting2", "soloma_hat", 128)}
STAFF_SCALE = {"hero": 1.0, "waiter": 1.1, "brother": 0.94}
HEART = "M0 -8 C-6 -18 -22 -10 0 10 C22 -10 6 -18 0 -8 Z"


def picture(rel):
    """The SVG's size, viewBox origin and scale, inner content and pivot."""
    path = os.path.join(ASSETS, rel + ".svg")
    text = open(path).read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    vb = re.search(r'viewBox="([^"]+)"', head)
    vx, vy, vw, vh = [float(v) for v in vb.group(1).split()] if vb else (0, 0, w, h)
    inner = text[text.index(head) + len(head):text.rindex("</svg>")]
    pivot = [0.5, 0.5]
    if os.path.exists(path + ".meta"):
        pivot = json.load(open(path + ".meta")).get("pivot", pivot)
    return w, h, (vx, vy, w / vw, h / vh), inner, pivot


def place(rel, x, y, scale=1.0, rotate=0.0, mirror=False, extra=""):
    """The picture with its pivot at (x, y) of the frame (y down)."""
    w, h, (vx, vy, sx, sy), inner, (px, py) = picture(rel)
    ax, ay = px * w, (1 - py) * h
    flip = " scale(-1,1)" if mirror else ""
    return (f'<g {extra} transform="translate({x:.1f},{y:.1f}) rotate({rotate:g}) scale({scale:g}){flip} '
            f'translate({-ax:.1f},{-ay:.1f}) scale({sx:g},{sy:g}) translate({-vx:g},{-vy:g})">{inner}</g>')


def staff(name, x, feet, scale, wave=False, mirror=False, hat="default"):
    """One member of staff standing with the feet at (x, feet), in the place's hat."""
    s = scale * STAFF_SCALE[name]
    d = -1 if mirror else 1
    parts = [place(f"{PEOPLE}/shadow", x, feet, s)]
    for part, pic, (px, py) in RIG:
        rot = {"armL": 8, "armR": -8}.get(part, 0)
        if part == "armR" and wave:
            rot = -150
        parts.append(place(f"{PEOPLE}/{name}_{pic}", x + d * px * s, feet - py * s, s, d * rot, mirror))
    folder, picture_name, height = HATS[hat]
    height = height or HAT[name]
    parts.append(place(f"sprites/{folder}/people/hats/{name}_{picture_name}", x, feet - height * s, s, 0, mirror))
    return "".join(parts)


def hearts(seed, color="#ffffff", opacity=0.35, count=18, big=1.0):
    out, r = [], seed
    for _ in range(count):
        r = (r * 1103515245 + 12345) % 2 ** 31
        x, y = r % W, (r // W) % (H * 2 // 3)
        s = (0.8 + (r % 7) / 4) * big
        out.append(f'<path transform="translate({x},{y}) scale({s:.2f})" d="{HEART}" fill="{color}" '
                   f'opacity="{opacity}"/>')
    return "".join(out)


def sign(x, y, scale, lit=True):
    """The café's sign; dark and dusty when the café is closed."""
    out = place(f"{PLACE}/menu_title_sign", x, y, scale)
    if not lit:
        out += (f'<rect x="{x - 360 * scale:.1f}" y="{y - 75 * scale:.1f}" width="{720 * scale:.1f}" '
                f'height="{140 * scale:.1f}" rx="{40 * scale:.1f}" fill="#5a5560" opacity="0.7"/>')
    return out


def key(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s}) rotate(-20)">'
            '<circle cx="0" cy="0" r="26" fill="#ffd166" stroke="#d9a93f" stroke-width="6"/>'
            '<circle cx="0" cy="0" r="10" fill="#ffb3c6"/>'
            '<rect x="22" y="-7" width="90" height="14" rx="5" fill="#ffd166"/>'
            '<rect x="86" y="5" width="10" height="22" rx="3" fill="#ffd166"/>'
            '<rect x="102" y="5" width="10" height="16" rx="3" fill="#ffd166"/></g>')


def note(x, y, s, rotate=6):
    lines = "".join(f'<rect x="22" y="{40 + 22 * i}" width="{120 - 24 * (i % 2)}" height="7" rx="3" '
                    f'fill="#c9b6a4"/>' for i in range(4))
    return (f'<g transform="translate({x},{y}) scale({s}) rotate({rotate})">'
            '<rect x="4" y="6" width="170" height="150" rx="10" fill="#e0b98a"/>'
            '<rect x="0" y="0" width="170" height="150" rx="10" fill="#fff7e8"/>' + lines +
            f'<path transform="translate(86,24) scale(0.9)" d="{HEART}" fill="#ea5455"/>'
            f'<path transform="translate(60,24) scale(0.7)" d="{HEART}" fill="#ea5455"/>'
            f'<path transform="translate(112,24) scale(0.7)" d="{HEART}" fill="#ea5455"/></g>')


def letter(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s}) rotate(-8)">'
            '<rect x="6" y="8" width="220" height="140" rx="12" fill="#c98a5a"/>'
            '<rect x="0" y="0" width="220" height="140" rx="12" fill="#fff7e8"/>'
            '<path d="M0 10 L110 84 L220 10" fill="none" stroke="#e0b98a" stroke-width="8" stroke-linejoin="round"/>'
            f'<path transform="translate(110,92) scale(1.6)" d="{HEART}" fill="#ea5455"/></g>')


def pink(seed):
    return (f'<rect width="{W}" height="{H}" fill="#ffb3c6"/>'
            f'<circle cx="{W / 2}" cy="{H * 0.58}" r="{H * 0.44}" fill="#ffd6e0"/>' + hearts(seed))


def street(lit=True, glow=False):
    out = place(f"{PLACE}/menu_bg", W / 2, H / 2)
    out += sign(W / 2, 118, 0.9, lit)
    if glow:
        out += hearts(11, "#ffd166", 0.9, 9, 1.6)
    if not lit:
        out += f'<rect width="{W}" height="{H}" fill="#30304a" opacity="0.35"/>'
    return out


def inside(busy=False):
    feet, k = H * 0.9, 1.6
    out = place(f"{PLACE}/room", W / 2, H / 2)
    out += staff("brother", W * 0.80, H * 0.56, k * 0.95)
    out += place(f"{PLACE}/bar", W * 0.78, H * 0.78, k * 1.3)
    out += place(f"{PLACE}/plant", W * 0.06, H * 0.86, k)
    out += place(f"{PLACE}/table_four", W * 0.36, H * 0.93, k)
    goods = ["12_coffee_latte", "berry_cake", "apple_pie", "orange_juice"] if busy else ["12_coffee_latte", "berry_cake"]
    for i, good in enumerate(goods):
        out += place(f"{GOODS}/{good}", W * (0.28 + 0.055 * i), H * (0.76 - 0.02 * (i % 2)), k * 0.8)
    out += staff("waiter", W * 0.56, feet, k, wave=busy)
    out += staff("hero", W * 0.16, feet, k, wave=True)
    return out


def team(y, scale, hat, gap=250, wave="hero"):
    """The three of them side by side, the hero in the middle."""
    return (staff("waiter", W / 2 - gap, y - 0.02 * H, scale * 0.92, wave == "waiter", hat=hat)
            + staff("brother", W / 2 + gap, y - 0.02 * H, scale * 0.92, wave == "brother", hat=hat)
            + staff("hero", W / 2, y, scale, wave == "hero", hat=hat))


def landscape(screen, dusk=False):
    """A setting's place seen from outside: its screen of the map, filling the frame."""
    out = place(f"sprites/map/screen_{screen}", W / 2, H / 2, W / 1400 * 1.02)
    if dusk:
        out += (f'<rect width="{W}" height="{H}" fill="#f4a259" opacity="0.28"/>'
                f'<circle cx="{W * 0.82}" cy="{H * 0.2}" r="70" fill="#ffd166" opacity="0.9"/>')
    return out


def postcard(x, y, s, sky, ground, hill=None, sun=True):
    """A picture postcard of the next place: sky, hills or waves, and a heart stamp."""
    hills = (f'<path d="M14 150 L80 70 L120 110 L170 40 L236 150 Z" fill="{hill}"/>'
             f'<path d="M150 66 L170 40 L190 66 Z" fill="#ffffff"/>') if hill else (
             '<path d="M14 120 q20 -14 40 0 t40 0 t40 0 t40 0 t40 0 t22 0 v10 h-222 z" fill="#ffffff" opacity="0.8"/>')
    return (f'<g transform="translate({x},{y}) scale({s}) rotate(7)">'
            '<rect x="6" y="8" width="250" height="176" rx="10" fill="#c98a5a"/>'
            '<rect x="0" y="0" width="250" height="176" rx="10" fill="#fff7e8"/>'
            f'<rect x="14" y="14" width="222" height="136" rx="6" fill="{sky}"/>'
            + (f'<circle cx="60" cy="52" r="20" fill="#ffd166"/>' if sun else "")
            + f'<rect x="14" y="118" width="222" height="32" fill="{ground}"/>' + hills
            + f'<path transform="translate(214,162) scale(0.8)" d="{HEART}" fill="#ea5455"/>'
            '<rect x="20" y="158" width="120" height="7" rx="3" fill="#c9b6a4"/></g>')


def saloon_inside(busy=True):
    k, feet = 1.6, H * 0.9
    out = place("sprites/setting1/place/room", W / 2, H / 2)
    out += place("sprites/setting1/place/piano", W * 0.85, H * 0.62, k)
    out += place("sprites/setting1/place/poker_table", W * 0.38, H * 0.9, k)
    goods = ["123_taco_full", "steak", "lemonade", "cherry_pie"] if busy else ["steak", "lemonade"]
    for i, good in enumerate(goods):
        out += place(f"sprites/setting1/goods/{good}", W * (0.30 + 0.055 * i), H * (0.74 - 0.02 * (i % 2)), k * 0.8)
    out += staff("brother", W * 0.72, H * 0.86, k * 0.95, hat="cowboy")
    out += staff("waiter", W * 0.58, feet, k, wave=busy, hat="cowboy")
    out += staff("hero", W * 0.14, feet, k, wave=True, hat="cowboy")
    return out


def beach_inside():
    k, feet = 1.6, H * 0.9
    out = place("sprites/setting2/place/room", W / 2, H / 2)
    out += place("sprites/setting2/place/surfboards", W * 0.9, H * 0.62, k)
    out += place("sprites/setting2/place/parasol_table", W * 0.36, H * 0.9, k)
    for i, good in enumerate(["123_roll_full", "smoothie", "1_iced_tea", "melon_slice"]):
        out += place(f"sprites/setting2/goods/{good}", W * (0.28 + 0.055 * i), H * (0.76 - 0.02 * (i % 2)), k * 0.8)
    out += staff("brother", W * 0.74, H * 0.86, k * 0.95, hat="soloma")
    out += staff("waiter", W * 0.58, feet, k, wave=True, hat="soloma")
    out += staff("hero", W * 0.14, feet, k, wave=True, hat="soloma")
    return out


CARTOONS = {
    "intro": [
        # The closed café on its quiet street.
        lambda: street(lit=False),
        # She finds the key and Grandma's note.
        lambda: pink(3) + staff("hero", W * 0.36, H * 1.02, 3.0) + key(W * 0.62, H * 0.34, 1.5)
        + note(W * 0.66, H * 0.46, 1.4),
        # The three of them get the café going again.
        lambda: inside(),
        # Open: the sign is lit and the staff wave the guests in.
        lambda: street(lit=True, glow=True) + staff("waiter", W / 2 - 260, H * 0.93, 1.9)
        + staff("hero", W / 2, H * 0.95, 2.0, wave=True) + staff("brother", W / 2 + 260, H * 0.93, 1.9),
    ],
    "after10": [
        # A full café.
        lambda: inside(busy=True),
        # The sign's hearts glow again.
        lambda: street(lit=True, glow=True) + staff("hero", W / 2, H * 0.95, 2.0, wave=True),
        # A letter from town.
        lambda: pink(5) + staff("hero", W * 0.38, H * 1.02, 3.0, wave=True) + letter(W * 0.58, H * 0.36, 1.4),
        # The team, ready for new places.
        lambda: pink(9) + hearts(2, "#ea5455", 0.5, 10, 1.3) + staff("waiter", W / 2 - 250, H * 0.98, 2.3)
        + staff("brother", W / 2 + 250, H * 0.98, 2.3) + staff("hero", W / 2, H * 1.0, 2.5, wave=True),
    ],
    "after20": [
        # The saloon on a busy night: the cowhands love the team's tacos.
        lambda: saloon_inside(),
        # Sunset over Dusty Gulch; the whole town waves goodbye.
        lambda: landscape(1, dusk=True) + team(H * 0.98, 2.2, "cowboy", wave="hero"),
        # A postcard from the sea.
        lambda: pink(13) + staff("hero", W * 0.36, H * 1.02, 3.0, hat="cowboy")
        + postcard(W * 0.56, H * 0.3, 1.45, "#9ad0ec", "#f0dca4"),
        # Hats off to the desert: sun hats on, surfboards under the arm.
        lambda: pink(17) + place("sprites/setting2/place/surfboards", W * 0.84, H * 0.86, 2.4)
        + team(H * 1.0, 2.5, "soloma", wave="waiter"),
    ],
    "after30": [
        # The beach shack packed for the summer festival.
        lambda: beach_inside(),
        # A party on the pier at sunset, hearts in the sky.
        lambda: landscape(2, dusk=True) + hearts(23, "#ffd166", 0.9, 9, 1.6) + team(H * 0.98, 2.2, "soloma"),
        # A postcard from the mountains, snow on the peaks.
        lambda: pink(19) + staff("hero", W * 0.36, H * 1.02, 3.0, hat="soloma")
        + postcard(W * 0.56, H * 0.3, 1.45, "#c7e6f5", "#8fb98a", hill="#6f8fa8", sun=False),
        # The team in its own hats again, off to the next place.
        lambda: pink(29) + hearts(31, "#ea5455", 0.5, 10, 1.3) + team(H * 1.0, 2.5, "default", wave="brother"),
    ],
}


def main():
    for name, frames in CARTOONS.items():
        folder = os.path.join(OUT, name)
        os.makedirs(folder, exist_ok=True)
        for i, frame in enumerate(frames, 1):
            with open(os.path.join(folder, f"frame_{i}.svg"), "w") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
                        f'viewBox="0 0 {W} {H}">{frame()}</svg>\n')


if __name__ == "__main__":
    main()
