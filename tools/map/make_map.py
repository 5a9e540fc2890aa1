#!/usr/bin/env python3
"""Draws the level map: one background per setting's screen, the map's own
badges and marks, and writes the map panel prefab that lays the level
buttons out on those screens.

Writes assets/sprites/map/*.svg and assets/prefabs/map/MapPanel.json.
Run from anywhere: python3 tools/map/make_map.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites", "map")
PREFAB = os.path.join(ROOT, "assets", "prefabs", "map", "MapPanel.json")

SCREENS = 6
STEP = 1280          # canvas units between two screens on the strip
BG_W, BG_H = 1400, 860
CHALLENGE = 61
EXTRAS = 18

# Where the ten story levels of a screen sit, along the road, and the challenge.
PATH = [(-400, -200), (-270, -240), (-140, -180), (-10, -235), (120, -170),
        (250, -225), (380, -150), (350, -10), (220, 70), (80, 120)]
CHALLENGE_AT = (-90, 140)

# The cartoon before a level, shown from its description's Play the first time.
BEFORE_LEVEL_CARTOONS = {1: "Cartoon_Intro"}
# The cartoon replay buttons "cartoon_<n>": the scene, the screen it sits on and
# where. The map shows button n once the level of entry n of its table
# (1, 10, 20, 30, 40, 50, 50, 60) is won; a replay returns to the map (the ending by
# way of the credits).
CARTOON_REPLAYS = {1: ("Cartoon_Intro", 0, (-470, 215)), 2: ("Cartoon_After10", 0, (-470, 105)),
                   3: ("Cartoon_After20", 1, (-470, 215)), 4: ("Cartoon_After30", 2, (-470, 215)),
                   5: ("Cartoon_After40", 3, (-470, 215)), 6: ("Cartoon_After50", 4, (-470, 215)),
                   7: ("Cartoon_After50_2", 4, (-470, 105)), 8: ("Cartoon_After60", 5, (-470, 215))}

# Each setting's palette: sky, far hills, ground, road, title sign.
LOOKS = [
    dict(sky="#bfe3f2", hill="#9fd3a8", ground="#7cc08a", road="#f3e0b8", edge="#d9b98a", sign="#8d3b3f"),
    dict(sky="#f6d9a8", hill="#e6b57e", ground="#dba56a", road="#f5e2bc", edge="#c98b5e", sign="#7a4a2a"),
    dict(sky="#c7e6f5", hill="#8cc7d9", ground="#f0dca4", road="#fff4d6", edge="#d8c08a", sign="#2f6f8f"),
    dict(sky="#d8ecd2", hill="#8fb98a", ground="#6fa56a", road="#e8dcc0", edge="#b9a27c", sign="#3e6b3a"),
    dict(sky="#fbe3c4", hill="#e9a178", ground="#d9b48f", road="#f6ead2", edge="#c8955e", sign="#9e3f2d"),
    dict(sky="#fbe4ee", hill="#a5d6a7", ground="#7cb86a", road="#efe6d6", edge="#c8b99a", sign="#b0406a"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def to_svg(x, y):
    """Canvas units (origin in the middle, y up) to the background's pixels."""
    return BG_W / 2 + x, BG_H / 2 - y


def road(look):
    pts = [to_svg(x, y) for x, y in [(-760, -200)] + PATH + [CHALLENGE_AT]]
    d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in pts)
    return (f'<path d="{d}" fill="none" stroke="{look["edge"]}" stroke-width="64" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{look["road"]}" stroke-width="48" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="14 18" '
            f'opacity="0.7"/>')


