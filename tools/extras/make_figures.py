#!/usr/bin/env python3
"""Makes the 3D figures of the collector's model viewer: the hero, the waiter and the
brother as textured low-poly meshes in the look of their 2D pictures (the colours of
tools/people/setting0_people.py), one OBJ file (with its MTL) per moving part, and one
texture per figure part (body, head, hat) drawn as SVG and rasterised with rsvg-convert:

    assets/models/<figure>_<part>.obj, .mtl
    assets/textures/<figure>_body.png, <figure>_head.png, <figure>_hat.png

The files are committed; this script is their source:  tools/extras/make_figures.py

OBJ coordinates: metres-like units, y up, the feet at y = 0, the figure's front toward
+z (the viewer), faces wound counter-clockwise seen from outside. Every part's origin is
its joint (hip, shoulder, neck), so the viewer's clips turn it about that point.
"""
import json
import math
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
MODELS = os.path.join(ROOT, "assets", "models")
TEXTURES = os.path.join(ROOT, "assets", "textures")
OUTLINE, SKIN, BLUSH = "#5b3a30", "#ffd9b8", "#ff9e9e"

LOOKS = {
    "hero": dict(top="#ff7aa2", top2="#ffffff", legs="#6d597a", shoes="#8d5b4c", hair="#6d3b2a",
                 hat="#ea5455", hat2="#ffffff", hatkind="bandana", scale=1.0),
    "waiter": dict(top="#ffffff", top2="#2b2d42", legs="#2b2d42", shoes="#2b2d42", hair="#3d2c2a",
                   hat="#ffffff", hat2="#ea5455", hatkind="cap", scale=1.08),
    "brother": dict(top="#ffd166", top2="#f4a259", legs="#4d96ff", shoes="#ffffff", hair="#e07a3f",
                    hat="#ea5455", hat2="#ffffff", hatkind="baseball", scale=0.94),
}

# Texture regions of the body atlas (u0, v0, u1, v1; v from the top, as pictures go).
TORSO, SLEEVE, HAND, LEG, SHOE = (0, 0, 1, 0.5), (0, 0.5, 0.5, 0.75), (0.5, 0.5, 0.75, 0.75), \
    (0, 0.75, 0.5, 1), (0.5, 0.75, 1, 1)


class Obj:
    def __init__(self):
        self.v, self.vt, self.vn, self.f = [], [], [], []

    def vertex(self, p, uv, n):
        self.v.append(p)
        self.vt.append(uv)
        self.vn.append(n)
        return len(self.v)

    def tri(self, a, b, c):
        self.f.append((a, b, c))

    def write(self, name, texture, colour=(1, 1, 1)):
        with open(os.path.join(MODELS, name + ".mtl"), "w") as m:
            m.write(f"# {name}: made by tools/extras/make_figures.py\nnewmtl {name}\nKa 1 1 1\n"
                    f"Kd {colour[0]:.3f} {colour[1]:.3f} {colour[2]:.3f}\nd 1\n")
            if texture:
                m.write(f"map_Kd ../textures/{texture}.png\n")
        with open(os.path.join(MODELS, name + ".obj"), "w") as o:
            o.write(f"# {name}: made by tools/extras/make_figures.py\nmtllib {name}.mtl\no {name}\n")
            for x, y, z in self.v:
                o.write(f"v {x:.4f} {y:.4f} {z:.4f}\n")
            for u, v in self.vt:
                o.write(f"vt {u:.4f} {1 - v:.4f}\n")  # OBJ texture rows go up
            for x, y, z in self.vn:
                o.write(f"vn {x:.4f} {y:.4f} {z:.4f}\n")
            o.write(f"usemtl {name}\ns 1\n")
            for a, b, c in self.f:
                o.write(f"f {a}/{a}/{a} {b}/{b}/{b} {c}/{c}/{c}\n")


def region_uv(region, u, v):
    u0, v0, u1, v1 = region
    return (u0 + (u1 - u0) * u, v0 + (v1 - v0) * v)


