#!/usr/bin/env python3
"""Makes the small-town café's guests and staff: pictures, clips, controllers and prefabs.

Every figure is built from the same rig (legs, body, arms, head; a front and a back view;
a seated pose), so one table of looks below gives six guests and three members of staff in
one consistent style. The generated files are committed; this script is their source:

    tools/people/setting0_people.py          # rewrites every generated file

Coordinates of the rig are picture pixels at 100 pixels per world unit, y up, with the
feet (or, seated, the hips) at the origin.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = "sprites/setting0/people"
ANIM = "anim/setting0"
OUTLINE = "#5b3a30"
SKIN = "#ffd9b8"
BLUSH = "#ff9e9e"

# Joints of the standing rig, in pixels above the feet.
HIP_Y, SHOULDER_Y, NECK_Y, LEG_X, SHOULDER_X = 45, 84, 88, 9, 23
# Seated rig: the hips on the chair at the origin.
SIT_NECK = (0, 43)
SIT_ARM = (14, 38)

FROWN_BROWS = ('<path d="M25 45 L35 49 M55 45 L45 49" stroke="#4a4e69" stroke-width="3" '
               'stroke-linecap="round"/>')

# Depth of the parts in front of the figure's own z (toward the viewer is negative).
Z = {"shadow": 0.002, "back_arm": 0.001, "leg": 0.0, "body": -0.001, "arm": -0.002, "head": -0.003,
     "prop": -0.004, "hat": -0.005, "fume": -0.006}


def write(rel, text):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def sprite(name, w, h, joint, body):
    """One picture with its pivot on the joint (joint in picture pixels, y down)."""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'{body}\n</svg>\n')
    write(f"{SPRITES}/{name}.svg", svg)
    pivot = [round(joint[0] / w, 4), round(1 - joint[1] / h, 4)]
    write(f"{SPRITES}/{name}.svg.meta", json.dumps({"pivot": pivot}) + "\n")
    return f"{SPRITES}/{name}"


def s(fill, extra=""):
    return f'fill="{fill}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round" {extra}'


# ---------------------------------------------------------------- looks

LOOKS = {
    # guests
    "lina": dict(kind="guest", who="young woman", top="#ff7f6e", top2="#ffd166", legs=SKIN, shoes="#d9487a",
                 hair="#a0522d", hairstyle="ponytail", dress=True),
    "walter": dict(kind="guest", who="old man with a cane", top="#a47551", top2="#f4e1c1", legs="#8d99ae",
                   shoes="#5b3a30", hair="#d8d8d8", hairstyle="bald", glasses=True, moustache=True, cane=True,
                   stoop=4),
    "toby": dict(kind="guest", who="child", top="#f4a259", top2="#ffffff", legs="#4d96ff", shoes="#ea5455",
                 hair="#f6c453", hairstyle="spiky", scale=0.7, stripes=True, shorts=True, headScale=1.18),
    "victor": dict(kind="guest", who="businessman", top="#3d5a80", top2="#ffffff", legs="#293d5a",
                   shoes="#2b2d42", hair="#2b2d42", hairstyle="parted", tie="#e63946"),
    "sam": dict(kind="guest", who="student with headphones", top="#52b788", top2="#2d6a4f", legs="#577590",
                shoes="#f8f9fa", hair="#4a3428", hairstyle="messy", headphones="#e63946", hoodie=True),
    "greta": dict(kind="guest", who="grandmother with a hat", top="#b388eb", top2="#fdf0d5", legs=SKIN,
                  shoes="#6d597a", hair="#f1f1f1", hairstyle="bun", glasses=True, dress=True, flowerhat=True,
                  scale=0.94),
    # staff
    "hero": dict(kind="staff", who="the café's owner", top="#ff7aa2", top2="#ffffff", legs="#6d597a",
                 shoes="#8d5b4c", hair="#6d3b2a", hairstyle="ponytail", apron=True, worker="HERO"),
    "waiter": dict(kind="staff", who="the waiter", top="#ffffff", top2="#2b2d42", legs="#2b2d42",
                   shoes="#2b2d42", hair="#3d2c2a", hairstyle="parted", bowtie=True, vest=True, scale=1.1,
                   slim=True, worker="WAITER"),
    "brother": dict(kind="staff", who="the brother", top="#ffd166", top2="#f4a259", legs="#4d96ff",
                    shoes="#ffffff", hair="#e07a3f", hairstyle="messy", freckles=True, logo=True, scale=0.94,
                    worker="BROTHER"),
}
GUESTS = [n for n, l in LOOKS.items() if l["kind"] == "guest"]
STAFF = [n for n, l in LOOKS.items() if l["kind"] == "staff"]

# ---------------------------------------------------------------- pictures


def leg_svg(look, bent=False):
    L = LOOKS[look]
    leg = L["legs"]
    if L.get("shorts"):
        body = (f'<rect x="4" y="16" width="10" height="24" rx="4" {s(SKIN)}/>'
                f'<rect x="2" y="1" width="14" height="18" rx="5" {s(leg)}/>')
    else:
        body = f'<rect x="3" y="1" width="12" height="40" rx="5" {s(leg)}/>'
    body += f'<path d="M1 44 Q1 37 9 37 L13 37 Q18 37 18 44 L18 47 L1 47 Z" {s(L["shoes"])}/>'
    return body


def body_svg(look, back=False):
    """Torso; the hips at (28, 50)."""
    L = LOOKS[look]
    top, top2 = L["top"], L["top2"]
    w = 44 if L.get("slim") else 50
    x0 = 28 - w / 2
    bottom = 72 if L.get("dress") else 56
    parts = []
    if L.get("dress"):
        parts.append(f'<path d="M{x0 + 4} 8 Q28 2 {x0 + w - 4} 8 L{x0 + w + 2} {bottom} L{x0 - 2} {bottom} Z" '
                     f'{s(top)}/>')
        parts.append(f'<path d="M{x0 - 0.5} {bottom - 8} L{x0 + w + 0.5} {bottom - 8}" stroke="{top2}" '
                     f'stroke-width="4"/>')
    else:
        parts.append(f'<rect x="{x0}" y="6" width="{w}" height="{bottom - 6}" rx="14" {s(top)}/>')
    if back:
        if L.get("hoodie"):
            parts.append(f'<path d="M16 8 Q28 26 40 8" {s(L["top2"])}/>')
        if L.get("apron"):
            parts.append(f'<path d="M{x0} 40 L{x0 + w} 40" stroke="#ffffff" stroke-width="4"/>'
                         f'<path d="M24 40 l-5 8 M32 40 l5 8" stroke="#ffffff" stroke-width="3" '
                         f'stroke-linecap="round"/>')
        if L.get("vest"):
            parts.append(f'<rect x="{x0 + 2}" y="10" width="{w - 4}" height="{bottom - 16}" rx="10" '
                         f'{s(top2)}/>')
        return "".join(parts)
    if L.get("stripes"):
        for y in (18, 30, 42):
            parts.append(f'<rect x="{x0 + 2}" y="{y}" width="{w - 4}" height="5" fill="{top2}"/>')
    if L.get("tie"):  # suit jacket with a shirt and a tie
        parts.append(f'<path d="M20 7 L28 30 L36 7 Z" {s(top2)}/>')
        parts.append(f'<path d="M26 11 L30 11 L31.5 28 L28 33 L24.5 28 Z" {s(L["tie"])}/>')
        parts.append(f'<path d="M28 30 L28 {bottom - 2}" stroke="{OUTLINE}" stroke-width="1.5"/>'
                     f'<circle cx="28" cy="38" r="1.8" fill="{OUTLINE}"/><circle cx="28" cy="47" r="1.8" '
                     f'fill="{OUTLINE}"/>')
    if L.get("hoodie"):
        parts.append(f'<path d="M18 8 Q28 22 38 8" fill="none" stroke="{top2}" stroke-width="4"/>'
                     f'<path d="M24 16 L23 30 M32 16 L33 30" stroke="#ffffff" stroke-width="2" '
                     f'stroke-linecap="round"/>'
                     f'<rect x="17" y="38" width="22" height="12" rx="5" fill="{top2}" opacity="0.6"/>')
    if L.get("vest"):
        parts.append(f'<path d="M{x0 + 1} 14 L22 12 L28 40 L34 12 L{x0 + w - 1} 14 L{x0 + w - 1} {bottom - 6} '
                     f'Q28 {bottom + 2} {x0 + 1} {bottom - 6} Z" {s(top2)}/>'
                     f'<circle cx="28" cy="44" r="1.8" fill="#ffd166"/>')
    if L.get("bowtie"):
        parts.append(f'<path d="M28 11 L19 6 L19 16 Z M28 11 L37 6 L37 16 Z" {s("#e63946")}/>'
                     f'<circle cx="28" cy="11" r="3" {s("#e63946")}/>')
    if L.get("apron"):
        parts.append(f'<path d="M17 20 L39 20 L41 {bottom} L15 {bottom} Z" {s("#ffffff")}/>'
                     f'<path d="M17 20 L20 8 M39 20 L36 8" stroke="#ffffff" stroke-width="3"/>'
                     f'<path d="M28 42 C23 36 18 41 28 48 C38 41 33 36 28 42 Z" fill="#ea5455"/>')
    if L.get("dress") and not L.get("apron"):
        parts.append(f'<path d="M21 9 Q28 16 35 9" fill="none" stroke="{top2}" stroke-width="3"/>')
    if look == "walter":  # cardigan buttons and collar
        parts.append(f'<path d="M20 7 L28 22 L36 7 Z" {s(top2)}/>'
                     f'<circle cx="28" cy="30" r="2" fill="{OUTLINE}"/><circle cx="28" cy="40" r="2" '
                     f'fill="{OUTLINE}"/>')
    if L.get("logo"):  # the café's heart on the shirt
        parts.append(f'<path d="M22 30 Q28 22 34 30 Q28 38 22 30 Z" fill="#ea5455"/>')
    return "".join(parts)


def arm_svg(look):
    """Arm; the shoulder at (8, 4), the hand at (8, 40)."""
    L = LOOKS[look]
    sleeve = L["top"] if not L.get("vest") else "#ffffff"
    short = L.get("stripes") or look == "brother" or L.get("dress")
    length = 16 if short else 28
    return (f'<rect x="3" y="4" width="10" height="34" rx="5" {s(SKIN)}/>'
            f'<rect x="1.5" y="1" width="13" height="{length}" rx="6" {s(sleeve)}/>'
            f'<circle cx="8" cy="39" r="5.5" {s(SKIN)}/>')


def hair_front(look):
    L = LOOKS[look]
    h = L["hair"]
    style = L["hairstyle"]
    if style == "ponytail":
        return (f'<path d="M60 34 Q76 40 70 66 Q66 52 58 46 Z" {s(h)}/>'
                f'<path d="M16 52 C12 20 68 20 64 52 C58 36 40 34 30 38 C24 40 18 46 16 52 Z" {s(h)}/>')
    if style == "bald":
        return (f'<path d="M16 52 Q14 40 22 38 Q20 48 22 56 Z" {s(h)}/>'
                f'<path d="M64 52 Q66 40 58 38 Q60 48 58 56 Z" {s(h)}/>')
    if style == "spiky":
        return f'<path d="M16 50 L14 30 L24 34 L28 20 L36 30 L44 18 L48 30 L58 24 L60 36 L66 40 L64 50 ' \
               f'Q52 36 40 38 Q26 38 16 50 Z" {s(h)}/>'
    if style == "parted":
        return f'<path d="M16 50 C14 22 66 20 64 48 C60 38 52 32 46 32 C38 40 24 38 16 50 Z" {s(h)}/>'
    if style == "messy":
        return f'<path d="M15 52 C10 28 24 20 34 24 C40 16 56 20 60 28 C68 32 68 44 65 52 C60 40 54 36 48 38 ' \
               f'C44 34 38 40 30 38 C24 40 18 44 15 52 Z" {s(h)}/>'
    if style == "bun":
        return (f'<circle cx="40" cy="22" r="10" {s(h)}/>'
                f'<path d="M15 54 C10 26 70 26 65 54 C62 40 50 34 40 36 C30 34 18 40 15 54 Z" {s(h)}/>'
                f'<circle cx="17" cy="52" r="5" {s(h)}/><circle cx="63" cy="52" r="5" {s(h)}/>')
    raise ValueError(style)


def face(look):
    L = LOOKS[look]
    parts = [f'<circle cx="31" cy="54" r="3.5" fill="#4a4e69"/><circle cx="49" cy="54" r="3.5" fill="#4a4e69"/>',
             f'<circle cx="32.2" cy="52.8" r="1.1" fill="#ffffff"/><circle cx="50.2" cy="52.8" r="1.1" '
             f'fill="#ffffff"/>',
             f'<circle cx="25" cy="62" r="4" fill="{BLUSH}" opacity="0.7"/>'
             f'<circle cx="55" cy="62" r="4" fill="{BLUSH}" opacity="0.7"/>']
    if L.get("moustache"):
        parts.append(f'<path d="M30 63 Q35 58 40 62 Q45 58 50 63 Q45 67 40 64 Q35 67 30 63 Z" {s(L["hair"])}/>')
    else:
        parts.append('<path d="M34 63 Q40 69 46 63" stroke="#c8383a" stroke-width="3" fill="none" '
                     'stroke-linecap="round"/>')
    if L.get("glasses"):
        parts.append(f'<circle cx="31" cy="54" r="7" fill="none" stroke="{OUTLINE}" stroke-width="2"/>'
                     f'<circle cx="49" cy="54" r="7" fill="none" stroke="{OUTLINE}" stroke-width="2"/>'
                     f'<path d="M38 54 L42 54" stroke="{OUTLINE}" stroke-width="2"/>')
    if L.get("freckles"):
        parts.append(''.join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="#c8783a"/>'
                             for x, y in ((24, 58), (28, 60), (52, 60), (56, 58))))
    if look in ("lina", "hero", "greta"):  # lashes
        parts.append(f'<path d="M27.8 52.8 L24.6 50.8 M52.2 52.8 L55.4 50.8" stroke="#4a4e69" stroke-width="2" '
                     f'stroke-linecap="round"/>')
    return "".join(parts)


def head_extras(look, back=False):
    L = LOOKS[look]
    parts = []
    if L.get("headphones"):
        c = L["headphones"]
        parts.append(f'<path d="M14 52 C12 16 68 16 66 52" fill="none" stroke="{OUTLINE}" stroke-width="8" '
                     f'stroke-linecap="round"/><path d="M14 52 C12 16 68 16 66 52" fill="none" '
                     f'stroke="{c}" stroke-width="4" stroke-linecap="round"/>'
                     f'<rect x="8" y="46" width="12" height="18" rx="5" {s(c)}/>'
                     f'<rect x="60" y="46" width="12" height="18" rx="5" {s(c)}/>')
    if L.get("flowerhat"):
        parts.append(f'<ellipse cx="40" cy="32" rx="32" ry="7" {s("#7b4f9e")}/>'
                     f'<path d="M22 32 Q22 10 40 10 Q58 10 58 32 Z" {s("#7b4f9e")}/>'
                     f'<path d="M22 28 Q40 33 58 28" fill="none" stroke="#ffd166" stroke-width="4"/>')
        if not back:
            parts.append(''.join(f'<circle cx="{52 + dx}" cy="{22 + dy}" r="4" {s("#ff7aa2")}/>'
                                 for dx, dy in ((0, -4), (4, 0), (0, 4), (-4, 0))) +
                         f'<circle cx="52" cy="22" r="3" fill="#ffd166"/>')
    return "".join(parts)


def head_svg(look, back=False):
    """Head; the neck at (40, 76)."""
    L = LOOKS[look]
    neck = f'<rect x="34" y="66" width="12" height="12" rx="3" {s(SKIN)}/>'
    if back:
        h = L["hair"]
        skull = f'<circle cx="40" cy="52" r="24" {s(SKIN if L["hairstyle"] == "bald" else h)}/>'
        if L["hairstyle"] == "bald":
            skull += f'<path d="M17 62 Q40 78 63 62 L63 52 Q40 64 17 52 Z" {s(h)}/>'
        elif L["hairstyle"] == "ponytail":
            skull += f'<path d="M36 60 Q30 84 42 92 Q50 80 44 60 Z" {s(h)}/>'
        elif L["hairstyle"] == "bun":
            skull += f'<circle cx="40" cy="34" r="10" {s(h)}/>'
        elif L["hairstyle"] == "spiky":
            skull += f'<path d="M18 40 L16 28 L26 32 L32 22 L40 30 L48 20 L52 32 L62 28 L62 40 Z" {s(h)}/>'
        return neck + skull + head_extras(look, back=True)
    ears = f'<circle cx="16" cy="56" r="5" {s(SKIN)}/><circle cx="64" cy="56" r="5" {s(SKIN)}/>'
    return neck + ears + f'<circle cx="40" cy="52" r="24" {s(SKIN)}/>' + face(look) + hair_front(look) + \
        head_extras(look)


def sit_legs_svg(look):
    """Thighs toward the table and the shins down; the hips at (10, 10)."""
    L = LOOKS[look]
    leg = L["legs"]
    parts = [f'<rect x="26" y="6" width="12" height="40" rx="5" {s(leg)}/>',
             f'<rect x="2" y="2" width="38" height="16" rx="7" {s(L["top"] if L.get("dress") else leg)}/>',
             f'<path d="M26 48 Q26 41 34 41 L40 41 Q47 41 47 48 L47 51 L26 51 Z" {s(L["shoes"])}/>']
    if L.get("shorts"):
        parts[0] = f'<rect x="27" y="6" width="10" height="40" rx="4" {s(SKIN)}/>'
    return "".join(parts)


def make_pictures():
    pics = {}
    for look in LOOKS:
        pics[look] = dict(
            leg=sprite(f"{look}_leg", 19, 49, (9, 3), leg_svg(look)),
            body=sprite(f"{look}_body", 56, 80, (28, 50), body_svg(look)),
            body_back=sprite(f"{look}_body_back", 56, 80, (28, 50), body_svg(look, back=True)),
            arm=sprite(f"{look}_arm", 16, 46, (8, 4), arm_svg(look)),
            head=sprite(f"{look}_head", 80, 96, (40, 76), head_svg(look)),
            head_back=sprite(f"{look}_head_back", 80, 96, (40, 76), head_svg(look, back=True)),
            sit_legs=sprite(f"{look}_sit_legs", 50, 54, (10, 10), sit_legs_svg(look)),
        )
    shared = dict(
        shadow=sprite("shadow", 60, 14, (30, 7), '<ellipse cx="30" cy="7" rx="27" ry="5.5" fill="#000000" '
                                                 'opacity="0.16"/>'),
        menu=sprite("menu", 34, 42, (6, 36),
                    f'<rect x="2" y="2" width="30" height="38" rx="4" {s("#ea5455")}/>'
                    f'<rect x="7" y="7" width="20" height="28" rx="2" fill="#fff3e0"/>'
                    f'<path d="M10 13 H24 M10 19 H22 M10 25 H24" stroke="#c8783a" stroke-width="2.5" '
                    f'stroke-linecap="round"/>'),
        spoon=sprite("spoon", 14, 34, (7, 30),
                     f'<path d="M7 30 L7 12" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>'
                     f'<path d="M7 30 L7 12" stroke="#dfe7ef" stroke-width="2.5" stroke-linecap="round"/>'
                     f'<ellipse cx="7" cy="8" rx="5" ry="6.5" {s("#dfe7ef")}/>'),
        # A cross face over the head picture (same frame as the heads): knitted brows and a
        # pout over the smile; under a moustache only the brows.
        frown=sprite("frown", 80, 96, (40, 76),
                     f'<ellipse cx="40" cy="65.5" rx="8.5" ry="5" fill="{SKIN}"/>'
                     '<path d="M34 68 Q40 62.5 46 68" stroke="#c8383a" stroke-width="3" fill="none" '
                     'stroke-linecap="round"/>' + FROWN_BROWS),
        frown_brows=sprite("frown_brows", 80, 96, (40, 76), FROWN_BROWS),
        # A guest enjoying the food: eyes shut in two happy arcs.
        yum=sprite("yum", 80, 96, (40, 76),
                   f'<circle cx="31" cy="54" r="4.8" fill="{SKIN}"/><circle cx="49" cy="54" r="4.8" fill="{SKIN}"/>'
                   '<path d="M27 56 Q31 50.5 35 56 M45 56 Q49 50.5 53 56" stroke="#4a4e69" stroke-width="2.6" '
                   'fill="none" stroke-linecap="round"/>'),
        fume=sprite("fume", 30, 30, (15, 15),
                    '<path d="M15 2 L15 11 M15 19 L15 28 M2 15 L11 15 M19 15 L28 15" stroke="#ea5455" '
                    'stroke-width="5" stroke-linecap="round"/>'),
        cane=sprite("walter_cane", 20, 60, (6, 6),
                    f'<path d="M14 58 L14 10 Q14 2 8 2 Q2 2 2 8" fill="none" stroke="{OUTLINE}" stroke-width="7" '
                    f'stroke-linecap="round"/><path d="M14 58 L14 10 Q14 2 8 2 Q2 2 2 8" fill="none" '
                    f'stroke="#a0522d" stroke-width="3.5" stroke-linecap="round"/>'),
        camera=sprite("camera", 36, 28, (18, 20),
                      f'<rect x="2" y="7" width="32" height="19" rx="4" {s("#4a4e69")}/>'
                      f'<rect x="11" y="2" width="12" height="7" rx="2" {s("#4a4e69")}/>'
                      f'<circle cx="18" cy="16" r="6.5" {s("#dfe7ef")}/><circle cx="18" cy="16" r="3" '
                      f'fill="#4a4e69"/><circle cx="29" cy="11" r="2" fill="#ffd166"/>'),
    )
    hats = dict(
        hero=sprite("hats/hero_default_hat", 64, 30, (32, 22),
                    f'<path d="M6 24 Q32 -2 58 24 Q32 18 6 24 Z" {s("#ea5455")}/>'
                    + ''.join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#ffffff"/>'
                              for x, y in ((20, 14), (32, 9), (44, 14), (26, 19), (38, 19)))
                    + f'<path d="M56 22 L63 28 L58 16 Z" {s("#ea5455")}/>'),
        waiter=sprite("hats/waiter_default_hat", 60, 26, (30, 22),
                      f'<path d="M6 22 L12 6 Q30 0 48 6 L54 22 Z" {s("#ffffff")}/>'
                      f'<path d="M8 17 L52 17" stroke="#ea5455" stroke-width="4"/>'),
        brother=sprite("hats/brother_default_hat", 72, 34, (34, 28),
                       f'<path d="M12 28 Q12 4 36 4 Q58 4 58 28 Z" {s("#ea5455")}/>'
                       f'<path d="M50 26 Q62 22 70 28 Q60 32 50 30 Z" {s("#c8383a")}/>'
                       f'<path d="M36 14 C33 10 29 13 36 19 C43 13 39 10 36 14 Z" fill="#ffffff"/>'
                       f'<circle cx="36" cy="5" r="3" {s("#c8383a")}/>'),
    )
    return pics, shared, hats


# ---------------------------------------------------------------- scene objects


def obj(name, position=None, children=None, components=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def renderer(picture):
    return {"type": "SpriteRenderer", "sprite": picture, "sortingLayerName": "Characters", "sortingOrder": 0}


def part(name, picture, x, y, z, children=None, active=True, scale=None):
    return obj(name, [x / 100, y / 100, z], children, [renderer(picture)], active, scale)


def standing_rig(look, pics, shared, back):
    """One view of a standing figure: legs, body, arms, head."""
    P = pics[look]
    L = LOOKS[look]
    head_scale = L.get("headScale")
    arm_r_children = []
    if not back and L.get("cane"):
        arm_r_children.append(part("Cane", shared["cane"], 2, -38, Z["prop"] - Z["arm"]))
    if not back and L["kind"] == "staff":
        arm_r_children.append(part("Camera", shared["camera"], 0, -40, Z["prop"] - Z["arm"], active=False))
    arm_z = Z["back_arm"] if back else Z["arm"]
    return [
        part("legL", P["leg"], -LEG_X, HIP_Y, Z["leg"]),
        part("legR", P["leg"], LEG_X, HIP_Y, Z["leg"]),
        part("body", P["body_back" if back else "body"], 0, HIP_Y - 5, Z["body"]),
        part("armL", P["arm"], -SHOULDER_X, SHOULDER_Y, arm_z),
        part("armR", P["arm"], SHOULDER_X, SHOULDER_Y, arm_z, arm_r_children or None),
        part("head", P["head_back" if back else "head"], 0, NECK_Y, Z["head"],
             scale=[head_scale, head_scale, 1] if head_scale else None),
    ]


def walker_look(look, pics, shared, active):
    L = LOOKS[look]
    sc = L.get("scale", 1)
    rig = obj("rig", [0, 0, 0], [
        obj("front", [0, 0, 0], standing_rig(look, pics, shared, back=False)),
        obj("back", [0, 0, 0], standing_rig(look, pics, shared, back=True), active=False),
    ], scale=[sc, sc, 1], rotation=-L.get("stoop", 0) if L.get("stoop") else None)
    return obj(look, [0, 0, 0], [rig], active=active)


def seated_look(look, pics, shared):
    P = pics[look]
    L = LOOKS[look]
    sc = L.get("scale", 1)
    head_scale = L.get("headScale")
    hand = [
        part("Menu", shared["menu"], 0, -38, Z["prop"] - Z["arm"], active=False),
        part("Spoon", shared["spoon"], 0, -38, Z["prop"] - Z["arm"], active=False),
    ]
    rig = obj("rig", [0, 0, 0], [
        part("legs", P["sit_legs"], 0, 0, Z["leg"]),
        part("armBack", P["arm"], -SIT_ARM[0], SIT_ARM[1], Z["back_arm"]),
        part("body", P["body"], 0, -5, Z["body"]),
        part("head", P["head"], SIT_NECK[0], SIT_NECK[1], Z["head"],
             [part("Fume", shared["fume"], 24, 50, Z["fume"] - Z["head"], active=False),
              part("Frown", shared["frown_brows" if L.get("moustache") else "frown"], 0, 0,
                   Z["prop"] - Z["head"], active=False),
              part("Yum", shared["yum"], 0, 0, Z["prop"] - Z["head"], active=False)],
             scale=[head_scale, head_scale, 1] if head_scale else None),
        part("arm", P["arm"], SIT_ARM[0], SIT_ARM[1], Z["arm"], hand),
    ], scale=[sc, sc, 1])
    return obj(look, [0, 0, 0], [rig], active=False)


# ---------------------------------------------------------------- clips


def curve(path, prop, keys, kind="Transform"):
    return {"path": path, "type": kind, "property": prop, "keys": [[round(t, 4), round(v, 4)] for t, v in keys]}


def active(path, on):
    return curve(path, "active", [(0, 1 if on else 0)], "GameObject")


def clip(name, comment, length, loop, curves):
    data = {"length": length, "loop": loop, "curves": curves}
    write(f"{ANIM}/{name}.json", f"// {comment}\n" + json.dumps(data, indent=1) + "\n")
    return f"{ANIM}/{name}"


def wave(path, prop, base, amp, length, steps=4, phase=0.0):
    """A smooth back-and-forth over one loop."""
    return curve(path, prop, [(length * i / steps, base + amp * math.sin(2 * math.pi * (i / steps + phase)))
                              for i in range(steps + 1)])


def posed(neutral, overrides):
    """A clip's curves: every animated property at its neutral value unless the pose moves it."""
    by_key = {(c["path"], c["type"], c["property"]): c for c in neutral}
    for c in overrides:
        by_key[(c["path"], c["type"], c["property"])] = c
    return list(by_key.values())