def clouds(color="#ffffff"):
    out = []
    for cx, cy, s in [(210, 110, 1.0), (1150, 80, 1.2), (720, 60, 0.8)]:
        out.append(f'<g fill="{color}" opacity="0.9"><ellipse cx="{cx}" cy="{cy}" rx="{60*s:.0f}" ry="{22*s:.0f}"/>'
                   f'<ellipse cx="{cx+40*s:.0f}" cy="{cy-14*s:.0f}" rx="{40*s:.0f}" ry="{24*s:.0f}"/>'
                   f'<ellipse cx="{cx-36*s:.0f}" cy="{cy-8*s:.0f}" rx="{30*s:.0f}" ry="{18*s:.0f}"/></g>')
    return "\n".join(out)


def tree(x, y, s=1.0, leaf="#5fa86b"):
    return (f'<rect x="{x-6*s:.0f}" y="{y-10*s:.0f}" width="{12*s:.0f}" height="{34*s:.0f}" fill="#8a5a3b"/>'
            f'<circle cx="{x}" cy="{y-28*s:.0f}" r="{30*s:.0f}" fill="{leaf}"/>'
            f'<circle cx="{x-12*s:.0f}" cy="{y-38*s:.0f}" r="{10*s:.0f}" fill="#ffffff" opacity="0.25"/>')


def cactus(x, y, s=1.0):
    c = "#6f9e4f"
    return (f'<rect x="{x-10*s:.0f}" y="{y-70*s:.0f}" width="{20*s:.0f}" height="{70*s:.0f}" rx="{10*s:.0f}" fill="{c}"/>'
            f'<rect x="{x-34*s:.0f}" y="{y-52*s:.0f}" width="{14*s:.0f}" height="{30*s:.0f}" rx="{7*s:.0f}" fill="{c}"/>'
            f'<rect x="{x-34*s:.0f}" y="{y-30*s:.0f}" width="{30*s:.0f}" height="{12*s:.0f}" rx="{6*s:.0f}" fill="{c}"/>'
            f'<rect x="{x+20*s:.0f}" y="{y-60*s:.0f}" width="{14*s:.0f}" height="{34*s:.0f}" rx="{7*s:.0f}" fill="{c}"/>'
            f'<rect x="{x+4*s:.0f}" y="{y-38*s:.0f}" width="{30*s:.0f}" height="{12*s:.0f}" rx="{6*s:.0f}" fill="{c}"/>')


def cafe(x, y):
    """The café on the town's corner: brick front, striped awning, big window."""
    return f'''<g transform="translate({x} {y})">
<rect x="-150" y="-190" width="300" height="190" fill="#e9c7a0"/>
<rect x="-150" y="-210" width="300" height="26" fill="#8d3b3f"/>
<path d="M-170 -120 L170 -120 L150 -80 L-150 -80 Z" fill="#f4a259"/>
<g fill="#ffffff">{"".join(f'<path d="M{-150+i*50} -80 L{-125+i*50} -80 L{-115+i*50} -120 L{-140+i*50} -120 Z" opacity="0.9"/>' for i in range(6))}</g>
<rect x="-120" y="-70" width="140" height="60" rx="6" fill="#bfe3f2" stroke="#8d3b3f" stroke-width="6"/>
<rect x="50" y="-76" width="64" height="76" rx="6" fill="#8d3b3f"/>
<circle cx="102" cy="-38" r="5" fill="#ffc93c"/>
<rect x="-70" y="-178" width="140" height="40" rx="8" fill="#fff4e0" stroke="#8d3b3f" stroke-width="4"/>
<circle cx="-40" cy="-158" r="8" fill="#e05a5a"/><circle cx="0" cy="-158" r="8" fill="#e05a5a"/><circle cx="40" cy="-158" r="8" fill="#e05a5a"/>
</g>'''