def prism(obj, region, y0, y1, r0, r1, sides=10, depth=1.0, cx=0.0, cz=0.0, caps=True):
    """A tapered tube from y0 (radius r0) up to y1 (radius r1), the texture wrapped
    round it with its middle at the front; flattened in z by depth."""
    rings = []
    for y, r, v in ((y1, r1, 0.0), (y0, r0, 1.0)):
        ring = []
        for i in range(sides + 1):
            a = 2 * math.pi * i / sides  # 0 at the back, pi at the front
            x, z = -math.sin(a) * r, -math.cos(a) * r * depth
            n = (-math.sin(a), (r0 - r1) / max(abs(y1 - y0), 1e-6) * 0.5, -math.cos(a) * depth)
            ln = math.sqrt(sum(c * c for c in n))
            ring.append(obj.vertex((cx + x, y, cz + z), region_uv(region, i / sides, v), tuple(c / ln for c in n)))
        rings.append(ring)
    top, bottom = rings
    for i in range(sides):
        # seen from outside, counter-clockwise: top i, bottom i, bottom i+1
        obj.tri(top[i], bottom[i], bottom[i + 1])
        obj.tri(top[i], bottom[i + 1], top[i + 1])
    if caps:
        for y, r, up in ((y1, r1, 1), (y0, r0, -1)):
            centre = obj.vertex((cx, y, cz), region_uv(region, 0.5, 0.5 if up > 0 else 0.95), (0, up, 0))
            ring = []
            for i in range(sides):
                a = 2 * math.pi * i / sides
                ring.append(obj.vertex((cx - math.sin(a) * r, y, cz - math.cos(a) * r * depth),
                                       region_uv(region, 0.5, 0.5 if up > 0 else 0.95), (0, up, 0)))
            for i in range(sides):
                j = (i + 1) % sides
                if up > 0:
                    obj.tri(centre, ring[i], ring[j])
                else:
                    obj.tri(centre, ring[j], ring[i])


def sphere(obj, cy, r, rings=8, sides=12, squash=1.0, region=(0, 0, 1, 1), cz=0.0, top_only=False):
    """A ball round (0, cy, cz), the texture wrapped round with its middle at the front."""
    rows = []
    last = rings // 2 if top_only else rings
    for j in range(last + 1):
        t = math.pi * j / rings
        row = []
        for i in range(sides + 1):
            a = 2 * math.pi * i / sides
            n = (-math.sin(a) * math.sin(t), math.cos(t), -math.cos(a) * math.sin(t))
            p = (n[0] * r, cy + n[1] * r * squash, cz + n[2] * r)
            row.append(obj.vertex(p, region_uv(region, i / sides, j / rings * (2 if top_only else 1)), n))
        rows.append(row)
    for j in range(last):
        for i in range(sides):
            a, b, c, d = rows[j][i], rows[j + 1][i], rows[j + 1][i + 1], rows[j][i + 1]
            if j > 0:
                obj.tri(a, b, c)
            if j < rings - 1:
                obj.tri(a, c, d)
    if top_only:  # the underside of a cap
        ring = rows[last]
        centre = obj.vertex((0, cy, cz), region_uv(region, 0.5, 0.99), (0, -1, 0))
        for i in range(sides):
            obj.tri(centre, ring[i + 1], ring[i])


def box(obj, region, x0, x1, y0, y1, z0, z1):
    """An axis-aligned box with the region's colour on every side."""
    corners = [(x, y, z) for x in (x0, x1) for y in (y0, y1) for z in (z0, z1)]
    faces = [((1, 0, 0), [5, 7, 6, 4][::-1]), ((-1, 0, 0), [0, 2, 3, 1][::-1]), ((0, 1, 0), [2, 6, 7, 3][::-1]),
             ((0, -1, 0), [0, 1, 5, 4][::-1]), ((0, 0, 1), [1, 3, 7, 5][::-1]), ((0, 0, -1), [0, 4, 6, 2][::-1])]
    for n, idx in faces:
        vs = [obj.vertex(corners[k], region_uv(region, u, v), n)
              for k, (u, v) in zip(idx, [(0, 1), (1, 1), (1, 0), (0, 0)])]
        obj.tri(vs[0], vs[1], vs[2])
        obj.tri(vs[0], vs[2], vs[3])


