#!/usr/bin/env python3
"""Makes the mountain lodge's guests and the staff's green alpine hats.

The figures use the café's rig and clips (tools/people/setting0_people.py) through the shared
writer (tools/settings/people.py): this script gives it the lodge's looks, adds what the
mountains wear (braids, a bobble hat with ski goggles, a felt hat with a feather, earmuffs, a
scarf, rucksack straps) and the green felt hat with its feather for the staff.

    tools/setting3/people.py          # rewrites every generated file
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.people import OUTLINE, SKIN, Wardrobe, make, s  # noqa: E402

GUESTS = {
    "heidi": dict(kind="guest", who="girl in a dirndl with braids", top="#c8283c", top2="#fff8ec", legs=SKIN,
                  shoes="#45302a", hair="#e9b84a", hairstyle="parted", dress=True, braids=True, apron2="#3f7d4a",
                  scale=0.9),
    "sepp": dict(kind="guest", who="old herdsman with a pipe", top="#7b5a3c", top2="#3f7d4a", legs="#5c4033",
                 shoes="#45302a", hair="#e0e0e0", hairstyle="bald", moustache=True, beard=True, felthat="#6d4c41",
                 band="#c8283c", pipe=True, stoop=3, scale=0.96),
    "racer": dict(kind="guest", who="ski racer in goggles", top="#2f80ed", top2="#f2c94c", legs="#1d3557",
                  shoes="#f3f7fb", hair="#6d3b2a", hairstyle="messy", bobble="#f2c94c", bobble2="#c8283c",
                  goggles=True, stripes=True),
    "hiker": dict(kind="guest", who="hiker with earmuffs and a scarf", top="#6a994e", top2="#f4a261",
                  legs="#577590", shoes="#8a4f2a", hair="#3d2c2a", hairstyle="ponytail", earmuffs="#ff7aa2",
                  scarf="#f4a261", straps=True),
    "snowboarder": dict(kind="guest", who="snowboarder in a beanie", top="#9b5de5", top2="#00bbf9",
                        legs="#3d405b", shoes="#2b2d42", hair="#2b2d42", hairstyle="spiky", beanie="#00bbf9",
                        hoodie=True),
}
# Each of the staff's green hats has its own band and feather.
HAT_OF = {"hero": ("#4f8a3c", "#c8283c"), "waiter": ("#2f6b4f", "#f2b134"), "brother": ("#6aa84f", "#7b4a2c")}


# ---------------------------------------------------------------- what the mountains wear

def alpine_hat(crown, band, back=False, feather=True):
    """A felt alpine hat sitting on the head picture (80 x 96, the crown of the head at y 28)."""
    brim = (f'<path d="M6 34 Q40 24 74 34 Q76 40 68 40 Q40 34 12 40 Q4 40 6 34 Z" {s(crown)}/>')
    top = (f'<path d="M20 34 Q18 14 30 10 Q40 16 50 10 Q62 14 60 34 Z" {s(crown)}/>'
           f'<path d="M30 12 Q40 20 50 12" fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    bandline = f'<path d="M21 30 Q40 35 59 30" fill="none" stroke="{band}" stroke-width="5"/>'
    plume = (f'<path d="M56 30 Q70 10 66 -2 Q58 12 54 28 Z" {s("#f3f7fb")}/>'
             f'<path d="M56 28 Q64 14 65 2" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>') if feather else ""
    return top + bandline + plume + brim if back else brim + top + bandline + plume


def head_extras(look, L, back):
    parts = []
    if L.get("braids"):
        parts.append("".join(f'<path d="M{x} 52 Q{x + dx} 70 {x + dx / 2} 86" fill="none" stroke="{OUTLINE}" '
                             f'stroke-width="9" stroke-linecap="round"/><path d="M{x} 52 Q{x + dx} 70 {x + dx / 2} 86" '
                             f'fill="none" stroke="{L["hair"]}" stroke-width="5" stroke-linecap="round"/>'
                             f'<circle cx="{x + dx / 2}" cy="88" r="4" {s("#c8283c")}/>'
                             for x, dx in ((16, -6), (64, 6))))
    if L.get("beard") and not back:
        parts.append(f'<path d="M20 60 Q22 86 40 88 Q58 86 60 60 Q54 72 40 72 Q26 72 20 60 Z" {s(L["hair"])}/>')
    if L.get("pipe") and not back:
        parts.append(f'<path d="M46 66 L60 72" stroke="{OUTLINE}" stroke-width="3"/>'
                     f'<rect x="58" y="64" width="9" height="11" rx="3" {s("#7b4a2c")}/>')
    if L.get("goggles"):
        parts.append(f'<path d="M14 44 Q40 38 66 44" fill="none" stroke="{OUTLINE}" stroke-width="7"/>'
                     f'<path d="M14 44 Q40 38 66 44" fill="none" stroke="#c8283c" stroke-width="4"/>'
                     + ("" if back else f'<rect x="22" y="36" width="36" height="14" rx="7" {s("#f2994a")}/>'
                        f'<path d="M28 40 h10" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'))
    if L.get("bobble"):
        parts.append(f'<path d="M16 40 Q16 10 40 10 Q64 10 64 40 Z" {s(L["bobble"])}/>'
                     f'<rect x="14" y="34" width="52" height="10" rx="4" {s(L["bobble2"])}/>'
                     + "".join(f'<path d="M{x} 14 V36" stroke="{L["bobble2"]}" stroke-width="3"/>' for x in (30, 40, 50))
                     + f'<circle cx="40" cy="8" r="7" {s(L["bobble2"])}/>')
    if L.get("beanie"):
        parts.append(f'<path d="M15 44 Q14 12 40 12 Q66 12 65 44 Z" {s(L["beanie"])}/>'
                     f'<rect x="13" y="38" width="54" height="10" rx="4" {s(L["beanie"])}/>'
                     f'<path d="M18 42 H62" stroke="#ffffff" stroke-width="2" opacity="0.6"/>')
    if L.get("earmuffs"):
        c = L["earmuffs"]
        parts.append(f'<path d="M14 54 C12 18 68 18 66 54" fill="none" stroke="{OUTLINE}" stroke-width="6"/>'
                     f'<circle cx="14" cy="56" r="9" {s(c)}/><circle cx="66" cy="56" r="9" {s(c)}/>')
    if look in ("heidi", "hiker") and not back:  # lashes
        parts.append('<path d="M27.8 52.8 L24.6 50.8 M52.2 52.8 L55.4 50.8" stroke="#4a4e69" stroke-width="2" '
                     'stroke-linecap="round"/>')
    if L.get("felthat"):
        parts.append(alpine_hat(L["felthat"], L["band"], back, feather=False))
    return "".join(parts)


def body_extras(look, L):
    out = ""
    if L.get("apron2"):
        out += (f'<path d="M18 30 H38 L40 68 H16 Z" {s(L["apron2"])}/>'
                f'<path d="M16 30 H40" stroke="{L["top2"]}" stroke-width="4"/>')
    if L.get("scarf"):
        out += (f'<path d="M12 6 Q28 16 44 6 L42 14 Q28 22 14 14 Z" {s(L["scarf"])}/>'
                f'<path d="M34 14 L38 34 L30 34 L28 16 Z" {s(L["scarf"])}/>')
    if L.get("straps"):
        out += f'<path d="M18 8 L20 50 M38 8 L36 50" stroke="#5c4033" stroke-width="5" stroke-linecap="round"/>'
    return out


WARDROBE = Wardrobe(
    folder="setting3", guests=GUESTS, hat_of=HAT_OF, hat="green_hat", draw_hat=alpine_hat, head=head_extras,
    body=body_extras, hat_worn="the lodge's green alpine hat", hat_where="at the mountain lodge",
    hat_own="the green hat for the lodge's own levels", guests_are="The mountain lodge's guests",
    guest_comment="A guest at the mountain lodge, the template every walking guest is copied from; the look "
    "(which figure shows) comes from the queue.",
    seat_comment="A seat of a lodge place: the seated guest in every look, with the menu, the spoon, "
    "and the cross face's mark. The place's seating drives it.",
    staff_at=" at the mountain lodge: the café's figure, wearing the green alpine hat in the levels of the "
    "lodge's setting.")

if __name__ == "__main__":
    make(WARDROBE)
