"""Who comes to the Feska tea house and what they wear, and the staff's fez.

Drawn on the café rig's head picture (80 x 96, the neck joint at 40, 76, the crown of the head
at y 28) and body picture; `s` is the rig's outlined fill."""
from palette import BRASS, BRASS_LIGHT, CREAM, INDIGO, PLUM, ROSE, SAFFRON, TILE, TURQUOISE

SKIN_DARK = "#d9a27a"
GUESTS = {
    "merchant": dict(kind="guest", who="carpet merchant in a waistcoat", top="#6d2e46", top2=CREAM,
                     legs="#3d405b", shoes="#7f5539", hair="#2b2d42", hairstyle="bald", moustache=True, vest=True,
                     kufi=BRASS_LIGHT),
    "auntie": dict(kind="guest", who="auntie in a flowered headscarf", top=TILE, top2=CREAM, legs="#e9a178",
                   shoes="#6d2e46", hair="#5e3a1f", hairstyle="bun", dress=True, scarf=ROSE, scarf_dots=CREAM,
                   stoop=2, scale=0.95),
    "backpacker": dict(kind="guest", who="backpacker with a camera", top=SAFFRON, top2="#ffffff", legs="#577590",
                       shoes="#3d4a5c", hair="#f4d35e", hairstyle="messy", shorts=True, backpack="#2a9d8f",
                       camera=True, freckles=True),
    "ayla": dict(kind="guest", who="student with a bead necklace", top=TURQUOISE, top2=CREAM, legs=INDIGO,
                 shoes=ROSE, hair="#3d2c2a", hairstyle="ponytail", beads=BRASS),
}
# The fez of each member of staff: felt and tassel.
HAT_OF = {"hero": ("#d62828", "#2b2d42"), "waiter": ("#9d0208", BRASS), "brother": ("#e85d04", INDIGO)}


def fez(felt, tassel, s, back=False):
    """The fez on the crown of the head; the tassel hangs on the wearer's left, behind the
    felt when seen from the back."""
    felt_path = (f'<path d="M23 37 L27 10 H53 L57 37 Q40 42 23 37 Z" {s(felt)}/>'
                 f'<ellipse cx="40" cy="10" rx="13" ry="3" {s(felt)}/>'
                 f'<path d="M24 31 Q40 35 56 31" fill="none" stroke="{BRASS}" stroke-width="3"/>')
    tassel_path = (f'<path d="M40 10 Q54 8 60 16 L61 28" fill="none" stroke="{tassel}" stroke-width="2.5"/>'
                   f'<path d="M58 26 H64 L66 36 H56 Z" {s(tassel)}/>')
    return tassel_path + felt_path if not back else felt_path + tassel_path


def head_extras(L, s, back=False):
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


def body_extras(L, s, back=False):
    """On the body picture (the rig's torso, the neck at the top)."""
    out = ""
    if L.get("backpack"):
        if back:
            out += (f'<rect x="12" y="10" width="32" height="40" rx="7" {s(L["backpack"])}/>'
                    f'<rect x="17" y="30" width="22" height="12" rx="3" {s(CREAM)}/>')
        else:
            out += (f'<path d="M16 6 V44 M40 6 V44" stroke="{L["backpack"]}" stroke-width="5"/>')
    if L.get("camera") and not back:
        out += (f'<path d="M18 6 L28 26 L38 6" fill="none" stroke="{INDIGO}" stroke-width="2"/>'
                f'<rect x="20" y="24" width="16" height="11" rx="2" {s("#3d4a5c")}/>'
                f'<circle cx="28" cy="29.5" r="3.5" {s("#bde0fe")}/>')
    if L.get("beads") and not back:
        out += "".join(f'<circle cx="{17 + i * 3.7}" cy="{6 + 6 - abs(i - 3) * 1.8}" r="2.6" '
                       f'{s(L["beads"] if i % 2 else ROSE)}/>' for i in range(7))
    return out