def check_winding(obj):
    """Every face must turn its front outward: its normal agrees with its vertices'."""
    for a, b, c in obj.f:
        pa, pb, pc = obj.v[a - 1], obj.v[b - 1], obj.v[c - 1]
        e1 = [pb[i] - pa[i] for i in range(3)]
        e2 = [pc[i] - pa[i] for i in range(3)]
        n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        vn = obj.vn[a - 1]
        if sum(n[i] * vn[i] for i in range(3)) < -1e-9:
            raise SystemExit("a face is wound inward")


def figure_meshes(name, look):
    k = look["scale"]
    parts = {}
    torso = Obj()  # origin at the hips
    prism(torso, TORSO, 0.0, 0.62 * k, 0.25 * k, 0.27 * k, sides=12, depth=0.62)
    parts["torso"] = (torso, "body")
    leg = Obj()  # origin at the hip, hanging down
    prism(leg, LEG, -0.72 * k, 0.0, 0.085 * k, 0.1 * k, sides=8)
    box(leg, SHOE, -0.1 * k, 0.1 * k, -0.8 * k, -0.7 * k, -0.16 * k, 0.1 * k)
    parts["leg"] = (leg, "body")
    arm = Obj()  # origin at the shoulder, hanging down
    prism(arm, SLEEVE, -0.5 * k, 0.0, 0.065 * k, 0.08 * k, sides=8)
    sphere(arm, -0.55 * k, 0.075 * k, rings=6, sides=8, region=HAND)
    parts["arm"] = (arm, "body")
    head = Obj()  # origin at the neck
    sphere(head, 0.3 * k, 0.3 * k, rings=10, sides=16, squash=0.95)
    parts["head"] = (head, "head")
    hat = Obj()  # origin at the neck, sitting on the head
    kind = look["hatkind"]
    whole = (0, 0, 1, 1)
    if kind == "cap":
        prism(hat, whole, 0.5 * k, 0.66 * k, 0.27 * k, 0.25 * k, sides=16)
    elif kind == "baseball":
        sphere(hat, 0.36 * k, 0.305 * k, rings=10, sides=16, squash=0.9, region=whole, top_only=True)
        box(hat, (0.45, 0.9, 0.55, 1), -0.2 * k, 0.2 * k, 0.36 * k, 0.39 * k, 0.15 * k, 0.48 * k)
    else:  # a band round the head, knotted at the back
        prism(hat, whole, 0.46 * k, 0.6 * k, 0.305 * k, 0.29 * k, sides=16, caps=False)
        box(hat, (0.45, 0.9, 0.55, 1), -0.05 * k, 0.05 * k, 0.38 * k, 0.5 * k, -0.38 * k, -0.28 * k)
    parts["hat"] = (hat, "hat")
    if name == "waiter":  # the tray he carries keeps its own colour (no texture)
        tray = Obj()
        prism(tray, (0, 0, 1, 1), -0.02 * k, 0.0, 0.2 * k, 0.2 * k, sides=14)
        prism(tray, (0, 0, 1, 1), 0.0, 0.14 * k, 0.045 * k, 0.05 * k, sides=8, cx=0.04 * k)
        parts["tray"] = (tray, None)
    return parts


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def body_texture(name, L):
    """256 x 256: the torso wrapped round (front in the middle) over the top half, then
    sleeve, hand, trouser leg and shoe."""
    t = [f'<rect width="256" height="128" fill="{L["top"]}"/>']
    if name == "hero":  # the apron with its heart
        t.append(f'<rect x="98" y="30" width="60" height="98" rx="8" fill="{L["top2"]}" stroke="{OUTLINE}" '
                 f'stroke-width="2"/><path d="M128 68 C120 58 108 64 128 82 C148 64 136 58 128 68 Z" fill="#ea5455"/>'
                 f'<path d="M100 30 L90 0 M156 30 L166 0" stroke="{L["top2"]}" stroke-width="6"/>')
    elif name == "waiter":  # the vest over the shirt, the bow tie
        t.append(f'<rect width="256" height="128" fill="{L["top2"]}"/>'
                 f'<path d="M104 0 L152 0 L128 64 Z" fill="{L["top"]}"/>'
                 f'<path d="M116 6 L128 14 L140 6 L140 22 L128 14 L116 22 Z" fill="#ea5455"/>'
                 f'<circle cx="128" cy="84" r="4" fill="#ffd166"/><circle cx="128" cy="104" r="4" fill="#ffd166"/>')
    else:  # stripes and the heart logo
        t.append("".join(f'<rect y="{y}" width="256" height="10" fill="{L["top2"]}"/>' for y in (20, 56, 92)))
        t.append('<path d="M128 70 C118 56 100 66 128 92 C156 66 138 56 128 70 Z" fill="#ea5455"/>')
    t.append(f'<rect y="128" width="128" height="64" fill="{L["top"] if name != "waiter" else L["top"]}"/>'
             f'<rect x="128" y="128" width="64" height="64" fill="{SKIN}"/>'
             f'<rect x="192" y="128" width="64" height="64" fill="{L["top"]}"/>'
             f'<rect y="192" width="128" height="64" fill="{L["legs"]}"/>'
             f'<rect x="128" y="192" width="128" height="64" fill="{L["shoes"]}"/>'
             f'<rect x="128" y="236" width="128" height="20" fill="{OUTLINE}" opacity="0.35"/>')
    return svg(256, 256, "".join(t))


