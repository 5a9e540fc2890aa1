#!/usr/bin/env python3
"""Makes the portraits of the story dialogs: the café's staff and a few guests, head and
shoulders, each with a few expressions.

The portraits are drawn from the same parts as the walking figures of the first setting
(tools/people/setting0_people.py: the looks, their hair, hats and clothes), only larger and
with a face for each expression, so the people of the dialogs are the people of the café.
The generated files are committed; this script is their source:

    tools/portraits/make_portraits.py        # rewrites assets/sprites/portraits/

A portrait is named <who>_<expression>; the dialog takes the speaker's name from the part
before the "_" ("hero_happy" speaks as "hero_name").
"""
import importlib.util
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "people"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import setting0_people as people  # noqa: E402
from settings.people import _dress  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "portraits")
W, H = 256, 320
SCALE = 3
EYE = "#4a4e69"
MOUTH = "#c8383a"
s = people.s

# Who appears in the dialogs, and with which faces.
CAST = {
    "hero": ("smile", "happy", "surprised", "worried"),
    "waiter": ("smile", "happy", "surprised"),
    "brother": ("smile", "happy", "worried"),
    "lina": ("smile", "happy"),
    "walter": ("smile", "surprised"),
    "greta": ("smile", "happy"),
}
# A guest of each later setting, drawn as its walking figure is, in that setting's clothes.
SETTING_CAST = {
    "setting1": {"hank": ("smile", "happy")},
    "setting2": {"kai": ("smile", "happy")},
    "setting3": {"heidi": ("smile", "happy")},
    "setting4": {"merchant": ("smile", "surprised")},
}


def eyes(expr):
    if expr == "happy":  # shut in two happy arcs
        return (f'<path d="M27 55 Q31 49.5 35 55 M45 55 Q49 49.5 53 55" stroke="{EYE}" stroke-width="2.6" '
                f'fill="none" stroke-linecap="round"/>')
    r = 4.2 if expr == "surprised" else 3.5
    return (f'<circle cx="31" cy="54" r="{r}" fill="{EYE}"/><circle cx="49" cy="54" r="{r}" fill="{EYE}"/>'
            '<circle cx="32.2" cy="52.8" r="1.1" fill="#ffffff"/><circle cx="50.2" cy="52.8" r="1.1" '
            'fill="#ffffff"/>')


def brows(expr, hair):
    if expr == "surprised":
        d = "M26 45 Q31 41.5 36 45 M44 45 Q49 41.5 54 45"
    elif expr == "worried":
        d = "M26 47 L35 44 M45 44 L54 47"
    else:
        return ""
    return f'<path d="{d}" stroke="{hair}" stroke-width="2.6" fill="none" stroke-linecap="round"/>'


def mouth(expr, look):
    L = people.LOOKS[look]
    if L.get("moustache"):
        under = {"surprised": f'<ellipse cx="40" cy="68" rx="3" ry="3.5" fill="{MOUTH}"/>'}.get(expr, "")
        return under + (f'<path d="M30 63 Q35 58 40 62 Q45 58 50 63 Q45 67 40 64 Q35 67 30 63 Z" '
                        f'{s(L["hair"])}/>')
    if expr == "happy":
        return (f'<path d="M33 62 Q40 62.5 47 62 Q46 71 40 71 Q34 71 33 62 Z" {s(MOUTH, "")}/>'
                '<path d="M36.5 68.5 Q40 66 43.5 68.5 Q40 71 36.5 68.5 Z" fill="#ff9e9e"/>')
    if expr == "surprised":
        return f'<ellipse cx="40" cy="66" rx="3.6" ry="4.4" {s(MOUTH)}/>'
    if expr == "worried":
        return (f'<path d="M34 67 Q37 64 40 66 Q43 68 46 65" stroke="{MOUTH}" stroke-width="3" fill="none" '
                'stroke-linecap="round"/>')
    return (f'<path d="M34 63 Q40 69 46 63" stroke="{MOUTH}" stroke-width="3" fill="none" '
            'stroke-linecap="round"/>')