def saloon(x, y):
    """The saloon: a false-front timber house with a porch and swing doors."""
    return f'''<g transform="translate({x} {y})">
<path d="M-160 0 L-160 -170 L-110 -170 L-110 -230 L110 -230 L110 -170 L160 -170 L160 0 Z" fill="#b9773f"/>
<g stroke="#8f5a2c" stroke-width="3">{"".join(f'<line x1="-160" y1="{-20-i*30}" x2="160" y2="{-20-i*30}"/>' for i in range(5))}</g>
<rect x="-95" y="-222" width="190" height="44" rx="4" fill="#f5e2bc" stroke="#7a4a2a" stroke-width="5"/>
<rect x="-180" y="-96" width="360" height="14" fill="#7a4a2a"/>
<rect x="-170" y="-84" width="10" height="84" fill="#7a4a2a"/><rect x="160" y="-84" width="10" height="84" fill="#7a4a2a"/>
<rect x="-32" y="-70" width="30" height="44" fill="#e6b57e" stroke="#7a4a2a" stroke-width="4"/>
<rect x="2" y="-70" width="30" height="44" fill="#e6b57e" stroke="#7a4a2a" stroke-width="4"/>
<rect x="-130" y="-150" width="60" height="40" fill="#f6d9a8" stroke="#7a4a2a" stroke-width="4"/>
<rect x="70" y="-150" width="60" height="40" fill="#f6d9a8" stroke="#7a4a2a" stroke-width="4"/>
</g>'''


def lodge(x, y):
    """The mountain lodge: a log chalet with a deep snowy roof, red shutters and the peaks behind."""
    logs = "".join(f'<line x1="-150" y1="{-16-i*26}" x2="150" y2="{-16-i*26}"/>' for i in range(5))
    return f'''<g transform="translate({x} {y})">
<path d="M-260 -120 L-150 -330 L-60 -200 L40 -360 L170 -150 L260 -250 L320 -120 Z" fill="#9fb1c4"/>
<path d="M-190 -260 L-150 -330 L-112 -272 L-150 -286 Z M5 -306 L40 -360 L78 -298 L40 -312 Z" fill="#ffffff"/>
<rect x="-150" y="-150" width="300" height="150" fill="#a86a3d"/>
<g stroke="#7b4a2c" stroke-width="4">{logs}</g>
<path d="M-190 -140 L0 -250 L190 -140 Z" fill="#7b4a2c"/>
<path d="M-196 -136 L0 -256 L196 -136 L176 -128 L0 -232 L-176 -128 Z" fill="#ffffff"/>
<rect x="-30" y="-80" width="60" height="80" rx="6" fill="#7b4a2c"/>
<rect x="-120" y="-110" width="56" height="44" fill="#a7d8f0" stroke="#7b4a2c" stroke-width="5"/>
<rect x="64" y="-110" width="56" height="44" fill="#a7d8f0" stroke="#7b4a2c" stroke-width="5"/>
<rect x="-140" y="-112" width="16" height="48" fill="#c8283c"/><rect x="-60" y="-112" width="16" height="48" fill="#c8283c"/>
<rect x="44" y="-112" width="16" height="48" fill="#c8283c"/><rect x="124" y="-112" width="16" height="48" fill="#c8283c"/>
<rect x="-200" y="-6" width="400" height="12" rx="6" fill="#ffffff"/>
</g>'''


def fir(x, y, s=1.0):
    return "".join(f'<path d="M{x-w*s:.0f} {y-h*s:.0f} L{x} {y-(h+44)*s:.0f} L{x+w*s:.0f} {y-h*s:.0f} Z" fill="#2f6b4f"/>'
                   for w, h in ((34, 0), (26, 30), (18, 58))) + \
        f'<path d="M{x-10*s:.0f} {y-92*s:.0f} L{x} {y-102*s:.0f} L{x+10*s:.0f} {y-92*s:.0f} Z" fill="#ffffff"/>'