def head_texture(name, L):
    """256 x 128 round the head, the face in the middle: hair over the top and the back."""
    hair = L["hair"]
    t = [f'<rect width="256" height="128" fill="{SKIN}"/>',
         f'<rect width="256" height="40" fill="{hair}"/>',
         f'<path d="M0 40 L0 100 Q32 110 64 96 L64 40 Z M192 40 L192 96 Q224 110 256 100 L256 40 Z" fill="{hair}"/>',
         f'<path d="M64 40 Q96 58 112 44 Q128 60 144 44 Q160 58 192 40 Z" fill="{hair}"/>',
         # eyes with their shine, the smile and the blush
         f'<ellipse cx="114" cy="62" rx="6" ry="7" fill="#3d405b"/><ellipse cx="142" cy="62" rx="6" ry="7" '
         f'fill="#3d405b"/><circle cx="116" cy="59" r="2" fill="#ffffff"/><circle cx="144" cy="59" r="2" '
         f'fill="#ffffff"/>',
         f'<path d="M118 80 Q128 90 138 80" fill="none" stroke="#c9184a" stroke-width="4" stroke-linecap="round"/>',
         f'<ellipse cx="104" cy="76" rx="7" ry="4" fill="{BLUSH}"/><ellipse cx="152" cy="76" rx="7" ry="4" '
         f'fill="{BLUSH}"/>']
    if name == "brother":
        t.append("".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#c0713d"/>'
                         for x, y in ((100, 70), (106, 73), (150, 70), (156, 73), (103, 67), (153, 67))))
    if name == "hero":  # a ponytail at the back
        t.append(f'<ellipse cx="0" cy="70" rx="18" ry="40" fill="{hair}"/><ellipse cx="256" cy="70" rx="18" '
                 f'ry="40" fill="{hair}"/>')
    return svg(256, 128, "".join(t))


