#!/usr/bin/env python3
"""Makes the pictures of the cartoons between chapters, composed from the game's
own pictures (assets/sprites/setting0..4, the map's screens) in the café's flat style:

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
        "soloma": ("setting2", "soloma_hat", 128), "green": ("setting3", "green_hat", 128),
        "feska": ("setting4", "feska_hat", 128)}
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


def person(folder, name, x, feet, s, wave=False, mirror=False):
    """Anyone on the standing rig (staff or a guest of a place's picture folder)."""
    d = -1 if mirror else 1
    parts = [place(f"{PEOPLE}/shadow", x, feet, s)]
    for part, pic, (px, py) in RIG:
        rot = {"armL": 8, "armR": -8}.get(part, 0)
        if part == "armR" and wave:
            rot = -150
        parts.append(place(f"{folder}/{name}_{pic}", x + d * px * s, feet - py * s, s, d * rot, mirror))
    return "".join(parts)


def blossom(x, y, r, petal="#ff8fab", heart="#ffd166"):
    """A five-petalled flower, its middle at (x, y)."""
    petals = "".join(f'<circle cx="{x + r * 0.9 * c:.1f}" cy="{y + r * 0.9 * v:.1f}" r="{r * 0.62:.1f}" '
                     f'fill="{petal}"/>' for c, v in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81),
                                                       (-0.95, -0.31)))
    return petals + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.5:.1f}" fill="{heart}"/>'


def staff(name, x, feet, scale, wave=False, mirror=False, hat="default"):
    """One member of staff standing with the feet at (x, feet), in the place's hat.
    The garden's "flower" hat is the café's own hat crowned with blossoms."""
    s = scale * STAFF_SCALE[name]
    parts = [person(PEOPLE, name, x, feet, s, wave, mirror)]
    folder, picture_name, height = HATS["default" if hat == "flower" else hat]
    height = height or HAT[name]
    parts.append(place(f"sprites/{folder}/people/hats/{name}_{picture_name}", x, feet - height * s, s, 0, mirror))
    if hat == "flower":
        top = feet - (height + 12) * s
        parts += [blossom(x - 16 * s, top + 3 * s, 7 * s, "#ffb3c6"), blossom(x + 15 * s, top + 2 * s, 7 * s, "#fff7e8"),
                  blossom(x, top - 4 * s, 8 * s)]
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


def lodge_inside():
    k, feet = 1.6, H * 0.9
    out = place("sprites/setting3/place/room", W / 2, H / 2)
    out += place("sprites/setting3/place/fireplace", W * 0.86, H * 0.7, k * 1.2)
    out += place("sprites/setting3/place/potted_fir", W * 0.05, H * 0.86, k)
    out += place("sprites/setting3/place/fondue_table", W * 0.37, H * 0.93, k)
    for i, good in enumerate(["12_cocoa_cream", "strudel", "sausage", "123_bread_full"]):
        out += place(f"sprites/setting3/goods/{good}", W * (0.29 + 0.055 * i), H * (0.76 - 0.02 * (i % 2)), k * 0.8)
    out += staff("brother", W * 0.72, H * 0.86, k * 0.95, hat="green")
    out += staff("waiter", W * 0.58, feet, k, wave=True, hat="green")
    out += staff("hero", W * 0.15, feet, k, wave=True, hat="green")
    return out


def bazaar_inside():
    k, feet = 1.6, H * 0.9
    out = place("sprites/setting4/place/room", W / 2, H / 2)
    for i in range(3):
        out += place("sprites/setting4/place/lantern", W * (0.3 + 0.2 * i), H * 0.2, k)
    out += place("sprites/setting4/place/sedir", W * 0.84, H * 0.9, k)
    out += place("sprites/setting4/place/tray_table", W * 0.37, H * 0.93, k)
    for i, good in enumerate(["samovar_tea", "kebab", "123_pide_full", "lokum"]):
        out += place(f"sprites/setting4/goods/{good}", W * (0.29 + 0.055 * i), H * (0.76 - 0.02 * (i % 2)), k * 0.8)
    out += staff("brother", W * 0.72, H * 0.86, k * 0.95, hat="feska")
    out += staff("waiter", W * 0.58, feet, k, wave=True, hat="feska")
    out += staff("hero", W * 0.15, feet, k, wave=True, hat="feska")
    return out


