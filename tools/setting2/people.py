#!/usr/bin/env python3
"""Makes the beach shack's guests and the staff's straw hats.

The figures use the café's rig and clips (tools/people/setting0_people.py): this script gives
that generator the beach's looks and folders, adds what the beach wears (straw and sun hats,
sunglasses, a visor, a flower, a lei, a whistle), and writes the setting's guest template, seat, looks
and staff prefabs. The staff keep their café pictures and clips; only their hats are new.

    tools/setting2/people.py          # rewrites every generated file
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.people import OUTLINE, SKIN, Wardrobe, make, s  # noqa: E402

GUESTS = {
    "kai": dict(kind="guest", who="young surfer in board shorts", top="#2ec4b6", top2="#fefae0", legs="#ff8c61",
                shoes="#3d4a5c", hair="#f4d35e", hairstyle="messy", lei="#ff7aa2"),
    "nana": dict(kind="guest", who="grandmother in a sun hat", top="#ffafcc", top2="#fdf0d5", legs=SKIN,
                 shoes="#9c7a58", hair="#e0e0e0", hairstyle="bun", dress=True, sunhat="#f7e3b5", band="#ef6f6c",
                 stoop=3, scale=0.95),
    "lifeguard": dict(kind="guest", who="lifeguard with a whistle", top="#ef233c", top2="#ffffff", legs="#ffd166",
                      shoes="#3d4a5c", hair="#3d2c2a", hairstyle="parted", whistle=True, shades=True),
    "surfer": dict(kind="guest", who="surfer girl with a flower", top="#3fa7d6", top2="#fefae0", legs="#2a7fb0",
                   shoes="#ffd166", hair="#6d3b2a", hairstyle="ponytail", flower="#ff7aa2"),
    "tourist": dict(kind="guest", who="sunburnt tourist in sunglasses", top="#f9c74f", top2="#90be6d",
                    legs="#577590", shoes="#6d4c41", hair="#8d6e63", hairstyle="bald", moustache=True,
                    shades=True, visor="#4cc9f0", vest=True),
}
HAT_OF = {"hero": ("#f2cc8f", "#ef6f6c"), "waiter": ("#e9c46a", "#2ec4b6"), "brother": ("#f7e3b5", "#3fa7d6")}


# ---------------------------------------------------------------- what the beach wears

def straw_hat(crown, band, back=False, wide=False):
    """A straw hat sitting on the head picture (80 x 96, the crown of the head at y 28)."""
    w = 6 if wide else 0
    brim = (f'<path d="M{2 - w} 32 Q40 20 {78 + w} 32 Q40 46 {2 - w} 32 Z" {s(crown)}/>'
            + "".join(f'<path d="M{x} 30 l4 8" stroke="#c9a066" stroke-width="2"/>' for x in range(10, 72, 10)))
    top = (f'<path d="M22 33 Q20 12 40 12 Q60 12 58 33 Z" {s(crown)}/>'
           f'<path d="M26 22 H54 M24 28 H56" stroke="#c9a066" stroke-width="2"/>')
    bandline = f'<path d="M22 30 Q40 35 58 30" fill="none" stroke="{band}" stroke-width="5"/>'
    return top + bandline + brim if back else brim + top + bandline


def head_extras(look, L, back):
    parts = []
    if L.get("shades") and not back:
        parts.append(f'<rect x="22" y="46" width="15" height="10" rx="4" {s("#2b2d42")}/>'
                     f'<rect x="43" y="46" width="15" height="10" rx="4" {s("#2b2d42")}/>'
                     f'<path d="M37 50 H43" stroke="{OUTLINE}" stroke-width="2"/>')
    if L.get("flower"):
        parts.append("".join(f'<circle cx="{62 + dx}" cy="{36 + dy}" r="5" {s(L["flower"])}/>'
                             for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)))
                     + f'<circle cx="62" cy="36" r="3" fill="#ffd166"/>')
    if look == "surfer" and not back:  # lashes
        parts.append('<path d="M27.8 52.8 L24.6 50.8 M52.2 52.8 L55.4 50.8" stroke="#4a4e69" stroke-width="2" '
                     'stroke-linecap="round"/>')
    if L.get("visor"):
        parts.append(f'<path d="M16 36 Q40 28 64 36 L62 42 Q40 36 18 42 Z" {s(L["visor"])}/>'
                     + ("" if back else f'<path d="M40 40 Q58 40 70 46 Q54 48 40 44 Z" {s(L["visor"])}/>'))
    if L.get("sunhat"):
        parts.append(straw_hat(L["sunhat"], L["band"], back, wide=True))
    return "".join(parts)


def body_extras(look, L):
    out = ""
    if L.get("lei"):
        out += "".join(f'<circle cx="{16 + i * 4}" cy="{8 + abs(i - 3) * -1.2 + 4}" r="3.2" {s(L["lei"] if i % 2 else "#ffd166")}/>'
                       for i in range(7))
    if L.get("whistle"):
        out += (f'<path d="M20 6 L28 22 L36 6" fill="none" stroke="#ffffff" stroke-width="2"/>'
                f'<rect x="24" y="20" width="10" height="7" rx="3" {s("#ffd166")}/>')
    return out


WARDROBE = Wardrobe(
    folder="setting2", guests=GUESTS, hat_of=HAT_OF, hat="soloma_hat", draw_hat=straw_hat, head=head_extras,
    body=body_extras, hat_worn="the beach's straw hat", hat_where="at the beach shack",
    hat_own="the straw hat for the beach's own levels", guests_are="The beach shack's guests",
    guest_comment="A guest at the beach shack, the template every walking guest is copied from; the look "
    "(which figure shows) comes from the queue.",
    seat_comment="A seat of a beach place: the seated guest in every look, with the menu, the spoon, "
    "and the cross face's mark. The place's seating drives it.",
    staff_at=" at the beach shack: the café's figure, wearing the straw hat in the levels of the beach's setting.")

if __name__ == "__main__":
    make(WARDROBE)
