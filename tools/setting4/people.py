#!/usr/bin/env python3
"""Makes the Feska tea house's guests and the staff's fez.

The figures use the café's rig and clips (tools/people/setting0_people.py) through the shared
people writer (tools/settings/people.py): this script gives the bazaar's looks and what its
guests wear beyond the rig (a kufi cap, a flowered headscarf, a camera and a backpack's straps,
a bead necklace), and the fez the staff wear in the tea house's own levels. Drawn on the rig's
head picture (80 x 96, the neck joint at 40, 76, the crown of the head at y 28) and body picture.

    tools/setting4/people.py          # rewrites every generated file
"""
import os
import sys

from art import BRASS, BRASS_LIGHT, CREAM, INDIGO, PLUM, ROSE, SAFFRON, TILE, TURQUOISE

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.people import Wardrobe, make, s  # noqa: E402

SKIN_DARK = "#d9a27a"
GUESTS = {
    "merchant": dict(kind="guest", who="carpet merchant in a waistcoat", top="#6d2e46", top2=CREAM,
                     legs="#3d405b", shoes="#7f5539", hair="#2b2d42", hairstyle="bald", moustache=True, vest=True,
                     kufi=BRASS_LIGHT),
    "auntie": dict(kind="guest", who="auntie in a flowered headscarf", top=TILE, top2=CREAM, legs="#e9a178",
                   shoes="#6d2e46", hair="#5e3a1f", hairstyle="parted", dress=True, scarf=ROSE, scarf_dots=CREAM,
                   stoop=2, scale=0.95),
    "backpacker": dict(kind="guest", who="backpacker with a camera", top=SAFFRON, top2="#ffffff", legs="#577590",
                       shoes="#3d4a5c", hair="#f4d35e", hairstyle="messy", shorts=True, backpack="#2a9d8f",
                       camera=True, freckles=True),
    "ayla": dict(kind="guest", who="student with a bead necklace", top=TURQUOISE, top2=CREAM, legs=INDIGO,
                 shoes=ROSE, hair="#3d2c2a", hairstyle="ponytail", beads=BRASS),
}
# The fez of each member of staff: felt and tassel.
HAT_OF = {"hero": ("#d62828", "#2b2d42"), "waiter": ("#9d0208", BRASS), "brother": ("#e85d04", INDIGO)}


def fez(felt, tassel, back=False):
    """The fez on the crown of the head; the tassel hangs on the wearer's left, behind the
    felt when seen from the back."""
    felt_path = (f'<path d="M24 37 L30 8 H50 L56 37 Q40 42 24 37 Z" {s(felt)}/>'
                 f'<ellipse cx="40" cy="8" rx="10" ry="3" {s(felt)}/>'
                 f'<path d="M24 31 Q40 35 56 31" fill="none" stroke="{BRASS}" stroke-width="3"/>')
    tassel_path = (f'<path d="M40 8 Q54 6 59 16 L61 28" fill="none" stroke="{tassel}" stroke-width="2.5"/>'
                   f'<path d="M58 26 H64 L66 36 H56 Z" {s(tassel)}/>')
    return tassel_path + felt_path if not back else felt_path + tassel_path


def head_extras(look, L, back):
    parts = []
    if L.get("kufi"):
        parts.append(f'<path d="M20 40 Q20 24 40 24 Q60 24 60 40 Q40 34 20 40 Z" {s(L["kufi"])}/>'
                     + "".join(f'<path d="M{x} 32 l3 -4 l3 4" fill="none" stroke="{PLUM}" stroke-width="2"/>'
                               for x in (26, 37, 48)))
    if L.get("scarf"):
        c = L["scarf"]
        if back:
            parts.append(f'<circle cx="40" cy="50" r="27" {s(c)}/>'
                         f'<path d="M34 74 L30 90 L40 84 L50 90 L46 74 Z" {s(c)}/>')
        else:
            parts.append(f'<path d="M12 60 Q10 22 40 22 Q70 22 68 60 Q66 78 54 82 L56 62 Q58 34 40 34 '
                         f'Q22 34 24 62 L26 82 Q14 78 12 60 Z" {s(c)}/>')
        parts.append("".join(f'<circle cx="{x}" cy="{y}" r="2" fill="{L["scarf_dots"]}"/>'
                             for x, y in ((20, 40), (30, 28), (50, 28), (60, 40), (16, 56), (64, 56))))
    return "".join(parts)


def body_extras(look, L):
    """On the front of the body picture (the rig's torso, the neck at the top middle)."""
    out = ""
    if L.get("backpack"):
        out += f'<path d="M16 6 V44 M40 6 V44" stroke="{L["backpack"]}" stroke-width="5"/>'
    if L.get("camera"):
        out += (f'<path d="M18 6 L28 26 L38 6" fill="none" stroke="{INDIGO}" stroke-width="2"/>'
                f'<rect x="20" y="24" width="16" height="11" rx="2" {s("#3d4a5c")}/>'
                f'<circle cx="28" cy="29.5" r="3.5" {s("#bde0fe")}/>')
    if L.get("beads"):
        out += "".join(f'<circle cx="{17 + i * 3.7}" cy="{6 + 6 - abs(i - 3) * 1.8}" r="2.6" '
                       f'{s(L["beads"] if i % 2 else ROSE)}/>' for i in range(7))
    return out


WARDROBE = Wardrobe(
    folder="setting4", guests=GUESTS, hat_of=HAT_OF, hat="feska_hat", draw_hat=fez, head=head_extras,
    body=body_extras, hat_worn="the tea house's fez", hat_where="at the Feska tea house",
    hat_own="the fez for the tea house's own levels", guests_are="The Feska tea house's guests",
    guest_comment="A guest at the Feska tea house, the template every walking guest is copied from; the look "
    "(which figure shows) comes from the queue.",
    seat_comment="A seat of a tea house place: the seated guest in every look, with the menu, the spoon, "
    "and the cross face's mark. The place's seating drives it.",
    staff_at=" at the Feska tea house: the café's figure, wearing the fez in the levels of the bazaar's setting.")

if __name__ == "__main__":
    make(WARDROBE)