def snow(seed):
    """Snowflakes as small white hearts falling over the valley."""
    return hearts(seed, "#ffffff", 0.8, 26, 0.8)


def edelweiss(x, y, s):
    """The lodge's keepsake: a white star of a flower."""
    petals = "".join(f'<ellipse cx="0" cy="-22" rx="9" ry="22" fill="#fdfdf6" stroke="#c9d6c3" stroke-width="2" '
                     f'transform="rotate({a})"/>' for a in range(0, 360, 45))
    return (f'<g transform="translate({x},{y}) scale({s})"><path d="M0 30 Q6 70 -4 110" stroke="#6fa56a" '
            f'stroke-width="7" fill="none"/>{petals}<circle r="12" fill="#f2d45c"/></g>')


def tea_glass(x, y, s):
    """The tea house's keepsake: a tulip glass of red tea on its saucer."""
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<ellipse cx="0" cy="56" rx="46" ry="10" fill="#d9a93f"/>'
            '<path d="M-24 -40 Q-34 0 -16 22 Q-22 40 -18 50 H18 Q22 40 16 22 Q34 0 24 -40 Z" fill="#fff7e8" '
            'opacity="0.85" stroke="#c9b6a4" stroke-width="3"/>'
            '<path d="M-26 -16 Q-30 4 -15 22 Q-20 38 -17 48 H17 Q20 38 15 22 Q30 4 26 -16 Z" fill="#c0392b"/></g>')


def seeds(x, y, s):
    """A packet of rose seeds with a rose on it."""
    return (f'<g transform="translate({x},{y}) scale({s}) rotate(-6)">'
            '<rect x="6" y="8" width="150" height="200" rx="10" fill="#c98a5a"/>'
            '<rect x="0" y="0" width="150" height="200" rx="10" fill="#fff7e8"/>'
            '<path d="M0 28 L150 28" stroke="#e0b98a" stroke-width="6"/>'
            + blossom(75, 100, 30, "#ea5455", "#ffb3c6") +
            '<path d="M75 130 Q70 160 78 180" stroke="#52b788" stroke-width="8" fill="none"/>'
            '<rect x="30" y="182" width="90" height="8" rx="3" fill="#c9b6a4"/></g>')


def keepsakes(y):
    """The three keepsakes gathered on the road: the edelweiss, the tea glass, the seeds."""
    return edelweiss(W * 0.2, y, 1.3) + tea_glass(W * 0.5, y + 20, 1.4) + seeds(W * 0.72, y - 90, 0.9)


def photo(x, y, s):
    """An old photograph: a young woman under the three hearts, in sepia."""
    return (f'<g transform="translate({x},{y}) scale({s}) rotate(-5)">'
            '<rect x="8" y="10" width="300" height="240" rx="8" fill="#8a6a4a"/>'
            '<rect x="0" y="0" width="300" height="240" rx="8" fill="#f3e3c3"/>'
            '<rect x="18" y="18" width="264" height="180" fill="#c9a77c"/>'
            '<path d="M18 150 Q150 120 282 150 V198 H18 Z" fill="#a98760"/>'
            '<path d="M60 150 V86 L150 46 L240 86 V150 Z" fill="#e8d2ac" stroke="#8a6a4a" stroke-width="4"/>'
            f'<path transform="translate(120,84) scale(0.8)" d="{HEART}" fill="#b0574a"/>'
            f'<path transform="translate(150,78) scale(0.9)" d="{HEART}" fill="#b0574a"/>'
            f'<path transform="translate(180,84) scale(0.8)" d="{HEART}" fill="#b0574a"/>'
            '<circle cx="150" cy="112" r="12" fill="#7a5a3c"/><path d="M134 150 L138 124 H162 L166 150 Z" '
            'fill="#7a5a3c"/><rect x="80" y="212" width="140" height="8" rx="3" fill="#b59a78"/></g>')