def bazaar(x, y):
    """The tea house in the old bazaar: a domed arcade with a horseshoe arch and a minaret-like
    lantern tower, turquoise tiles along its front."""
    arches = "".join(f'<path d="M{-150 + i * 60} 0 V-60 Q{-120 + i * 60} -100 {-90 + i * 60} -60 V0 Z" '
                     f'fill="#fdf0d5"/>' for i in (0, 4))
    return f'''<g transform="translate({x} {y})">
<rect x="-160" y="-150" width="320" height="150" fill="#c8553d"/>
<path d="M-80 -150 Q0 -250 80 -150 Z" fill="#2a9d8f"/>
<rect x="-6" y="-226" width="12" height="30" fill="#d4a017"/><circle cx="0" cy="-230" r="8" fill="#d4a017"/>
<rect x="-160" y="-166" width="320" height="20" fill="#2a9d8f"/>
<rect x="110" y="-250" width="40" height="100" fill="#e9a178"/><path d="M106 -250 L130 -290 L154 -250 Z" fill="#2a9d8f"/>
{arches}
<path d="M-50 0 V-80 Q0 -150 50 -80 V0 Z" fill="#6d2e46"/>
<path d="M-40 0 V-78 Q0 -136 40 -78 V0 Z" fill="#f4a259"/>
<circle cx="0" cy="-100" r="9" fill="#ffd23f"/>
</g>'''


def glasshouse(x, y):
    """The glasshouse tea room in the park: white iron and glass under an arched glass roof, a
    palm showing through the panes, flower beds along its front."""
    bars = "".join(f'<rect x="{-150 + i * 50}" y="-150" width="6" height="150" fill="#f4f1ea"/>' for i in range(7))
    ribs = "".join(f'<path d="M{-150 + i * 50} -150 Q0 {-300 + abs(i - 3) * 30} {150 - i * 50} -150" fill="none" '
                   f'stroke="#f4f1ea" stroke-width="5"/>' for i in range(3))
    beds = "".join(f'<circle cx="{-160 + i * 22}" cy="-6" r="8" fill="{("#e86a92", "#f6a623", "#b48ad8")[i % 3]}"/>'
                   for i in range(15))
    return f'''<g transform="translate({x} {y})">
<path d="M-150 -150 Q0 -300 150 -150 Z" fill="#cdeee6"/>
<rect x="-150" y="-150" width="300" height="150" fill="#cdeee6"/>
<path d="M60 -10 Q64 -80 70 -120" stroke="#b9875a" stroke-width="10" fill="none"/>
<path d="M70 -120 Q30 -150 10 -110 M70 -120 Q110 -150 130 -110 M70 -120 Q70 -160 90 -170" stroke="#5a9e4b" stroke-width="12" fill="none" stroke-linecap="round"/>
{bars}
{ribs}
<rect x="-150" y="-156" width="300" height="10" fill="#f4f1ea"/>
<path d="M-30 0 V-70 Q0 -110 30 -70 V0 Z" fill="#e9f8f3" stroke="#f4f1ea" stroke-width="6"/>
<rect x="-170" y="-14" width="340" height="14" fill="#805a3b"/>
{beds}
</g>'''


def house(x, y, wall, roof):
    return f'''<g transform="translate({x} {y})">
<rect x="-120" y="-150" width="240" height="150" fill="{wall}"/>
<path d="M-140 -150 L0 -240 L140 -150 Z" fill="{roof}"/>
<rect x="-90" y="-110" width="60" height="50" rx="6" fill="#ffffff" opacity="0.85"/>
<rect x="30" y="-100" width="56" height="100" rx="6" fill="{roof}"/>
</g>'''


