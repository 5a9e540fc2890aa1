"""Writing a setting's files under assets/: pictures with their pivots, the outline style, and
the small JSON builders the prefabs and scenes use."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHADOW = '<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" opacity="0.12"/>'


def write(rel, text):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(rel, w, h, body, pivot=None):
    """A picture of w x h whole pixels; pivot (x, y from the bottom, 0..1) goes to its meta file."""
    write(f"{rel}.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                        f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
    if pivot is not None:
        write(f"{rel}.svg.meta", json.dumps({"pivot": [round(pivot[0], 4), round(pivot[1], 4)]}) + "\n")
    return rel


def outlined(outline):
    """The setting's stroke style: st(fill, width, extra) draws a shape filled and outlined in
    the setting's outline colour."""
    def st(fill, width=3, extra=""):
        return f'fill="{fill}" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round" {extra}'
    return st


def shadow(cx, cy, rx, ry=5):
    return SHADOW.format(cx=cx, cy=cy, rx=rx, ry=ry)


def dump(rel, comment, data):
    """A JSON asset with its comment lines on top."""
    lines = "".join(f"// {line}\n" for line in comment.split("\n"))
    write(f"{rel}.json", lines + json.dumps(data, indent=1) + "\n")


def renderer(sprite, layer="Objects", order=2, **extra):
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": layer, "sortingOrder": order}
    c.update(extra)
    return c


def characters(sprite, **extra):
    """A picture sorted with the people, by its height in the room."""
    return renderer(sprite, "Characters", 0, **extra)


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def click_fx(y):
    return {"prefab": "prefabs/setting0/objects/parts/click_fx", "position": [0, y, 0]}