def hat_texture(name, L):
    t = [f'<rect width="128" height="128" fill="{L["hat"]}"/>']
    if name == "waiter":
        t.append(f'<rect y="70" width="128" height="18" fill="{L["hat2"]}"/>')
    elif name == "hero":
        t.append("".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{L["hat2"]}"/>'
                         for x in range(8, 128, 24) for y in (30, 80)))
    else:
        t.append('<path d="M64 40 C56 28 40 36 64 58 C88 36 72 28 64 40 Z" fill="#ffffff"/>')
    t.append(f'<rect x="57" y="115" width="14" height="13" fill="{L["hat"]}"/>')
    return svg(128, 128, "".join(t))


# ---------------------------------------------------------------- viewer scene

ANIM = "anim/extras"
HIP, SHOULDER, NECK = 0.8, 0.56, 0.62  # hips above the feet; shoulders and neck above the hips


def write_json(rel, comment, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f"// {comment} (tools/extras/make_figures.py)\n" + json.dumps(data, ensure_ascii=False, indent=1)
                + "\n")


def curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop, "keys": [[t, v] for t, v in keys]}


def write_animation():
    legs, arms, torso, head = "Turn/Body/Leg", "Turn/Body/Torso/Arm", "Turn/Body/Torso", "Turn/Body/Torso/Head"
    clips = {
        "figure_idle": ("breathes and looks about", 2.0, [
            curve(torso, "localScale.y", [(0, 1), (1, 1.025), (2, 1)]),
            curve(head, "localEulerAngles.z", [(0, 0), (0.5, 4), (1.5, -4), (2, 0)]),
            curve(arms + "L", "localEulerAngles.z", [(0, -8), (1, -11), (2, -8)]),
            curve(arms + "R", "localEulerAngles.z", [(0, 8), (1, 11), (2, 8)])]),
        "figure_walk": ("walks on the spot", 0.6, [
            curve(legs + "L", "localEulerAngles.x", [(0, 0), (0.15, 28), (0.45, -28), (0.6, 0)]),
            curve(legs + "R", "localEulerAngles.x", [(0, 0), (0.15, -28), (0.45, 28), (0.6, 0)]),
            curve(arms + "L", "localEulerAngles.x", [(0, 0), (0.15, -24), (0.45, 24), (0.6, 0)]),
            curve(arms + "R", "localEulerAngles.x", [(0, 0), (0.15, 24), (0.45, -24), (0.6, 0)]),
            curve("Turn/Body", "localPosition.y", [(0, 0), (0.15, 0.04), (0.3, 0), (0.45, 0.04), (0.6, 0)])]),
        "figure_wave": ("waves hello", 1.0, [
            curve(arms + "R", "localEulerAngles.z", [(0, 140), (0.25, 165), (0.5, 140), (0.75, 165), (1, 140)]),
            curve(head, "localEulerAngles.z", [(0, 0), (0.5, -6), (1, 0)])]),
        "figure_bow": ("bows to the guests", 1.6, [
            curve(torso, "localEulerAngles.x", [(0, 0), (0.5, -32), (1.1, -32), (1.6, 0)]),
            curve(arms + "L", "localEulerAngles.z", [(0, -8), (0.5, -3), (1.6, -8)]),
            curve(arms + "R", "localEulerAngles.z", [(0, 8), (0.5, 3), (1.6, 8)])]),
    }
    for name, (what, length, curves) in clips.items():
        write_json(f"{ANIM}/{name}.json", f"A 3D figure of the viewer {what}",
                   {"length": length, "loop": True, "curves": curves})
    nxt = [{"parameter": "Next", "mode": "If"}]
    write_json(f"{ANIM}/figure_controller.json",
               "The viewer's figures: Speed above 1 walks; Next steps through the moves",
               {"parameters": [{"name": "DirectionX", "type": "Float", "defaultFloat": 0},
                               {"name": "DirectionY", "type": "Float", "defaultFloat": -1},
                               {"name": "Speed", "type": "Float", "defaultFloat": 0},
                               {"name": "Next", "type": "Trigger"}],
                "layers": [{"name": "Base", "defaultState": "Idle",
                            "states": [{"name": n.capitalize(), "clip": f"{ANIM}/figure_{n}"}
                                       for n in ("idle", "walk", "wave", "bow")],
                            "transitions": [
                                {"from": "Idle", "to": "Wave", "conditions": nxt},
                                {"from": "Walk", "to": "Wave", "conditions": nxt},
                                {"from": "Wave", "to": "Bow", "conditions": nxt},
                                {"from": "Bow", "to": "Idle", "conditions": nxt},
                                {"from": "Idle", "to": "Walk", "conditions": [
                                    {"parameter": "Speed", "mode": "Greater", "threshold": 1}]},
                                {"from": "Walk", "to": "Idle", "conditions": [
                                    {"parameter": "Speed", "mode": "Less", "threshold": 1}]}]}]})