def background(s):
    look = LOOKS[s]
    parts = [f'<rect width="{BG_W}" height="{BG_H}" fill="{look["sky"]}"/>', clouds()]
    parts.append(f'<path d="M0 330 Q200 250 420 320 T860 300 T1400 310 L1400 {BG_H} L0 {BG_H} Z" fill="{look["hill"]}"/>')
    parts.append(f'<path d="M0 400 Q350 360 700 390 T1400 380 L1400 {BG_H} L0 {BG_H} Z" fill="{look["ground"]}"/>')
    bx, by = to_svg(-330, 40)
    if s == 0:
        parts.append(cafe(bx, by))
        parts += [tree(1230, 420, 1.2), tree(90, 470, 1.0), tree(1110, 760, 0.9)]
    elif s == 1:
        parts.append(saloon(bx, by))
        parts += [cactus(1240, 470, 1.2), cactus(80, 520, 1.0), cactus(1200, 790, 0.8)]
    elif s == 3:
        parts.append(lodge(bx, by))
        parts += [fir(1230, 450, 1.2), fir(90, 500, 1.0), fir(1180, 790, 0.9)]
    elif s == 4:
        parts.append(bazaar(bx, by))
        parts += [tree(1230, 430, 1.1, "#6a994e"), tree(90, 480, 1.0, "#6a994e")]
    elif s == 5:
        parts.append(glasshouse(bx, by))
        parts += [tree(1230, 430, 1.1, "#3b7a3a"), tree(90, 480, 1.0, "#5a9e4b")]
    else:
        parts.append(house(bx, by, look["road"], look["sign"]))
        parts += [tree(1230, 430, 1.1, look["hill"]), tree(90, 480, 1.0, look["hill"])]
    parts.append(road(look))
    return svg(BG_W, BG_H, "\n".join(parts))


def star_mark():
    return svg(64, 62, '<path d="M32 3 L40.5 21.5 L60.5 23.5 L45.5 37 L49.8 57 L32 46.8 L14.2 57 L18.5 37 '
                       'L3.5 23.5 L23.5 21.5 Z" fill="#ffc93c" stroke="#d9902a" stroke-width="4" '
                       'stroke-linejoin="round"/>\n<ellipse cx="26" cy="24" rx="6" ry="4" fill="#ffffff" opacity="0.55"/>')


def badge_base():
    return svg(120, 120, '<circle cx="60" cy="64" r="54" fill="#8f8a84"/>\n<circle cx="60" cy="58" r="54" fill="#c9c3bb"/>\n'
                         '<circle cx="60" cy="58" r="44" fill="#e8e3dc"/>')


def lock():
    return svg(64, 72, '<path d="M18 34 L18 24 A14 14 0 0 1 46 24 L46 34" fill="none" stroke="#6b6660" stroke-width="8"/>\n'
                       '<rect x="8" y="32" width="48" height="36" rx="8" fill="#8f8a84"/>\n'
                       '<circle cx="32" cy="48" r="6" fill="#4a4642"/><rect x="29" y="50" width="6" height="10" fill="#4a4642"/>')


def pointer():
    return svg(72, 84, '<path d="M36 80 L6 40 L22 40 L22 4 L50 4 L50 40 L66 40 Z" fill="#e05a5a" stroke="#a33a3a" '
                       'stroke-width="5" stroke-linejoin="round"/>\n<rect x="28" y="10" width="8" height="24" rx="4" fill="#ffffff" opacity="0.5"/>')


def arrow():
    return svg(96, 96, '<circle cx="48" cy="52" r="44" fill="#c98b5e"/>\n<circle cx="48" cy="48" r="44" fill="#f4a259"/>\n'
                       '<path d="M38 24 L64 48 L38 72" fill="none" stroke="#ffffff" stroke-width="12" '
                       'stroke-linecap="round" stroke-linejoin="round"/>')


def film():
    """The replay button: a clapperboard with a play mark on an orange badge."""
    return svg(96, 96, '<circle cx="48" cy="52" r="44" fill="#c98b5e"/>\n<circle cx="48" cy="48" r="44" fill="#f4a259"/>\n'
                       '<rect x="22" y="40" width="52" height="34" rx="5" fill="#ffffff"/>\n'
                       '<path d="M20 28 L72 20 L74 32 L22 40 Z" fill="#4a4e69"/>\n'
                       '<path d="M30 27 L36 37 M44 25 L50 35 M58 23 L64 33" stroke="#ffffff" stroke-width="4"/>\n'
                       '<path d="M42 48 L58 57 L42 66 Z" fill="#ea5455"/>')