def guest_clips(look):
    """The look's body clips: standing, walking, and the seated steps of a visit."""
    L = LOOKS[look]
    slow = 1.25 if L.get("cane") else 1.0
    base = f"{look}/rig"
    view = [f"{base}/front", f"{base}/back"]
    seat = f"{look}/rig"
    # One controller drives both figures of a guest: the walking one (standing
    # and walking) and the seated one (every seated step); the standing clip
    # plays on both. Every clip shows this look's figure and hides the others,
    # and poses the figure that plays it, every part it moves elsewhere put
    # back to neutral.
    looks = [active(n, n == look) for n in GUESTS]
    walking = []
    for v in view:
        for p in ("legL", "legR", "armL", "armR", "head"):
            walking.append(curve(f"{v}/{p}", "localEulerAngles.z", [(0, 0)]))
    walking.append(curve(base, "localPosition.y", [(0, 0)]))
    seated = []
    for p in ("arm", "armBack", "head", "body"):
        seated.append(curve(f"{seat}/{p}", "localEulerAngles.z", [(0, 0)]))
    seated.append(curve(f"{seat}/body", "localPosition.x", [(0, 0)]))
    for prop in ("Menu", "Spoon"):
        seated.append(active(f"{seat}/arm/{prop}", False))
    seated.append(active(f"{seat}/head/Fume", False))
    seated.append(active(f"{seat}/head/Frown", False))
    seated.append(active(f"{seat}/head/Yum", False))
    seated.append(curve(f"{seat}/head/Fume", "localScale.x", [(0, 1)]))
    seated.append(curve(f"{seat}/head/Fume", "localScale.y", [(0, 1)]))
    neutral = looks + seated

    names = {}
    who = L["who"]
    names["stand"] = clip(f"{look}_stand", f"The {who} standing, breathing.", 2.0, True,
                          posed(looks + walking + seated, [wave(base, "localPosition.y", 0.004, 0.004, 2.0)]))
    walk_len = 0.5 * slow
    amp = 14 if L.get("cane") else 22
    walk = []
    for v in view:
        walk += [wave(f"{v}/legL", "localEulerAngles.z", 0, amp, walk_len),
                 wave(f"{v}/legR", "localEulerAngles.z", 0, -amp, walk_len),
                 wave(f"{v}/armL", "localEulerAngles.z", 0, -amp * 0.8, walk_len),
                 wave(f"{v}/armR", "localEulerAngles.z", 0, amp * (0.3 if L.get("cane") else 0.8), walk_len),
                 wave(f"{v}/head", "localEulerAngles.z", 0, 2, walk_len)]
    walk.append(curve(base, "localPosition.y", [(walk_len * i / 4, 0.025 * (i % 2)) for i in range(5)]))
    names["walk"] = clip(f"{look}_walk", f"The {who} walking: legs and arms swing, a little bob each step.",
                         walk_len, True, posed(looks + walking, walk))

    names["menu"] = clip(f"{look}_menu", f"The {who} seated, reading the menu.", 2.4, True, posed(neutral, [
        active(f"{seat}/arm/Menu", True),
        wave(f"{seat}/arm", "localEulerAngles.z", 78, 4, 2.4),
        wave(f"{seat}/head", "localEulerAngles.z", -5, 3, 2.4, phase=0.25)]))
    names["wait"] = clip(f"{look}_wait", f"The {who} seated, waiting for the order.", 3.0, True, posed(neutral, [
        wave(f"{seat}/arm", "localEulerAngles.z", 24, 4, 3.0),
        wave(f"{seat}/head", "localEulerAngles.z", 0, 4, 3.0)]))
    names["impatient"] = clip(f"{look}_impatient", f"The {who} getting impatient: drumming on the table, "
                              "looking around.", 1.2, True, posed(neutral, [
                                  curve(f"{seat}/arm", "localEulerAngles.z",
                                        [(0, 58), (0.15, 70), (0.3, 58), (0.45, 70), (0.6, 58), (1.2, 58)]),
                                  wave(f"{seat}/head", "localEulerAngles.z", 0, 9, 1.2)]))
    names["angry"] = clip(f"{look}_angry", f"The {who} cross: arms folded, fuming.", 0.8, True, posed(neutral, [
        active(f"{seat}/head/Fume", True),
        active(f"{seat}/head/Frown", True),
        # arms folded across the chest
        curve(f"{seat}/arm", "localEulerAngles.z", [(0, -95)]),
        curve(f"{seat}/armBack", "localEulerAngles.z", [(0, 95)]),
        wave(f"{seat}/head/Fume", "localScale.x", 1.0, 0.18, 0.8),
        wave(f"{seat}/head/Fume", "localScale.y", 1.0, 0.18, 0.8),
        wave(f"{seat}/body", "localPosition.x", 0, 0.012, 0.4, steps=4),
        wave(f"{seat}/head", "localEulerAngles.z", 0, 3, 0.4)]))
    names["eat"] = clip(f"{look}_eat", f"The {who} seated, eating with a spoon.", 0.9, True, posed(neutral, [
        active(f"{seat}/arm/Spoon", True),
        curve(f"{seat}/head/Yum", "active", [(0, 0), (0.3, 1), (0.65, 0)], "GameObject"),
        curve(f"{seat}/arm", "localEulerAngles.z", [(0, 70), (0.35, 150), (0.55, 150), (0.9, 70)]),
        curve(f"{seat}/head", "localEulerAngles.z", [(0, -6), (0.35, 2), (0.55, 2), (0.9, -6)])]))
    names["call"] = clip(f"{look}_call", f"The {who} seated after a course, waving for the staff: to pay, for the "
                         "next order or at the camera.", 1.0, True, posed(neutral, [
        wave(f"{seat}/arm", "localEulerAngles.z", 150, 14, 1.0),
        wave(f"{seat}/head", "localEulerAngles.z", 4, 3, 1.0)]))
    return names