def node(name, position=(0, 0, 0), components=(), children=(), rotation=None):
    o = {"name": name, "position": [round(c, 4) for c in position]}
    if rotation:
        o["rotation"] = rotation
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def mesh(name, model):
    return node(name, components=[{"type": "MeshRenderer", "mesh": f"models/{model}"}])


def holder(texture):
    return {"type": "PropertyBlockHolder", "MainTex": f"textures/{texture}"}


def figure_object(name, look, title):
    k = look["scale"]
    hand = []
    if name == "waiter":
        hand = [node("Tray", (0.02 * k, -0.62 * k, -0.14 * k), components=[
            {"type": "PropertyBlockHolderOff"}, {"type": "MeshRenderer", "mesh": "models/waiter_tray"}])]
    arm = lambda side, x, tilt, extra=(): node("Arm" + side, (x * k, SHOULDER * k, 0), rotation=[0, 0, tilt],
                                               components=[{"type": "MeshRenderer", "mesh": f"models/{name}_arm"}],
                                               children=extra)
    head = node("Head", (0, NECK * k, 0), components=[holder(f"{name}_head")],
                children=[mesh("HeadMesh", f"{name}_head"),
                          node("Hat", components=[holder(f"{name}_hat")], children=[mesh("HatMesh", f"{name}_hat")])])
    torso = node("Torso", (0, HIP * k, 0), components=[{"type": "MeshRenderer", "mesh": f"models/{name}_torso"}],
                 children=[arm("L", -0.33, -8), arm("R", 0.33, 8, hand), head])
    body = node("Body", components=[holder(f"{name}_body")],
                children=[node("LegL", (-0.12 * k, HIP * k, 0),
                               components=[{"type": "MeshRenderer", "mesh": f"models/{name}_leg"}]),
                          node("LegR", (0.12 * k, HIP * k, 0),
                               components=[{"type": "MeshRenderer", "mesh": f"models/{name}_leg"}]),
                          torso])
    return node(title, components=[{"type": "Animator", "runtimeAnimatorController": f"{ANIM}/figure_controller"},
                                   {"type": "MeshView", "cameraDistance": 7}],
                children=[node("Turn", components=[{"type": "FigureTurn"}], children=[body])])