def blank():
    return svg(8, 8, '<rect width="8" height="8" fill="#ffffff"/>')


# ---------------------------------------------------------------- the prefab

def rect(x=0, y=0, w=100, h=100, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def image(sprite, color=None, raycast=False, sliced=False):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    else:
        c["preserveAspect"] = True
    return c


def text(key, size, color="#ffffff", align="MiddleCenter", bold=True):
    t = {"type": "Text", "text": key, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False, "resizeTextForBestFit": True, "resizeTextMinSize": 12,
         "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = "Bold"
    return t


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def level_button(path, level, x, y, face, size=112):
    name = f"level_{level}"
    marks = [obj(f"Star{k+1}", rect(-36 + 36 * k, 58 + (10 if k == 1 else 0), 38, 37),
                 [image("sprites/map/star")], active=False) for k in range(3)]
    marks.append(obj("Heart", rect(42, -38, 40, 40), [image("sprites/setting0/place/heart_gold_fill")],
                     active=False))
    # Face and Index show while the level is open, the lock while it is not.
    children = [
        obj("Face", rect(0, 0, size, size), [image(face)]),
        obj("Index", rect(0, 6, size - 40, size - 44), [text("", 40, "#8d3b3f")]),
    ] + marks + [
        obj("Lock", rect(0, 2, 54, 60), [image("sprites/map/lock")], active=False),
    ]
    button = {"type": "LevelButton"}
    if level in BEFORE_LEVEL_CARTOONS:
        button["CartoonName"] = BEFORE_LEVEL_CARTOONS[level]
    return obj(name, rect(x, y, size, size), [
        image("sprites/map/badge_locked", raycast=True),
        {"type": "Button", "targetGraphic": f"{path}/{name}/Face"},
        button,
    ], children)


def cartoon_button(screen, n):
    scene, _, (x, y) = CARTOON_REPLAYS[n]
    name = f"cartoon_{n}"
    return obj(name, rect(x, y, 96, 96), [
        image("sprites/map/film", raycast=True),
        {"type": "Button", "targetGraphic": f"Move/BG/Screen{screen}/{name}",
         "onClick": [{"target": ".", "method": "CMapScene.SetAfterCartooneScene", "argument": "MapScene"}]},
        {"type": "SceneButton", "SceneName": scene},
    ], active=False)


def prefab():
    std_path = "Move/StandartLevels"
    std = []
    for s in range(SCREENS):
        ox = s * STEP
        for k, (x, y) in enumerate(PATH):
            std.append(level_button(std_path, 10 * s + k + 1, ox + x, y, "sprites/setting0/place/menu_level_badge"))
        cx, cy = CHALLENGE_AT
        std.append(level_button(std_path, CHALLENGE + s, ox + cx, cy,
                                "sprites/setting0/place/menu_challenge_badge", 124))
    std.append(obj("pointer", rect(0, 0, 10, 10), [], [obj("Arrow", rect(0, 112, 56, 66), [image("sprites/map/pointer")])]))

    ext_path = "Move/ExtraLevels"
    ext = [obj("Board", rect(0, -10, 1000, 540), [image("sprites/ui/panel", "#fffaf2ff", sliced=True, raycast=True)]),
           obj("Title", rect(0, 200, 700, 60), [text("MapExtras", 40, "#8d3b3f")])]
    for k in range(EXTRAS):
        row, col = divmod(k, 6)
        ext.append(level_button(ext_path, 101 + k, -375 + col * 150, 100 - row * 140,
                                "sprites/setting0/place/menu_level_badge", 104))
    ext.append(obj("pointer", rect(0, 0, 10, 10), [], [obj("Arrow", rect(0, 104, 52, 62), [image("sprites/map/pointer")])]))

    bgs = []
    for s in range(SCREENS):
        sign = obj("Sign", rect(0, 300, 620, 76), [image("sprites/ui/panel", "#fffaf2ff", sliced=True)],
                   [obj("Title", rect(0, 2, 560, 60), [text(f"MapSetting{s}", 38, LOOKS[s]["sign"])])])
        replays = [cartoon_button(s, n) for n, (_, screen, _) in sorted(CARTOON_REPLAYS.items()) if screen == s]
        bgs.append(obj(f"Screen{s}", rect(s * STEP, 0, BG_W, BG_H), [image(f"sprites/map/screen_{s}")],
                       [sign] + replays))

    bubble = obj("Bubble", rect(0, 0, 10, 10), [], [
        # The bubble picture keeps its shape (220 x 150, its tail below the body's left
        # part): it stands right of the button so that the tail points down at it, and
        # the text sits in the body, above the middle of the picture.
        obj("Back", rect(75, 170, 260, 177), [image("sprites/setting0/place/bubble", sliced=False)],
            [obj("Text", rect(0, 19, 220, 100), [text("", 26, "#4a4e69")])])], active=False)

    move = obj("Move", rect(0, 0, 10, 10), [], [
        obj("BG", rect(0, 0, 10, 10), [], bgs),
        obj("StandartLevels", rect(0, -10, 10, 10), [], std),
        obj("ExtraLevels", rect(0, -10, 10, 10), [], ext, active=False),
        bubble,
    ])

    def nav_button(name, r, sprite, on_click, label=None, flip=False):
        comps = [image(sprite, raycast=True, sliced=sprite == "sprites/ui/button"),
                 {"type": "Button", "targetGraphic": "Controls/" + name}]
        if on_click:
            comps[1]["onClick"] = on_click
        kids = [obj("Label", stretch() | {"anchoredPosition": [0, 4], "sizeDelta": [-20, -14]},
                    [text(label, 28)])] if label else []
        o = obj(name, r, comps, kids)
        if flip:
            o["scale"] = [-1, 1, 1]
        return o

    controls = [
        nav_button("LeftButton", rect(66, -40, 96, 96, (0, 0.5)), "sprites/map/arrow", None, flip=True),
        nav_button("RightButton", rect(-66, -40, 96, 96, (1, 0.5)), "sprites/map/arrow", None),
        nav_button("BackButton", rect(20, -20, 140, 68, (0, 1), pivot=(0, 1)), "sprites/ui/button",
                   [{"target": ".", "method": "Panel.Close"}], "Back"),
        nav_button("ExtrasButton", rect(-20, -20, 240, 68, (1, 1), pivot=(1, 1)), "sprites/ui/button",
                   [{"target": ".", "method": "CMapScene.ShowExtraLevels", "argument": True}], "MapExtras"),
        nav_button("StoryButton", rect(-20, -20, 240, 68, (1, 1), pivot=(1, 1)), "sprites/ui/button",
                   [{"target": ".", "method": "CMapScene.ShowExtraLevels", "argument": False}], "MapStory"),
    ]
    controls[-1]["active"] = False
    play = nav_button("PlayButton", rect(-30, 30, 230, 88, (1, 0), pivot=(1, 0)), "sprites/ui/button", None, "Play")
    play["components"].append({"type": "PlayButton"})

    description = level_description()
    black = obj("BlackScreen", stretch(), [image("sprites/map/blank", "#000000", raycast=True, sliced=True)], active=False)

    root = {
        "name": "MapPanel",
        "rect": stretch(),
        "components": [
            image("sprites/map/blank", "#000000", raycast=True, sliced=True),
            {"type": "Panel", "ButtonHolder": "Controls"},
            {"type": "CMapScene", "Move": "Move", "bubble": "Move/Bubble", "MapPanel": ".",
             "LeftButton": "Controls/LeftButton", "RightButton": "Controls/RightButton",
             "BlackScreen": "BlackScreen", "debug_levels_count": 66, "ScreenMax": 5,
             "ScreenStep": STEP, "FirstScreenX": 0,
             "extraLevelActivators": extra_table()},
        ],
        "children": [move, obj("Controls", stretch(), [], controls + [play]), description, black],
    }
    return root


def extra_table():
    """Extras come three to a setting: the first of each three and the card
    game (the third) open once the setting's story is done, the second
    follows the first."""
    table = [0] * (EXTRAS + 1)
    for k in range(1, EXTRAS + 1):
        setting = (k - 1) // 3
        table[k] = 100 + k - 1 if (k - 1) % 3 == 1 else (setting + 1) * 10
    return table


def level_description():
    def star(name, x, frame, fill, won):
        return obj(name, rect(x, 0, 80, 80), [image(frame)], [
            obj("Fill", stretch(), [image(fill) | {"imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 0}]),
            obj("Won", stretch(), [image(won)])])
    stars = obj("Stars", rect(0, 80, 420, 90), [], [
        star("Star1", -150, "sprites/ui/star_gray", "sprites/ui/star_gold", "sprites/map/star"),
        star("Star2", -50, "sprites/ui/star_gray", "sprites/ui/star_gold", "sprites/map/star"),
        star("Star3", 50, "sprites/ui/star_gray", "sprites/ui/star_gold", "sprites/map/star"),
        star("Heart", 150, "sprites/setting0/place/heart_gold_frame", "sprites/setting0/place/heart_gold_fill",
             "sprites/setting0/place/heart_gold_fill")])
    tasks = obj("Tasks", rect(0, -40, 520, 90), [], [
        obj(f"Task{k+1}", rect(-200 + 100 * k, 0, 80, 80), [image("sprites/ui/tray"), {"type": "LevelDescriptionTask"}])
        for k in range(5)])
    buttons = obj("Buttons", rect(0, -190, 520, 100), [], [
        obj("Close", rect(-130, 0, 220, 72), [image("sprites/ui/button", raycast=True, sliced=True),
                                              {"type": "Button", "targetGraphic": "LevelDescription/Buttons/Close",
                                               "onClick": [{"target": "LevelDescription", "method": "Panel.Close"}]}],
            [obj("Label", stretch() | {"anchoredPosition": [0, 4], "sizeDelta": [-20, -14]}, [text("Back", 30)])]),
        obj("Start", rect(130, 0, 220, 72), [image("sprites/ui/button", raycast=True, sliced=True),
                                             {"type": "Button", "targetGraphic": "LevelDescription/Buttons/Start"},
                                             {"type": "SceneButton"}],
            [obj("Label", stretch() | {"anchoredPosition": [0, 4], "sizeDelta": [-20, -14]}, [text("Play", 30)])]),
    ])
    return obj("LevelDescription", stretch(), [
        image("sprites/ui/dimmer", raycast=True, sliced=True),
        {"type": "Panel", "Parent": ".", "ButtonHolder": "LevelDescription/Buttons"},
        {"type": "LevelDescription", "Title": "LevelDescription/Card/Title"},
    ], [obj("Card", rect(0, 0, 720, 500), [image("sprites/ui/panel", "#fffaf2ff", sliced=True, raycast=True)],
            [obj("Title", rect(0, 190, 640, 64), [text("", 44, "#8d3b3f")])]), stars, tasks, buttons],
        active=False)


def main():
    for s in range(SCREENS):
        write(os.path.join(SPRITES, f"screen_{s}.svg"), background(s))
    for name, body in [("star", star_mark()), ("badge_locked", badge_base()), ("lock", lock()),
                       ("pointer", pointer()), ("arrow", arrow()), ("film", film()), ("blank", blank())]:
        write(os.path.join(SPRITES, f"{name}.svg"), body)
    header = ("// The level map (tools/map/make_map.py): six settings' screens on the strip \"Move\",\n"
              "// the extra levels' holder, the paging arrows, the play button and the level\n"
              "// description. The scene sets the panel's Parent.\n")
    write(PREFAB, header + json.dumps(prefab(), indent=1) + "\n")


if __name__ == "__main__":
    main()