def facing_clips(prefix, flip_path, front, back, who):
    """Turning clips of one figure: the side views mirror, walking up shows the back."""
    names = {}
    for state, scale_x, show_back in (("Down", 1, False), ("Up", 1, True), ("Right", 1, False),
                                      ("Left", -1, False)):
        names[state] = clip(f"{prefix}_face_{state.lower()}", f"{who} facing {state.lower()}.", 0.1, False, [
            curve(flip_path, "localScale.x", [(0, scale_x)]),
            active(front, not show_back), active(back, show_back)])
    return names


def facing_layer(names):
    def to(state, parameter, mode, threshold):
        return {"from": "AnyState", "to": state,
                "conditions": [{"parameter": parameter, "mode": mode, "threshold": threshold}]}
    return {"name": "Facing", "defaultState": "Down",
            "states": [{"name": n, "clip": names[n]} for n in ("Down", "Up", "Right", "Left")],
            "transitions": [to("Right", "DirectionX", "Greater", 0.5), to("Left", "DirectionX", "Less", -0.5),
                            to("Up", "DirectionY", "Greater", 0.5), to("Down", "DirectionY", "Less", -0.5)]}


def controller(name, comment, parameters, layers):
    data = {"parameters": parameters, "layers": layers}
    write(f"{ANIM}/{name}.json", f"// {comment}\n" + json.dumps(data, indent=1) + "\n")
    return f"{ANIM}/{name}"