def face(look, expr):
    L = people.LOOKS[look]
    parts = [eyes(expr),
             f'<circle cx="25" cy="62" r="4" fill="{people.BLUSH}" opacity="{0.95 if expr == "happy" else 0.7}"/>'
             f'<circle cx="55" cy="62" r="4" fill="{people.BLUSH}" opacity="{0.95 if expr == "happy" else 0.7}"/>',
             mouth(expr, look)]
    if L.get("glasses"):
        parts.append(f'<circle cx="31" cy="54" r="7" fill="none" stroke="{people.OUTLINE}" stroke-width="2"/>'
                     f'<circle cx="49" cy="54" r="7" fill="none" stroke="{people.OUTLINE}" stroke-width="2"/>'
                     f'<path d="M38 54 L42 54" stroke="{people.OUTLINE}" stroke-width="2"/>')
    if L.get("freckles"):
        parts.append(''.join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="#c8783a"/>'
                             for x, y in ((24, 58), (28, 60), (52, 60), (56, 58))))
    if look in ("lina", "hero", "greta") and expr != "happy":  # lashes
        parts.append(f'<path d="M27.8 52.8 L24.6 50.8 M52.2 52.8 L55.4 50.8" stroke="{EYE}" stroke-width="2" '
                     'stroke-linecap="round"/>')
    parts.append(brows(expr, "#4a4e69" if L["hairstyle"] == "bald" else people.OUTLINE))
    return "".join(parts)


def head(look, expr):
    """The figure's head, in its own frame (the neck at (40, 76))."""
    skin = people.SKIN
    return (f'<rect x="34" y="66" width="12" height="12" rx="3" {s(skin)}/>'
            f'<circle cx="16" cy="56" r="5" {s(skin)}/><circle cx="64" cy="56" r="5" {s(skin)}/>'
            f'<circle cx="40" cy="52" r="24" {s(skin)}/>' + face(look, expr) + people.hair_front(look) +
            people.head_extras(look))


def portrait(look, expr):
    # The shoulders fill the bottom of the frame, the head sits on them.
    neck_y, top_y = 232, 222
    body = people.body_svg(look)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<g transform="translate({W / 2 - 28 * SCALE} {top_y - 6 * SCALE}) scale({SCALE})">{body}</g>'
            f'<g transform="translate({W / 2 - 40 * SCALE} {neck_y - 76 * SCALE}) scale({SCALE})">'
            f'{head(look, expr)}</g>\n</svg>\n')


def write_cast(cast):
    for look, exprs in cast.items():
        for expr in exprs:
            with open(os.path.join(OUT, f"{look}_{expr}.svg"), "w") as f:
                f.write(portrait(look, expr))


def wardrobe(folder):
    """The setting's Wardrobe, from its people script (tools/<folder>/people.py)."""
    here = os.path.join(ROOT, "tools", folder)
    found = importlib.util.spec_from_file_location(f"{folder}_people", os.path.join(here, "people.py"))
    module = importlib.util.module_from_spec(found)
    # As a script it finds its own folder's modules ("art") first.
    sys.path.insert(0, here)
    sys.modules.pop("art", None)
    try:
        found.loader.exec_module(module)
    finally:
        sys.path.remove(here)
        sys.modules.pop("art", None)
    return module.WARDROBE


def write_setting_cast(folder, cast):
    """The setting's guests on the café's rig, dressed in what the setting wears, as its people
    script dresses them; the rig is left as it was."""
    w = wardrobe(folder)
    saved = people.LOOKS, people.head_extras, people.body_svg
    try:
        people.LOOKS = dict(saved[0], **{look: w.guests[look] for look in cast})
        _dress(w)
        write_cast(cast)
    finally:
        people.LOOKS, people.head_extras, people.body_svg = saved


def main():
    os.makedirs(OUT, exist_ok=True)
    write_cast(CAST)
    for folder, cast in SETTING_CAST.items():
        write_setting_cast(folder, cast)


if __name__ == "__main__":
    main()
