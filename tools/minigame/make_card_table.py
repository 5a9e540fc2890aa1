#!/usr/bin/env python3
"""Makes the card game's table: its pictures, its turning sound and its prefab.

The generated files are committed; this script is their source:

    tools/minigame/make_card_table.py      # rewrites every generated file

Pictures are drawn in the café's flat style (warm outlines, cream and red) at one
picture pixel per interface unit. The prefab holds the whole screen of the game: the
wooden table and its felt mat, the card template, the time bar with its three star
markers, the in-level menu and the result panel. A card level places the prefab
and sets its pictures, its card count, its grid and its star times (see
assets/scenes/level_103.json).
"""
import json
import math
import os
import random
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = "sprites/minigame"
OUTLINE = "#8d3b3f"
CREAM = "#fff7e8"
CARD_W, CARD_H = 100, 128
# The pictures the table deals unless a level names its own: the café's dishes and goods.
CAFE_GOODS = ["1_coffee", "12_coffee_latte", "12_toast_cheese", "13_toast_ham", "123_toast_club",
              "1_icecream_vanilla", "12_icecream_berry", "13_icecream_choc", "123_icecream_sundae",
              "apple_pie", "berry_cake", "orange_juice"]


def write(path, text):
    full = os.path.join(ROOT, "assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def svg(name, width, height, body, meta=None):
    write(f"{SPRITES}/{name}.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
          f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')
    if meta:
        write(f"{SPRITES}/{name}.svg.meta", json.dumps(meta) + "\n")


def heart(cx, cy, size, fill, stroke=None, width=0):
    s = size / 32.0
    d = (f"M{cx:.1f} {cy + 12 * s:.1f} "
         f"C{cx - 18 * s:.1f} {cy + 1 * s:.1f} {cx - 14 * s:.1f} {cy - 14 * s:.1f} {cx:.1f} {cy - 6 * s:.1f} "
         f"C{cx + 14 * s:.1f} {cy - 14 * s:.1f} {cx + 18 * s:.1f} {cy + 1 * s:.1f} {cx:.1f} {cy + 12 * s:.1f} Z")
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{line}/>\n'


def card_back():
    w, h = CARD_W, CARD_H
    body = f'  <rect x="2" y="5" width="{w - 4}" height="{h - 6}" rx="14" fill="#9c3b40"/>\n'
    body += f'  <rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="14" fill="#ea5455" stroke="{OUTLINE}" stroke-width="3"/>\n'
    body += f'  <rect x="10" y="10" width="{w - 20}" height="{h - 22}" rx="9" fill="none" stroke="#ffd6c2" stroke-width="2.5" stroke-dasharray="6 4"/>\n'
    # A light lattice of dots over the red.
    for row in range(7):
        for col in range(5):
            x, y = 20 + col * 16 + (8 if row % 2 else 0), 20 + row * 15
            if x < w - 16:
                body += f'  <circle cx="{x}" cy="{y}" r="2" fill="#ff8a80" opacity="0.8"/>\n'
    # The café's three hearts on a cream medallion.
    cx, cy = w / 2, h / 2 - 2
    body += f'  <circle cx="{cx}" cy="{cy + 2}" r="30" fill="#b8313a" opacity="0.5"/>\n'
    body += f'  <circle cx="{cx}" cy="{cy}" r="30" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>\n'
    body += heart(cx - 11, cy + 6, 20, "#ea5455", OUTLINE, 2)
    body += heart(cx + 11, cy + 6, 20, "#ea5455", OUTLINE, 2)
    body += heart(cx, cy - 6, 24, "#ffc93c", "#d9902a", 2)
    svg("card_back", w, h, body)


def card_face():
    w, h = CARD_W, CARD_H
    body = f'  <rect x="2" y="5" width="{w - 4}" height="{h - 6}" rx="14" fill="#d7b68e"/>\n'
    body += f'  <rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="14" fill="{CREAM}" stroke="#f4a259" stroke-width="3"/>\n'
    # A plate for the dish or the good.
    body += f'  <ellipse cx="{w / 2}" cy="{h / 2 + 2}" rx="40" ry="40" fill="#f3e3cc"/>\n'
    body += f'  <ellipse cx="{w / 2}" cy="{h / 2}" rx="40" ry="40" fill="#ffffff" stroke="#e9cfae" stroke-width="2.5"/>\n'
    body += f'  <ellipse cx="{w / 2}" cy="{h / 2}" rx="30" ry="30" fill="none" stroke="#f4e6d2" stroke-width="2"/>\n'
    for x, y in ((14, 16), (w - 14, h - 20)):
        body += heart(x, y, 12, "#ea5455")
    svg("card_face", w, h, body)


def felt_mat():
    # Sliced: the stitched border keeps its width on every table size.
    body = '  <rect x="2" y="6" width="92" height="88" rx="26" fill="#5a3d2b" opacity="0.45"/>\n'
    body += f'  <rect x="2" y="2" width="92" height="88" rx="26" fill="#3f8f74" stroke="#2c6653" stroke-width="4"/>\n'
    body += '  <rect x="11" y="11" width="74" height="70" rx="18" fill="none" stroke="#9fd8bd" stroke-width="2.5" stroke-dasharray="7 5"/>\n'
    svg("felt_mat", 96, 96, body, {"border": [32, 32, 32, 32]})


def table_wood():
    w, h = 1600, 1000
    rng = random.Random(103)
    body = f'  <rect width="{w}" height="{h}" fill="#b97a4f"/>\n'
    plank = 125
    tones = ["#c48655", "#b97a4f", "#c98d5c", "#b3744a"]
    for i in range(h // plank):
        y = i * plank
        body += f'  <rect x="0" y="{y}" width="{w}" height="{plank}" fill="{tones[i % len(tones)]}"/>\n'
        body += f'  <rect x="0" y="{y}" width="{w}" height="4" fill="#8a5535" opacity="0.7"/>\n'
        # Grain: long soft curves along the plank.
        for g in range(3):
            gy = y + 25 + g * 32 + rng.randint(-6, 6)
            x0 = rng.randint(-200, 200)
            body += (f'  <path d="M{x0} {gy} C{x0 + 400} {gy - 10} {x0 + 800} {gy + 12} {x0 + 1800} {gy - 4}" '
                     f'fill="none" stroke="#a0653f" stroke-width="3" opacity="0.35"/>\n')
        # Butt joints of the planks, and a knot now and then.
        joint = rng.randint(250, 1350)
        body += f'  <rect x="{joint}" y="{y}" width="4" height="{plank}" fill="#8a5535" opacity="0.6"/>\n'
        if i % 2 == 0:
            kx, ky = rng.randint(100, 1500), y + rng.randint(40, 85)
            body += f'  <ellipse cx="{kx}" cy="{ky}" rx="22" ry="9" fill="none" stroke="#8a5535" stroke-width="3" opacity="0.45"/>\n'
            body += f'  <ellipse cx="{kx}" cy="{ky}" rx="8" ry="3" fill="#8a5535" opacity="0.45"/>\n'
    svg("table_wood", w, h, body)


def hint_ribbon():
    # A banner across the top of the mat while the cards lie face up.
    w, h = 360, 64
    body = f'  <path d="M4 18 L44 18 L44 60 L4 60 L18 39 Z" fill="#c97a32"/>\n'
    body += f'  <path d="M{w - 4} 18 L{w - 44} 18 L{w - 44} 60 L{w - 4} 60 L{w - 18} 39 Z" fill="#c97a32"/>\n'
    body += f'  <rect x="26" y="8" width="{w - 52}" height="50" rx="14" fill="#c97a32"/>\n'
    body += f'  <rect x="26" y="3" width="{w - 52}" height="50" rx="14" fill="#f4a259"/>\n'
    body += f'  <rect x="46" y="8" width="{w - 92}" height="8" rx="4" fill="#ffffff" opacity="0.3"/>\n'
    svg("hint_ribbon", w, h, body)


def flip_sound():
    # A soft paper flick: a short burst of noise that falls away, with a low knock.
    rate, length = 22050, 0.12
    rng = random.Random(7)
    frames = bytearray()
    smooth = 0.0
    for n in range(int(rate * length)):
        t = n / rate
        envelope = math.exp(-t * 45) * min(1.0, t * 900)
        smooth += (rng.uniform(-1, 1) - smooth) * 0.35
        knock = math.sin(2 * math.pi * 180 * t) * math.exp(-t * 70) * 0.5
        v = (smooth * 0.8 + knock) * envelope * 0.6
        frames += struct.pack("<h", int(max(-1, min(1, v)) * 32767))
    full = os.path.join(ROOT, "assets", "audio", "minigame", "card_flip.wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(bytes(frames))


# The prefab, as the scene loader reads it.

def rect(**kw):
    return {k: v for k, v in kw.items()}


def image(sprite, **kw):
    c = {"type": "Image", "sprite": sprite}
    c.update(kw)
    return c


def text(key, size, color, **kw):
    c = {"type": "Text", "text": key, "fontSize": size, "alignment": "MiddleCenter", "color": color,
         "raycastTarget": False}
    c.update(kw)
    return c


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def star_slot(name, size, gold_component, gray_sprite="sprites/ui/star_gray"):
    return {"name": name, "rect": {"sizeDelta": [size, size]},
            "components": [image(gray_sprite, preserveAspect=True, raycastTarget=False)],
            "children": gold_component}


def result_star(name):
    return star_slot(name, 104, [
        {"name": "SilverStar", "rect": STRETCH,
         "components": [image("sprites/ui/star_gold", imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                              fillAmount=0, preserveAspect=True, raycastTarget=False, color="#ffe9a8ff")]},
        {"name": "GoldStar", "active": False, "rect": STRETCH,
         "components": [image("sprites/ui/star_gold", preserveAspect=True, raycastTarget=False)]},
    ])


def bar_marker(i):
    # The gold star narrows to nothing when its time has passed; the grey one stays.
    return {"name": f"Star{i + 1}", "rect": {"anchors": [0, 0.5], "sizeDelta": [46, 46]},
            "children": [
                {"name": "Gray", "rect": {"sizeDelta": [46, 46]},
                 "components": [image("sprites/ui/star_gray", preserveAspect=True, raycastTarget=False)]},
                {"name": "Gold", "rect": STRETCH,
                 "components": [image("sprites/ui/star_gold", preserveAspect=True, raycastTarget=False)]},
            ]}


def prefab():
    card = {
        "name": "CardTemplate", "active": False, "rotation": [0, 180, 0],
        "rect": {"sizeDelta": [CARD_W, CARD_H]},
        "components": [{"type": "Card", "ClickClip": "audio/minigame/card_flip"}],
        "children": [
            # Drawn mirrored: the card shows its face while it lies half a turn round.
            {"name": "Face", "rotation": [0, 180, 0], "rect": STRETCH, "children": [
                {"name": "Awers", "rect": STRETCH, "components": [image(f"{SPRITES}/card_face")]},
                {"name": "Food", "scale": [1.2, 1.2, 1], "rect": {"sizeDelta": [64, 64]},
                 "components": [image("sprites/setting0/goods/coffee", preserveAspect=True, raycastTarget=False)]},
            ]},
            {"name": "Back", "rect": STRETCH, "components": [image(f"{SPRITES}/card_back", enabled=False)]},
        ],
    }
    time_bar = {
        "name": "TimeBar",
        "rect": {"anchors": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -12], "sizeDelta": [760, 76]},
        "components": [image("sprites/ui/panel", imageType="Sliced", color="#fffaf2f0"),
                       {"type": "TimeBar", "Bar": "Screen/TimeBar/Track/Bar",
                        "Stars": ["Screen/TimeBar/Track/Star1", "Screen/TimeBar/Track/Star2",
                                  "Screen/TimeBar/Track/Star3"]}],
        "children": [
            {"name": "Clock", "rect": {"anchors": [0, 0.5], "anchoredPosition": [44, 0], "sizeDelta": [58, 58]},
             "components": [image("sprites/ui/clock_face", preserveAspect=True, raycastTarget=False)],
             "children": [{"name": "Hand", "rotation": -40, "rect": {"pivot": [0.5, 0.16], "sizeDelta": [7, 22]},
                           "components": [image("sprites/ui/clock_hand", raycastTarget=False)]}]},
            {"name": "Track",
             "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [31, 0],
                      "sizeDelta": [-142, 32]},
             "components": [image("sprites/ui/bar_track", imageType="Sliced", raycastTarget=False)],
             "children": [
                 {"name": "Bar", "rect": {"anchors": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [618, 32]},
                  "components": [image("sprites/ui/bar_fill", imageType="Sliced", raycastTarget=False)]},
             ] + [bar_marker(i) for i in range(3)]},
        ],
    }
    result = {
        "name": "ResultPanel", "active": False, "rect": {"sizeDelta": [560, 430]},
        "components": [{"type": "Panel", "IsIgnoreEsc": True},
                       {"type": "MiniGameResult", "title": "Screen/ResultPanel/Title"}],
        "children": [
            {"name": "Dimmer", "rect": {"sizeDelta": [4000, 4000]}, "components": [image("sprites/ui/dimmer")]},
            {"name": "Window", "rect": STRETCH, "components": [image("sprites/ui/panel", imageType="Sliced")]},
            {"name": "Title",
             "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -24],
                      "sizeDelta": [-40, 60]},
             "components": [text("", 40, OUTLINE, fontStyle="Bold")]},
            {"name": "Message",
             "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -86],
                      "sizeDelta": [-60, 40]},
             "components": [text("CardGameAllPairs", 26, "#5a3d2b")]},
            {"name": "Stars",
             "rect": {"anchors": [0.5, 1], "anchoredPosition": [0, -205], "sizeDelta": [380, 120]},
             "components": [{"type": "GridLayoutGroup", "cellSize": [104, 104], "spacing": [24, 0],
                             "padding": {"left": 14, "top": 8}}],
             "children": [result_star(f"Star{i + 1}") for i in range(3)]},
            {"name": "ContinueButton",
             "rect": {"anchors": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 28], "sizeDelta": [230, 80]},
             "components": [image("sprites/ui/button", imageType="Sliced"),
                            {"type": "Button", "targetGraphic": "Screen/ResultPanel/ContinueButton"},
                            {"type": "SceneButton", "SceneName": "MapScene"}],
             "children": [{"name": "Label",
                           "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 3],
                                    "sizeDelta": [-20, -10]},
                           "components": [text("ResultContinue", 30, "#ffffff", fontStyle="Bold")]}]},
        ],
    }
    screen = {
        "name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand",
                        "sortingOrder": 10}],
        "children": [
            {"name": "Wood", "rect": {"sizeDelta": [1600, 1000]},
             "components": [image(f"{SPRITES}/table_wood", raycastTarget=False)]},
            {"name": "Table", "rect": {"anchoredPosition": [0, -46], "sizeDelta": [716, 590]},
             "components": [image(f"{SPRITES}/felt_mat", imageType="Sliced", raycastTarget=False)],
             "children": [
                 {"name": "Cards", "rect": STRETCH,
                  "components": [{"type": "Desk", "CardTemplate": "Screen/Table/CardTemplate", "CardCount": 24,
                                  "PreviewHint": "Screen/PreviewHint",
                                  "CardTypes": [f"sprites/setting0/goods/{g}" for g in CAFE_GOODS]},
                                 {"type": "GridLayoutGroup", "cellSize": [CARD_W, CARD_H], "spacing": [12, 10],
                                  "padding": {"left": 28, "right": 28, "top": 24, "bottom": 24},
                                  "childAlignment": "MiddleCenter", "constraint": "FixedColumnCount",
                                  "constraintCount": 6}]},
                 card,
             ]},
            time_bar,
            {"name": "PreviewHint", "active": False,
             "rect": {"anchors": [0.5, 1], "anchoredPosition": [0, -104], "sizeDelta": [360, 64]},
             "components": [image(f"{SPRITES}/hint_ribbon", raycastTarget=False)],
             "children": [{"name": "Label",
                           "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 4],
                                    "sizeDelta": [-80, -18]},
                           "components": [text("CardGameRemember", 24, "#ffffff", fontStyle="Bold",
                                               resizeTextForBestFit=True, resizeTextMinSize=14,
                                               resizeTextMaxSize=24)]}]},
            {"prefab": "prefabs/shell/InGameMenu", "name": "InGameMenu",
             "overrides": {".": {"transform": {"rect": STRETCH}}}},
            result,
        ],
    }
    root = {"name": "CardTable", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": "#8a5535"}]},
        screen,
    ]}
    header = ("// The card game's screen (made by tools/minigame/make_card_table.py): the table, the\n"
              "// card template (face up, as the cards lie while the player looks at them), the time\n"
              "// bar with a star marker for each star's time, the in-level menu and the result panel.\n"
              "// The table deals the café's dishes and goods; a card level sets Screen/Table/Cards'\n"
              "// Desk (CardTypes, CardCount) and grid, the table's size and Screen/TimeBar's StarLevels.\n")
    write("prefabs/minigame/card_table.json", header + json.dumps(root, indent=1) + "\n")


if __name__ == "__main__":
    card_back()
    card_face()
    felt_mat()
    table_wood()
    hint_ribbon()
    flip_sound()
    prefab()
