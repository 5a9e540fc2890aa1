"""The guests and the staff's hat of a setting, on the café's rig and clips
(tools/people/setting0_people.py).

A setting gives a Wardrobe: its guests' looks (the rig's look fields plus its own), the staff's
hat colours, how the hat is drawn, and what its guests wear beyond the café's rig; make()
writes the guests' pictures and clips under sprites/<folder>/people and anim/<folder>, the
looks set config/looks/<folder>_guests.json, the guest template, the guest seat and the three
staff prefabs wearing the hat."""
import json
import os
import sys
from dataclasses import dataclass
from typing import Callable

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "people"))
import setting0_people as rig  # noqa: E402

CAFE_SPRITES, CAFE_ANIM = rig.SPRITES, rig.ANIM
CAFE_LOOKS = dict(rig.LOOKS)
CAFE_HEAD_EXTRAS, CAFE_BODY = rig.head_extras, rig.body_svg
s, OUTLINE, SKIN = rig.s, rig.OUTLINE, rig.SKIN
STAFF = ("hero", "waiter", "brother")
# Where the hat's pivot (the middle of its brim) sits above the neck, in pixels: on the head
# pictures the brim is 40 px above the neck joint.
HAT_HEIGHT = 40


@dataclass
class Wardrobe:
    """folder: "setting3"; guests: look name -> rig look fields; hat_of: staff look -> (crown,
    band); hat: the hat state's name ("green_hat"); draw_hat(crown, band): the hat's picture on the
    head frame (80 x 96, the crown of the head at y 28). head(look, fields, back) -> extra SVG on
    the head after the café's; body(look, fields) -> extra SVG on the front of the body.

    The texts: hat_worn ("the saloon's cowboy hat"), hat_where ("in the saloon"), hat_own ("the
    cowboy hat for the saloon's own levels"), guests_are ("The saloon's riders"), guest_comment
    and seat_comment (the template's and the seat's), staff_at (" at the saloon: the café's
    figure, wearing ...")."""
    folder: str
    guests: dict
    hat_of: dict
    hat: str
    draw_hat: Callable
    head: Callable
    body: Callable
    hat_worn: str
    hat_where: str
    hat_own: str
    guests_are: str
    guest_comment: str
    seat_comment: str
    staff_at: str


def _dress(w):
    def head_extras(look, back=False):
        return CAFE_HEAD_EXTRAS(look, back) + w.head(look, rig.LOOKS[look], back)

    def body_svg(look, back=False):
        out = CAFE_BODY(look, back)
        return out if back else out + w.body(look, rig.LOOKS[look])
    rig.head_extras, rig.body_svg = head_extras, body_svg


def _quiet_pictures():
    """The café's pictures of the staff and the shared props, by path, without writing them again."""
    real_write = rig.write
    rig.write = lambda rel, text: None
    rig.SPRITES = CAFE_SPRITES
    saved = rig.LOOKS
    rig.LOOKS = CAFE_LOOKS
    try:
        return rig.make_pictures()
    finally:
        rig.write = real_write
        rig.LOOKS = saved


def _hat_controller(w, look):
    who = CAFE_LOOKS[look]["who"].capitalize()
    shown = rig.clip(f"hat_{look}_on", f"{who} wearing {w.hat_worn}.", 0.1, False, [rig.active(w.hat, True)])
    hidden = rig.clip(f"hat_{look}_off", f"{who} bareheaded.", 0.1, False, [rig.active(w.hat, False)])
    return rig.controller(f"hat_{look}", f"{who}'s hat {w.hat_where}, chosen per level on the hat layer: "
                          f"{w.hat_own}, bareheaded for every other setting's hat.",
                          [], [{"name": "Base", "states": [{"name": "Still"}]},
                               {"name": "Hats", "defaultState": "no_hat",
                                "states": [{"name": n, "clip": shown if n == w.hat else hidden}
                                           for n in rig.HAT_STATES]}])


