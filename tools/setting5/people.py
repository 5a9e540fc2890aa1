#!/usr/bin/env python3
"""Makes the glasshouse tea room's guests and the staff's flowered straw hat.

The figures use the café's rig and clips (tools/people/setting0_people.py) through the shared
people writer (tools/settings/people.py): this script gives the garden's looks and what its
guests wear beyond the rig (a gardener's cap and a trowel in the apron pocket, a wide sun hat
with a ribbon, a painter's beret and a smock's paint spots, a pearl necklace), and the straw
hat with a band of flowers the staff wear in the tea room's own levels. Drawn on the rig's
head picture (80 x 96, the neck joint at 40, 76, the crown of the head at y 28) and body picture.

    tools/setting5/people.py          # rewrites every generated file
"""
import os
import sys

from art import BUTTER, CREAM, LEAF, LEAF_DARK, LILAC, MARIGOLD, ROSE, ROSE_LIGHT, WOOD_DARK

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.people import Wardrobe, make, s  # noqa: E402

STRAW = "#f2d27a"
GUESTS = {
    "gardener": dict(kind="guest", who="park gardener in a flat cap", top=LEAF_DARK, top2=CREAM, legs="#6b5b4b",
                     shoes="#4a3728", hair="#8d6e63", hairstyle="bald", moustache=True, apron=True,
                     cap="#7a6a53", trowel=True),
    "lady": dict(kind="guest", who="lady in a wide sun hat", top=ROSE_LIGHT, top2=CREAM, legs="#f1d3c0",
                 shoes=ROSE, hair="#c58b4f", hairstyle="parted", dress=True, sunhat=CREAM, ribbon=LILAC),
    "painter": dict(kind="guest", who="painter in a beret", top="#7fb7c9", top2=CREAM, legs="#3d4a5c",
                    shoes="#6d4c41", hair="#2b2d42", hairstyle="messy", beret="#b23a48", paint=True,
                    glasses=True),
    "nan": dict(kind="guest", who="grandmother with a pearl necklace", top=LILAC, top2=CREAM, legs="#d9c3e6",
                shoes="#6d597a", hair="#eeeeee", hairstyle="bun", dress=True, pearls=True, stoop=3,
                scale=0.93),
}
# The straw hat of each member of staff: the straw and the flowers on its band.
HAT_OF = {"hero": (STRAW, ROSE), "waiter": ("#e9c46a", LILAC), "brother": ("#f6dd8f", MARIGOLD)}


def flower_hat(straw, flower, back=False):
    """A straw boater on the crown of the head, a band of little flowers and leaves round it."""
    crown = (f'<path d="M22 36 V20 Q22 12 40 12 Q58 12 58 20 V36 Z" {s(straw)}/>'
             + "".join(f'<path d="M{x} 14 V34" stroke="#d4a94a" stroke-width="1.5"/>' for x in (30, 40, 50)))
    brim = f'<ellipse cx="40" cy="37" rx="32" ry="6" {s(straw)}/>'
    band = f'<rect x="22" y="27" width="36" height="6" fill="{LEAF}"/>'
    blooms = "".join(f'<circle cx="{x}" cy="{y}" r="4" {s(c)}/><circle cx="{x}" cy="{y}" r="1.6" fill="{BUTTER}"/>'
                     for x, y, c in ((26, 29, flower), (34, 31, CREAM), (46, 31, flower), (54, 29, CREAM)))
    leaves = (f'<ellipse cx="40" cy="30" rx="4" ry="2.4" fill="{LEAF_DARK}" transform="rotate(-20 40 30)"/>'
              f'<ellipse cx="60" cy="27" rx="4" ry="2.4" fill="{LEAF_DARK}" transform="rotate(30 60 27)"/>')
    if back:
        return brim + crown + band + leaves
    return brim + crown + band + leaves + blooms


def head_extras(look, L, back):
    parts = []
    if L.get("cap"):
        parts.append(f'<path d="M18 38 Q18 22 40 22 Q62 22 62 36 L74 40 Q60 44 40 40 Q26 40 18 38 Z" {s(L["cap"])}/>'
                     f'<path d="M24 30 Q40 26 58 30" fill="none" stroke="{WOOD_DARK}" stroke-width="2"/>')
    if L.get("sunhat"):
        parts.append(f'<ellipse cx="40" cy="34" rx="36" ry="8" {s(L["sunhat"])}/>'
                     f'<path d="M24 34 Q24 16 40 16 Q56 16 56 34 Z" {s(L["sunhat"])}/>'
                     f'<rect x="24" y="27" width="32" height="6" fill="{L["ribbon"]}"/>')
        if not back:
            parts.append(f'<circle cx="54" cy="29" r="4.5" {s(ROSE)}/>')
    if L.get("beret"):
        parts.append(f'<path d="M16 34 Q18 16 42 18 Q66 20 62 32 Q40 38 16 34 Z" {s(L["beret"])}/>'
                     f'<path d="M42 18 V12" stroke="{L["beret"]}" stroke-width="3" stroke-linecap="round"/>')
    return "".join(parts)


def body_extras(look, L):
    """On the front of the body picture (the rig's torso, the neck at the top middle)."""
    out = ""
    if L.get("trowel"):
        out += (f'<rect x="34" y="24" width="12" height="12" rx="2" {s("#8d6e63")}/>'
                f'<path d="M40 24 V12" stroke="{WOOD_DARK}" stroke-width="3"/>'
                f'<path d="M36 12 L40 2 L44 12 Z" {s("#b0bec5")}/>')
    if L.get("paint"):
        out += "".join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{c}"/>'
                       for x, y, c in ((16, 20, MARIGOLD), (24, 32, ROSE), (38, 16, LEAF), (30, 40, LILAC)))
    if L.get("pearls"):
        out += "".join(f'<circle cx="{17 + i * 3.7}" cy="{6 + 6 - abs(i - 3) * 1.8}" r="2.3" '
                       f'{s("#fdfcf7")}/>' for i in range(7))
    return out


WARDROBE = Wardrobe(
    folder="setting5", guests=GUESTS, hat_of=HAT_OF, hat="flower_hat", draw_hat=flower_hat, head=head_extras,
    body=body_extras, hat_worn="the glasshouse's flowered straw hat", hat_where="in the glasshouse tea room",
    hat_own="the flowered straw hat for the glasshouse's own levels", guests_are="The glasshouse tea room's guests",
    guest_comment="A guest at the glasshouse tea room, the template every walking guest is copied from; the look "
    "(which figure shows) comes from the queue.",
    seat_comment="A seat of a glasshouse place: the seated guest in every look, with the menu, the spoon, "
    "and the cross face's mark. The place's seating drives it.",
    staff_at=" at the glasshouse tea room: the café's figure, wearing the flowered straw hat in the levels of the "
    "park's setting.")

if __name__ == "__main__":
    make(WARDROBE)