def param(name, kind, default=None):
    p = {"name": name, "type": kind}
    if default is not None:
        p["defaultFloat"] = default
    return p


def on(parameter, mode="If", threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def guest_controller(look, sit_names):
    c = guest_clips(look)
    face = facing_clips(look, look, f"{look}/rig/front", f"{look}/rig/back", f"The {LOOKS[look]['who']}")
    base = {
        "name": "Base", "defaultState": "ResetAnimation",
        "states": [{"name": "ResetAnimation", "clip": c["stand"]}, {"name": "Walk", "clip": c["walk"]},
                   {"name": "Seated", "clip": c["menu"]}, {"name": "Waiting", "clip": c["wait"]},
                   {"name": "Impatient", "clip": c["impatient"]}, {"name": "Angry", "clip": c["angry"]},
                   {"name": "Eating", "clip": c["eat"]}, {"name": "Calling", "clip": c["call"]}],
        "transitions": [
            {"from": "ResetAnimation", "to": "Walk", "conditions": [on("Speed", "Greater", 0.01)]},
            {"from": "Walk", "to": "ResetAnimation", "conditions": [on("Speed", "Less", 0.01)]},
            {"from": "AnyState", "to": "Seated", "conditions": [on("Sit")]},
            {"from": "Seated", "to": "Waiting", "conditions": [on("Next")]},
            {"from": "Waiting", "to": "Eating", "conditions": [on("Next")]},
            {"from": "Impatient", "to": "Eating", "conditions": [on("Next")]},
            {"from": "Angry", "to": "Eating", "conditions": [on("Next")]},
            # The first heart is gone after 30 s of waiting, the second after 60 s.
            {"from": "Waiting", "to": "Impatient", "hasExitTime": True, "exitTime": 10},
            {"from": "Impatient", "to": "Angry", "hasExitTime": True, "exitTime": 25},
            # Every later wait of a visit (to pay, for a second order, for a photo) follows a course,
            # and every course follows a wait: so eating and calling take turns.
            {"from": "Eating", "to": "Calling", "conditions": [on("Next")]},
            {"from": "Calling", "to": "Eating", "conditions": [on("Next")]},
            {"from": "Calling", "to": "Impatient", "hasExitTime": True, "exitTime": 30},
        ]}
    sit = {"name": "SitFacing", "defaultState": "FacingRight",
           "states": [{"name": "FacingRight", "clip": sit_names["right"]},
                      {"name": "FacingLeft", "clip": sit_names["left"]}],
           "transitions": [{"from": "AnyState", "to": "FacingLeft", "conditions": [on("SitDirection", "Less", 0)]},
                           {"from": "AnyState", "to": "FacingRight",
                            "conditions": [on("SitDirection", "Greater", 0)]}]}
    return controller(f"look_{look}", f"The {LOOKS[look]['who']}: walking in four directions, then seated "
                      "reading the menu, waiting for the order (impatient, then cross, as the wait drags on), "
                      "eating, and waving for the staff after each course, one step per \"Next\".",
                      [param("Speed", "Float"), param("DirectionX", "Float"), param("DirectionY", "Float"),
                       param("SitDirection", "Float", 1), {"name": "Sit", "type": "Trigger"},
                       {"name": "Next", "type": "Trigger"}],
                      [base, facing_layer(face), sit])


def staff_controller(look):
    L = LOOKS[look]
    who = L["who"].capitalize()
    base = "figure/rig"
    views = [f"{base}/front", f"{base}/back"]
    neutral = []
    for v in views:
        for p in ("legL", "legR", "armL", "armR", "head"):
            neutral.append(curve(f"{v}/{p}", "localEulerAngles.z", [(0, 0)]))
    neutral += [curve(base, "localPosition.y", [(0, 0)]), curve(base, "localScale.y", [(0, L.get("scale", 1))]),
                curve(base, "localEulerAngles.z", [(0, 0)]), active(f"{base}/front/armR/Camera", False)]
    sc = L.get("scale", 1)
    idle = clip(f"{look}_idle", f"{who} standing, breathing.", 2.0, True, posed(neutral, [
        wave(base, "localScale.y", sc * 1.01, sc * 0.01, 2.0)]))
    walk_len = 0.4
    walk = []
    for v in views:
        walk += [wave(f"{v}/legL", "localEulerAngles.z", 0, 24, walk_len),
                 wave(f"{v}/legR", "localEulerAngles.z", 0, -24, walk_len),
                 wave(f"{v}/armL", "localEulerAngles.z", 0, -20, walk_len),
                 wave(f"{v}/armR", "localEulerAngles.z", 0, 20, walk_len)]
    walk.append(curve(base, "localPosition.y", [(walk_len * i / 4, 0.03 * (i % 2)) for i in range(5)]))
    walk_clip = clip(f"{look}_walk", f"{who} walking briskly.", walk_len, True, posed(neutral, walk))
    work = clip(f"{look}_work", f"{who} at work: busy hands and a nod.", 0.4, True, posed(neutral, [
        curve(f"{views[0]}/armR", "localEulerAngles.z", [(0, 15), (0.2, 55), (0.4, 15)]),
        curve(f"{views[0]}/armL", "localEulerAngles.z", [(0, -50), (0.2, -15), (0.4, -50)]),
        curve(f"{views[1]}/armR", "localEulerAngles.z", [(0, 15), (0.2, 55), (0.4, 15)]),
        curve(f"{views[1]}/armL", "localEulerAngles.z", [(0, -50), (0.2, -15), (0.4, -50)]),
        wave(f"{views[0]}/head", "localEulerAngles.z", 0, 5, 0.4)]))
    photo = clip(f"{look}_photo", f"{who} taking a photo: the camera up to the eye, a lean and a click.", 0.8,
                 True, posed(neutral, [
                     active(f"{base}/front/armR/Camera", True),
                     curve(f"{views[0]}/armR", "localEulerAngles.z", [(0, 150)]),
                     curve(f"{views[0]}/armL", "localEulerAngles.z", [(0, -120)]),
                     curve(f"{views[1]}/armR", "localEulerAngles.z", [(0, 150)]),
                     curve(f"{views[1]}/armL", "localEulerAngles.z", [(0, -120)]),
                     curve(base, "localEulerAngles.z", [(0, 0), (0.3, 5), (0.5, 5), (0.8, 0)])]))
    face = facing_clips(look, "figure", f"{base}/front", f"{base}/back", who)
    states = [{"name": "Idle", "clip": idle}, {"name": "Walk", "clip": walk_clip}, {"name": "Work", "clip": work},
              {"name": "Photo", "clip": photo}]
    main = {"name": "Base", "defaultState": "Idle", "states": states, "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [on("Speed", "Greater", 0.01)]},
        {"from": "Walk", "to": "Idle", "conditions": [on("Speed", "Less", 0.01)]}]}
    return controller(f"staff_{look}", f"{who}'s moves: standing, walking in four directions, working and "
                      "taking photos.", [param("Speed", "Float"), param("DirectionX", "Float"),
                                         param("DirectionY", "Float", -1)], [main, facing_layer(face)])