def make(w):
    if w.hat not in rig.HAT_STATES:
        raise ValueError(f"{w.hat} is not one of the hat layer's states {rig.HAT_STATES}")
    _dress(w)
    sprites, anim = f"sprites/{w.folder}/people", f"anim/{w.folder}"

    def prefab(rel, comment, data):
        rig.write(f"prefabs/{w.folder}/{rel}.json", f"// {comment}\n" + json.dumps(data, indent=1) + "\n")
    cafe_pics, shared, _ = _quiet_pictures()
    # The guests: their own pictures and clips in the setting's folders.
    rig.SPRITES, rig.ANIM = sprites, anim
    rig.LOOKS = dict(w.guests)
    rig.GUESTS = list(w.guests)  # a look's clips show its own figure and hide the others
    rig.LOOKS.update({n: CAFE_LOOKS[n] for n in STAFF})
    names = list(w.guests)
    real_write = rig.write
    pics = {}
    for look in names:
        saved = rig.LOOKS
        rig.LOOKS = {look: rig.LOOKS[look]}
        own = f"{sprites}/{look}_"
        rig.write = lambda rel, text, own=own: real_write(rel, text) if rel.startswith(own) else None
        p, _, _ = rig.make_pictures()
        rig.write = real_write
        rig.LOOKS = saved
        pics[look] = p[look]
    sit = {"right": f"{CAFE_ANIM}/sit_face_right", "left": f"{CAFE_ANIM}/sit_face_left"}
    looks = [rig.guest_controller(look, sit) for look in names]
    rig.write(f"config/looks/{w.folder}_guests.json",
              f"// {w.guests_are}: " + ", ".join(f"{n} ({w.guests[n]['who']})" for n in names) + ".\n" +
              json.dumps({"type": "ClientAnimationSet", "CharacterAnimationControllers": looks}, indent=1) + "\n")
    Z = rig.Z
    shadow = rig.part("shadow", shared["shadow"], 0, 0, Z["shadow"])
    prefab("guest", w.guest_comment,
           rig.obj("Guest", [0, 0, 0], [rig.obj("image", [0, 0, 0], [shadow] + [
               rig.walker_look(look, pics, shared, look == names[0]) for look in names],
               [{"type": "Animator", "runtimeAnimatorController": looks[0]}])],
               [{"type": "Client", "RunSpeed": 2}]))
    prefab("guest_seat", w.seat_comment,
           rig.obj("Seat", [0, 0, 0], [rig.seated_look(look, pics, shared) for look in names],
                   [{"type": "Animator", "runtimeAnimatorController": looks[0]}]))

    # The staff: the café's figures and clips, with the setting's hats. The café's hats are
    # drawn on a 64 x 30 frame around the crown; these are cut from the head frame (y 6 to 46)
    # and pivoted on the crown of the head.
    hats = {look: rig.sprite(f"hats/{look}_{w.hat}", 80, 46, (40, 36), w.draw_hat(crown, band))
            for look, (crown, band) in w.hat_of.items()}
    for look in STAFF:
        L = CAFE_LOOKS[look]
        rig.LOOKS = CAFE_LOOKS
        rig.ANIM = CAFE_ANIM
        rig.write = lambda rel, text: None
        staff_anim = rig.staff_controller(look)
        rig.write = real_write
        rig.ANIM = anim
        sc = L.get("scale", 1)
        hat = rig.obj("Hat", [0, (rig.NECK_Y + HAT_HEIGHT) / 100, Z["hat"]],
                      [rig.part(w.hat, hats[look], 0, 0, 0, active=False)],
                      [{"type": "Animator", "runtimeAnimatorController": _hat_controller(w, look)},
                       {"type": "HatsSetter"}])
        body = rig.obj("rig", [0, 0, 0], [
            rig.obj("front", [0, 0, 0], rig.standing_rig(look, cafe_pics, shared, back=False)),
            rig.obj("back", [0, 0, 0], rig.standing_rig(look, cafe_pics, shared, back=True), active=False), hat],
            scale=[sc, sc, 1])
        prefab(f"staff/{look}", f"{L['who'].capitalize()} ({L['worker']}){w.staff_at}",
               rig.obj(look.capitalize(), [0, 0, 0],
                       [rig.obj("image", [0, 0, 0], [shadow, rig.obj("figure", [0, 0, 0], [body])],
                                [{"type": "Animator", "runtimeAnimatorController": staff_anim}])],
                       [{"type": "Worker", "workerType": L["worker"], "RunSpeed": 4}]))