def glasshouse(x, base, s, bloom):
    """The garden's tea room: a little glass house with three hearts over the door."""
    panes = "".join(f'<rect x="{-150 + 60 * i}" y="-150" width="54" height="150" fill="#d6f0f5" opacity="0.85"/>'
                    for i in range(5))
    door = '<rect x="-34" y="-120" width="68" height="120" rx="6" fill="#8fb98a"/>'
    sign = "".join(f'<path transform="translate({dx},-200) scale({0.9 if dx else 1.1})" d="{HEART}" '
                   f'fill="{"#ea5455" if bloom else "#b9a9a0"}"/>' for dx in (-34, 0, 34))
    roses = "".join(f'<circle cx="{dx}" cy="{-18 - 30 * (k % 2)}" r="26" fill="#52b788"/>'
                    + blossom(dx, -24 - 30 * (k % 2), 12, "#ea5455" if k % 3 else "#ff8fab")
                    for k, dx in enumerate((-150, -110, -70, 70, 110, 150)))
    vines = roses if bloom else "".join(
        f'<path d="M{-160 + 80 * i} 0 q18 -50 -6 -100 q-20 -40 10 -70" stroke="#5e8c4a" stroke-width="10" '
        'fill="none" stroke-linecap="round"/>' for i in range(5))
    return (f'<g transform="translate({x},{base}) scale({s})">'
            '<rect x="-162" y="-160" width="324" height="160" fill="#fbfbf6"/>' + panes +
            '<path d="M-176 -156 L0 -250 L176 -156 Z" fill="#fbfbf6"/>'
            '<path d="M-150 -160 L0 -238 L150 -160 Z" fill="#d6f0f5" opacity="0.85"/>' + door + sign + vines + '</g>')