# Where each hat sits above the neck, in pixels: on the crown of the head.
HAT_HEIGHT = {"hero": 38, "waiter": 40, "brother": 36}
HAT_STATES = ["default_hat", "cowboy_hat", "soloma_hat", "green_hat", "feska_hat", "flower_hat", "no_hat"]


def hat_controller(look):
    shown = clip(f"hat_{look}_on", f"{LOOKS[look]['who'].capitalize()} wearing the café's hat.", 0.1, False,
                 [active("default_hat", True)])
    hidden = clip(f"hat_{look}_off", f"{LOOKS[look]['who'].capitalize()} bareheaded.", 0.1, False,
                  [active("default_hat", False)])
    return controller(f"hat_{look}", f"{LOOKS[look]['who'].capitalize()}'s hat, chosen per level on the hat "
                      "layer: the café's own hat here, bareheaded for every other setting's hat and in the first "
                      "levels.", [],
                      [{"name": "Base", "states": [{"name": "Still"}]},
                       {"name": "Hats", "defaultState": "no_hat",
                        "states": [{"name": n, "clip": shown if n == "default_hat" else hidden}
                                   for n in HAT_STATES]}])


def prefab(rel, comment, data):
    write(f"prefabs/setting0/{rel}.json", f"// {comment}\n" + json.dumps(data, indent=1) + "\n")