def ui_text(name, key, size, color, r, align="MiddleCenter", bold=False, fit=True):
    t = {"type": "Text", "text": key, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    if fit:
        t.update(resizeTextForBestFit=True, resizeTextMinSize=12, resizeTextMaxSize=size)
    return {"name": name, "rect": r, "components": [t]}


def write_scene():
    brown, ink = "#8d3b3f", "#5a3d2b"
    top = lambda y, h, x=0, w=-60: {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                    "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    dd = "Canvas/Side/Figure"
    dropdown = {"name": "Figure", "rect": top(-110, 60),
                "components": [{"type": "Image", "sprite": "sprites/ui/button", "imageType": "Sliced"},
                               {"type": "Dropdown", "template": f"{dd}/Template", "captionText": f"{dd}/Label",
                                "itemText": f"{dd}/Template/Item/Label", "targetGraphic": dd}],
                "children": [
                    ui_text("Label", "", 28, "#ffffff", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "anchoredPosition": [0, 3], "sizeDelta": [-30, -10]},
                            bold=True),
                    {"name": "Template", "active": False,
                     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 150]},
                     "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced",
                                     "color": "#fffaf2ff"}],
                     "children": [{"name": "Item", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                            "pivot": [0.5, 1], "sizeDelta": [0, 50]},
                                   "components": [{"type": "Image", "sprite": "sprites/ui/dimmer",
                                                   "color": "#ffffff00"}, {"type": "Toggle"}],
                                   "children": [ui_text("Label", "", 26, ink,
                                                        {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "sizeDelta": [-30, 0]})]}]}]}
    side = {"name": "Side", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                     "anchoredPosition": [-30, 0], "sizeDelta": [420, -60]},
            "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced",
                            "color": "#fffaf2ff"}],
            "children": [
                ui_text("Title", "extras_figures", 40, brown, top(-24, 60), bold=True),
                ui_text("Keys", "viewer_keys", 22, ink, top(-190, 90), align="MiddleCenter"),
                ui_text("TexturesTitle", "viewer_textures", 28, brown, top(-300, 44), bold=True),
                ui_text("UsingTextures", "", 24, ink, top(-350, 160), align="UpperCenter", fit=False),
                {"name": "BackButton", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                "anchoredPosition": [0, 26], "sizeDelta": [200, 70]},
                 "components": [{"type": "Image", "sprite": "sprites/ui/button", "imageType": "Sliced"},
                                {"type": "Button", "targetGraphic": "Canvas/Side/BackButton"},
                                {"type": "SceneButton", "SceneName": "MainMenuScene"}],
                 "children": [ui_text("Label", "Back", 30, "#ffffff", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                       "anchoredPosition": [0, 4],
                                                                       "sizeDelta": [-24, -14]}, bold=True)]},
                dropdown]}
    heroes = node("Heroes", (-1.9, -2.9, 0), children=[
        dict(figure_object(n, LOOKS[n], t), scale=[2.2, 2.2, 2.2]) for n, t in
        (("hero", "Hero"), ("waiter", "Waiter"), ("brother", "Brother"))])
    scene = {"objects": [
        node("Main Camera", (0, 0, -10), components=[{"type": "Camera", "orthographicSize": 3.6,
                                                      "backgroundColor": "#ffe8d6"}]),
        dict(node("Floor", (-1.9, -2.95, 5), components=[{"type": "SpriteRenderer",
                                                     "sprite": "sprites/setting0/people/shadow",
                                                     "sortingLayerName": "Background"}]), scale=[3.5, 2.5, 1]),
        heroes,
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "referenceResolution": [1280, 720],
                                                       "matchWidthOrHeight": 0.5},
                                                      {"type": "Helper3D", "Dropdown": dd,
                                                       "UsingTextures": "Canvas/Side/UsingTextures"}],
         "children": [side]}]}
    scene["objects"][0]["tag"] = "MainCamera"
    write_json("scenes/ModelViewer.json", "The viewer of the 3D figures: turn them with the arrow keys", scene)


def main():
    os.makedirs(MODELS, exist_ok=True)
    os.makedirs(TEXTURES, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, look in LOOKS.items():
            for part, (obj, texture) in figure_meshes(name, look).items():
                check_winding(obj)
                obj.write(f"{name}_{part}", texture and f"{name}_{texture}", (0.93, 0.86, 0.55))
            for texture, text in (("body", body_texture(name, look)), ("head", head_texture(name, look)),
                                  ("hat", hat_texture(name, look))):
                src = os.path.join(tmp, f"{name}_{texture}.svg")
                open(src, "w").write(text)
                subprocess.run(["rsvg-convert", "-o", os.path.join(TEXTURES, f"{name}_{texture}.png"), src],
                               check=True)
            print(name)
    write_animation()
    write_scene()


if __name__ == "__main__":
    main()