def garden(bloom=True, seed=41):
    """The garden with its glass tea room; wild and dull before the team comes,
    in flower after."""
    sky, lawn = ("#d8f0e0", "#8cc77a") if bloom else ("#d9dcd4", "#8a9a74")
    out = (f'<rect width="{W}" height="{H}" fill="{sky}"/>'
           f'<path d="M0 {H * 0.55} Q{W * 0.25} {H * 0.45} {W * 0.5} {H * 0.53} T{W} {H * 0.5} V{H} H0 Z" '
           f'fill="{"#b5dc9c" if bloom else "#a3ad8f"}"/>'
           f'<rect y="{H * 0.62}" width="{W}" height="{H * 0.38}" fill="{lawn}"/>'
           f'<path d="M{W * 0.44} {H} L{W * 0.48} {H * 0.62} H{W * 0.52} L{W * 0.56} {H} Z" fill="#f3e0b8"/>')
    out += glasshouse(W / 2, H * 0.63, 1.15, bloom)
    r = seed
    for i in range(22):
        r = (r * 1103515245 + 12345) % 2 ** 31
        x = (r % 1000) / 1000 * W
        y = H * (0.66 + (r // 1000 % 300) / 1000)
        if abs(x - W / 2) < W * 0.07:
            continue
        if bloom:
            out += (f'<circle cx="{x:.0f}" cy="{y + 14:.0f}" r="22" fill="#52b788"/>'
                    + blossom(x, y, 11, ["#ff8fab", "#fff7e8", "#ea5455", "#ffd166"][i % 4], "#ffd166"))
        else:
            out += (f'<path d="M{x - 30:.0f} {y + 24:.0f} q14 -46 30 -30 q16 -40 30 30 Z" fill="#6f7d55"/>')
    return out


def postcards():
    """Greetings from every place the team has been."""
    cards = [("#f6d9a8", "#dba56a", "#e6b57e"), ("#9ad0ec", "#f0dca4", None),
             ("#c7e6f5", "#8fb98a", "#6f8fa8"), ("#fbe3c4", "#d9b48f", "#e9a178")]
    return "".join(postcard(W * (0.04 + 0.23 * i), H * (0.08 + 0.06 * (i % 2)), 0.95, sky, ground, hill)
                   for i, (sky, ground, hill) in enumerate(cards))


def friends(y, scale):
    """A guest from each place the team has run, come to the garden."""
    guests = [("setting1", "hank"), ("setting2", "surfer"), ("setting3", "heidi"), ("setting4", "merchant"),
              ("setting0", "greta")]
    return "".join(person(f"sprites/{folder}/people", name, W * (0.1 + 0.2 * i), y, scale, wave=i % 2 == 0)
                   for i, (folder, name) in enumerate(guests))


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
    "after40": [
        # The lodge full all winter: cocoa, strudel and fondue by the fire.
        lambda: lodge_inside(),
        # The ski race's last night: the valley sings, snow falls like hearts.
        lambda: landscape(3, dusk=True) + snow(37) + team(H * 0.98, 2.2, "green"),
        # A letter from the old bazaar: the Feska tea house needs a team.
        lambda: pink(43) + staff("hero", W * 0.36, H * 1.02, 3.0, wave=True, hat="green")
        + letter(W * 0.56, H * 0.3, 1.5),
        # Green hats off, fezzes on: down the mountain on the sled.
        lambda: pink(47) + place("sprites/setting3/place/sled", W * 0.84, H * 0.9, 2.4)
        + edelweiss(W * 0.12, H * 0.55, 1.4) + team(H * 1.0, 2.5, "feska", wave="waiter"),
    ],
    "after50": [
        # Lanterns over the Feska tea house, packed with happy guests.
        lambda: bazaar_inside(),
        # The feast night: the fortune in the tea cups.
        lambda: landscape(4, dusk=True) + hearts(53, "#ffd166", 0.9, 9, 1.6) + team(H * 0.98, 2.2, "feska"),
        # The tea master home again; rose seeds for the road.
        lambda: pink(59) + staff("hero", W * 0.34, H * 1.02, 3.0, wave=True, hat="feska") + seeds(W * 0.56, H * 0.18, 1.6),
        # Off again, with the three keepsakes.
        lambda: pink(61) + hearts(67, "#ea5455", 0.5, 10, 1.3) + keepsakes(H * 0.3)
        + team(H * 1.0, 2.2, "default", wave="hero"),
    ],
    "after50_2": [
        # A quiet, overgrown garden at the end of a road of flowers.
        lambda: garden(bloom=False),
        # The three hearts over the tea room's door, just like at home.
        lambda: garden(bloom=False) + team(H * 1.0, 1.9, "default", gap=300, wave="brother"),
        # Seeds planted, glass polished, the kettle on.
        lambda: pink(71) + seeds(W * 0.12, H * 0.25, 1.1) + tea_glass(W * 0.84, H * 0.45, 1.8)
        + team(H * 1.0, 2.5, "default", wave="waiter"),
        # Flower hats on: the garden tea room opens.
        lambda: garden(bloom=True) + team(H * 1.0, 1.9, "flower", gap=300),
    ],
    "after60": [
        # The garden tea room in bloom all summer.
        lambda: garden(bloom=True, seed=73) + team(H * 1.0, 1.9, "flower", gap=300, wave="waiter"),
        # Friends from every place come to the garden.
        lambda: pink(79) + postcards() + friends(H * 0.98, 1.9),
        # Grandma's old photograph: her first café was here.
        lambda: pink(83) + staff("hero", W * 0.3, H * 1.02, 3.0, hat="flower") + photo(W * 0.5, H * 0.16, 1.5),
        # Home again to the little street, with the keepsakes.
        lambda: landscape(0) + edelweiss(W * 0.92, H * 0.72, 1.0) + tea_glass(W * 0.07, H * 0.84, 1.0)
        + team(H * 0.98, 2.2, "default", wave="brother"),
        # Three hearts on the sign, three friends at the door: the Three Hearts Café.
        lambda: street(lit=True, glow=True) + hearts(89, "#ea5455", 0.6, 12, 1.4)
        + staff("waiter", W / 2 - 260, H * 0.93, 1.9, wave=True) + staff("hero", W / 2, H * 0.95, 2.0, wave=True)
        + staff("brother", W / 2 + 260, H * 0.93, 1.9, wave=True),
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