def main():
    pics, shared, hats = make_pictures()
    sit = {"right": clip("sit_face_right", "A seated guest facing right, toward the table.", 0.1, False,
                         [curve("", "localScale.x", [(0, 1)])]),
           "left": clip("sit_face_left", "A seated guest facing left (the seat was mirrored).", 0.1, False,
                        [curve("", "localScale.x", [(0, -1)])])}
    looks = [guest_controller(look, sit) for look in GUESTS]
    write("config/looks/setting0_guests.json",
          "// The small-town café's guests: " + ", ".join(f"{n} ({LOOKS[n]['who']})" for n in GUESTS) + ".\n" +
          json.dumps({"type": "ClientAnimationSet", "CharacterAnimationControllers": looks}, indent=1) + "\n")

    shadow = part("shadow", shared["shadow"], 0, 0, Z["shadow"])
    prefab("guest", "A guest of the small-town café, the template every walking guest is copied from; "
           "the look (which figure shows) comes from the queue.",
           obj("Guest", [0, 0, 0], [obj("image", [0, 0, 0], [shadow] + [
               walker_look(look, pics, shared, look == GUESTS[0]) for look in GUESTS],
               [{"type": "Animator", "runtimeAnimatorController": looks[0]}])],
               [{"type": "Client", "RunSpeed": 2}]))
    prefab("guest_seat", "A seat of a client place: the seated guest in every look, with the menu, the spoon, "
           "and the cross face's mark. The place's seating drives it.",
           obj("Seat", [0, 0, 0], [seated_look(look, pics, shared) for look in GUESTS],
               # A look to rest in until the first guest sits down and brings its own.
               [{"type": "Animator", "runtimeAnimatorController": looks[0]}]))

    for look in STAFF:
        L = LOOKS[look]
        sc = L.get("scale", 1)
        hat = obj("Hat", [0, (NECK_Y + HAT_HEIGHT[look]) / 100, Z["hat"]],
                  [part("default_hat", hats[look], 0, 0, 0, active=False)],
                  [{"type": "Animator", "runtimeAnimatorController": hat_controller(look)}, {"type": "HatsSetter"}])
        rig = obj("rig", [0, 0, 0], [
            obj("front", [0, 0, 0], standing_rig(look, pics, shared, back=False)),
            obj("back", [0, 0, 0], standing_rig(look, pics, shared, back=True), active=False), hat],
            scale=[sc, sc, 1])
        prefab(f"staff/{look}", f"{L['who'].capitalize()} ({L['worker']}): walks the graph, works, takes photos, "
               "wears the setting's hat from level 6 on.",
               obj(look.capitalize(), [0, 0, 0], [obj("image", [0, 0, 0], [shadow, obj("figure", [0, 0, 0], [rig])],
                                                      [{"type": "Animator",
                                                        "runtimeAnimatorController": staff_controller(look)}])],
                   [{"type": "Worker", "workerType": L["worker"], "RunSpeed": 4}]))


if __name__ == "__main__":
    main()
