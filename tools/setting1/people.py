#!/usr/bin/env python3
"""Makes the saloon's riders and the staff's cowboy hats.

The figures use the café's rig and clips (tools/people/setting0_people.py): this script gives
that generator the saloon's looks and folders, adds what the west wears (wide-brimmed hats,
a bandana, a beard, a marshal's star), and writes the setting's guest template, seat, looks
and staff prefabs. The staff keep their café pictures and clips; only their hats are new.

    tools/setting1/people.py          # rewrites every generated file
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.people import OUTLINE, SKIN, Wardrobe, make, s  # noqa: E402

GUESTS = {
    "rosa": dict(kind="guest", who="ranch girl in a cowgirl hat", top="#e76f51", top2="#fefae0", legs="#457b9d",
                 shoes="#8a4f2a", hair="#6d3b2a", hairstyle="ponytail", cowhat="#f4a261", band="#e63946",
                 bandana="#2a9d8f"),
    "hank": dict(kind="guest", who="old gold prospector", top="#8d6e63", top2="#f4e1c1", legs="#5c677d",
                 shoes="#5b3a30", hair="#e0e0e0", hairstyle="bald", moustache=True, beard=True,
                 cowhat="#a1887f", band="#5b3a30", floppy=True, stoop=3, scale=0.95),
    "dusty": dict(kind="guest", who="young cowboy with a bandana", top="#4f86c6", top2="#c98b52",
                  legs="#3d405b", shoes="#6d3b22", hair="#e9c46a", hairstyle="messy", vest=True,
                  cowhat="#8a4f2a", band="#f6c453", bandana="#d62828"),
    "belle": dict(kind="guest", who="lady in a bonnet", top="#9d4edd", top2="#fdf0d5", legs=SKIN,
                  shoes="#5b3a30", hair="#3d2c2a", hairstyle="bun", dress=True, bonnet="#f8edeb", scale=0.96),
    "marshal": dict(kind="guest", who="town marshal with a star", top="#f1faee", top2="#3d405b",
                    legs="#6d4c41", shoes="#2b2d42", hair="#3d2c2a", hairstyle="parted", moustache=True,
                    vest=True, star=True, cowhat="#2b2d42", band="#b08968"),
}
HAT_OF = {"hero": ("#c47a3a", "#e63946"), "waiter": ("#3d2c2a", "#f6c453"), "brother": ("#e9c46a", "#8a4f2a")}


# ---------------------------------------------------------------- what the west wears

def cowboy_hat(crown, band, floppy=False, back=False):
    """A wide-brimmed hat sitting on the head picture (80 x 96, the crown of the head at y 28)."""
    brim = (f'<path d="M4 36 Q40 22 76 36 Q40 46 4 36 Z" {s(crown)}/>' if floppy else
            f'<path d="M2 30 Q8 38 40 38 Q72 38 78 30 Q70 40 40 42 Q10 40 2 30 Z" {s(crown)}/>'
            f'<path d="M6 32 Q40 44 74 32" fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    top = (f'<path d="M20 34 Q18 10 30 8 Q40 14 50 8 Q62 10 60 34 Z" {s(crown)}/>' if not floppy else
           f'<path d="M20 36 Q20 12 40 12 Q60 12 60 36 Z" {s(crown)}/>')
    bandline = f'<path d="M21 30 Q40 35 59 30" fill="none" stroke="{band}" stroke-width="5"/>'
    return top + bandline + brim if back else brim + top + bandline


def head_extras(look, L, back):
    parts = []
    if L.get("beard") and not back:
        parts.append(f'<path d="M20 60 Q22 86 40 88 Q58 86 60 60 Q54 72 40 72 Q26 72 20 60 Z" {s(L["hair"])}/>')
    if L.get("bonnet"):
        c = L["bonnet"]
        parts.append(f'<path d="M12 60 Q8 22 40 20 Q72 22 68 60 Q64 36 40 34 Q16 36 12 60 Z" {s(c)}/>'
                     f'<path d="M14 56 Q40 26 66 56" fill="none" stroke="#ff7aa2" stroke-width="3"/>')
        if not back:
            parts.append(f'<path d="M16 62 Q30 80 40 84 M64 62 Q50 80 40 84" fill="none" stroke="#ff7aa2" '
                         f'stroke-width="3" stroke-linecap="round"/>')
    if look in ("rosa", "belle") and not back:  # lashes
        parts.append('<path d="M27.8 52.8 L24.6 50.8 M52.2 52.8 L55.4 50.8" stroke="#4a4e69" stroke-width="2" '
                     'stroke-linecap="round"/>')
    if L.get("cowhat"):
        parts.append(cowboy_hat(L["cowhat"], L["band"], L.get("floppy", False), back))
    return "".join(parts)


def body_extras(look, L):
    out = ""
    if L.get("bandana"):
        out += (f'<path d="M15 8 Q28 16 41 8 L36 4 Q28 9 20 4 Z" {s(L["bandana"])}/>'
                f'<path d="M24 12 L28 24 L32 12 Z" {s(L["bandana"])}/>')
    if L.get("star"):
        out += (f'<path d="M38 22 l2.6 5.4 5.9 .8 -4.3 4.1 1 5.9 -5.2 -2.8 -5.2 2.8 1 -5.9 -4.3 -4.1 5.9 -.8 z" '
                f'{s("#f6c453")}/>')
    return out


WARDROBE = Wardrobe(
    folder="setting1", guests=GUESTS, hat_of=HAT_OF, hat="cowboy_hat", draw_hat=cowboy_hat, head=head_extras,
    body=body_extras, hat_worn="the saloon's cowboy hat", hat_where="in the saloon",
    hat_own="the cowboy hat for the saloon's own levels", guests_are="The saloon's riders",
    guest_comment="A rider at the saloon, the template every walking guest is copied from; the look "
    "(which figure shows) comes from the queue.",
    seat_comment="A seat of a saloon place: the seated rider in every look, with the menu, the spoon, "
    "and the cross face's mark. The place's seating drives it.",
    staff_at=" at the saloon: the café's figure, wearing the cowboy hat in the levels of the saloon's setting.")

if __name__ == "__main__":
    make(WARDROBE)
