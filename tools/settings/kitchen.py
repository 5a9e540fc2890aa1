"""The kinds of machine every setting's counter has, as prefab builders. A setting draws its
own pictures and writes its own descriptions; these give each kind its components, children
and clips, so that a tea urn works like a coffee pot and a level can use either.

    ws = Workshop("setting3")
    ws.brewer("tea_kettle", comment, clip=..., ...)

Pictures are expected under sprites/<folder>/objects (machines) and sprites/<folder>/goods
(what goes on the tray); clips go to anim/<folder>/objects."""
from .art import click_fx, dump, obj, renderer, svg

S0 = "audio/setting0"
SLICE_NAMES = ("One", "Two", "Three", "Four")


def steam(x, y):
    """Two wisps of steam rising from x, y (over a hot dish or a machine)."""
    return (f'<path d="M{x} {y} c-4 -6 4 -9 0 -16 M{x + 12} {y} c-4 -6 4 -9 0 -16" stroke="#ffffff" '
            f'stroke-width="4" fill="none" stroke-linecap="round" opacity="0.85"/>')


class Workshop:
    def __init__(self, folder):
        self.folder = folder
        self.O = f"sprites/{folder}/objects"
        self.G = f"sprites/{folder}/goods"
        self.A = f"anim/{folder}/objects"

    # ------------------------------------------------------------ writing

    def good(self, name, body):
        """A good's picture (what goes on the tray), 64 x 64."""
        return svg(f"{self.G}/{name}", 64, 64, body)

    def image(self, sprite):
        return obj("main_image", components=[renderer(sprite)])

    def prefab(self, name, comment, components, children):
        dump(f"prefabs/{self.folder}/objects/{name}", comment,
             obj("".join(w.title() for w in name.split("_")), components=components, children=children))

    def sprite_clip(self, name, comment, keys, extra=None):
        """A clip that swaps the machine's picture at the given times (length 3)."""
        curves = [{"path": "", "type": "SpriteRenderer", "property": "sprite", "keys": keys}]
        curves += extra or []
        dump(f"{self.A}/{name}", comment, {"length": 3, "curves": curves})
        return f"{self.A}/{name}"

    def brew_clip(self, name, comment, brewing, ready, idle):
        """The brewer's run: brewing (0 to 1, rumbling), ready until poured, idle at 3."""
        O = self.O
        return self.sprite_clip(name, comment, [[0, f"{O}/{brewing}"], [1, f"{O}/{ready}"], [3, f"{O}/{idle}"]],
                                [{"path": "", "type": "Transform", "property": "localEulerAngles.z",
                                  "keys": [[t / 8, (-2 if i % 2 else 2) if 0 < i < 8 else 0]
                                           for i, t in enumerate(range(9))]}])

    def cook_clip(self, name, comment, machine="grill"):
        """The grill's run: cooking (0 to 1), ready (1 to 2), burning (2 to 3), cold at 3."""
        O = self.O
        return self.sprite_clip(name, comment,
                                [[0, f"{O}/{machine}_cooking"], [1, f"{O}/{machine}_ready"],
                                 [2, f"{O}/{machine}_burnt"], [3, f"{O}/{machine}"]],
                                [{"path": "", "type": "Transform", "property": "localScale.y",
                                  "keys": [[1, 1], [1.08, 1.06], [1.16, 1], [2, 1], [2.05, 1.03], [2.1, 0.98],
                                           [2.15, 1]]}])

    def shake_clip(self, name, comment):
        """A machine rocking while the hero works it (1 s)."""
        dump(f"{self.A}/{name}", comment,
             {"length": 1, "curves": [
                 {"path": "", "type": "Transform", "property": "localEulerAngles.z",
                  "keys": [[0, 0], [0.2, 3], [0.4, -3], [0.6, 3], [0.8, -2], [1, 0]]},
                 {"path": "", "type": "Transform", "property": "localScale.y",
                  "keys": [[0, 1], [0.5, 0.96], [1, 1]]}]})
        return f"{self.A}/{name}"

    # ------------------------------------------------------------ the kinds

    def brewer(self, name, comment, clip, start_sound, batch, topping, recipes):
        """Brews a batch by itself (5 s) and keeps it until the hero pours one onto the tray; the
        next batch starts 1 s later. It holds the tray's recipes: batch + topping -> recipes[1]."""
        G = self.G
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "UseCounter", "_maxUseCount": 1},
                     {"type": "ProcessTimer", "WarmingUpTime": 5, "SteadiTime": -1, "CoolDownTime": -1,
                      "AnimationClip": clip, "StartCookingAudioClip": start_sound,
                      "EndCookingAudioClip": f"{S0}/coffee_ready"},
                     {"type": "Output", "Resourse": f"{G}/{batch}"},
                     {"type": "WorkerController", "workerType": "HERO", "WorkTime": 0.5,
                      "WorkAudioClip": f"{S0}/coffee_pour"},
                     {"type": "BoxCollider2D", "offset": [0, 0.7], "size": [1.1, 1.4]},
                     {"type": "InstantUseRegenerator", "DeltaTime": 1, "count": 100000, "deltaSize": 1},
                     {"type": "CraftHolder", "StartResourses": [f"{G}/{batch}"], "CommonResourses": [f"{G}/{topping}"],
                      "AllCraftSprites": [f"{G}/{r}" for r in recipes]}],
                    [self.image(f"{self.O}/{name}"),
                     obj("Supply", components=[{"type": "Output", "DependedObjects": ["."]}]), click_fx(0.7)])

    def topping(self, name, comment, result, sound):
        """A click adds its good to what lies on the tray (the brewer holds the recipe)."""
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "Output", "Resourse": f"{self.G}/{result}"},
                     {"type": "WorkerController", "workerType": "CLICK", "WorkTime": 0.3, "WorkAudioClip": sound},
                     {"type": "BoxCollider2D", "offset": [0, 0.5], "size": [0.8, 1.0]}],
                    [self.image(f"{self.O}/{name}"), click_fx(0.6)])

    def grill(self, comment, clip, start_sound, result, name="grill"):
        """Cooks (6 s), stays ready (7 s), then burns (3 s) into the overflow object."""
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "UseCounter", "_maxUseCount": 1},
                     {"type": "ProcessTimer", "WarmingUpTime": 6, "SteadiTime": 7, "CoolDownTime": 3,
                      "AnimationClip": clip, "StartCookingAudioClip": start_sound,
                      "EndCookingAudioClip": f"{S0}/oven_ding", "FireCookingAudioClip": f"{S0}/oven_burn"},
                     {"type": "Output", "Resourse": f"{self.G}/{result}"},
                     {"type": "WorkerController", "workerType": "HERO", "WorkTime": 0.5},
                     {"type": "BoxCollider2D", "offset": [0, 0.7], "size": [1.25, 1.4]}],
                    [self.image(f"{self.O}/{name}"), {"prefab": "prefabs/setting0/objects/parts/time_bar"},
                     click_fx(0.7)])

    def supply(self, name, comment, result, sound, count=None):
        """A click sends its good to the object a level points its Output at (a grill, a board)."""
        out = {"type": "Output", "Resourse": f"{self.G}/{result}"}
        if count is not None:
            out["Count"] = count
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name}, out,
                     {"type": "WorkerController", "workerType": "CLICK", "WorkTime": 0.3, "WorkAudioClip": sound},
                     {"type": "BoxCollider2D", "offset": [0, 0.45], "size": [1.1, 0.9]}],
                    [self.image(f"{self.O}/{name}"), click_fx(0.5)])

    def fillings(self, board, board_name, onto, starts, after, items):
        """The supplies of an assembler: items are (prefab, good, what, sound), the base's good
        coded 1 and the fillings' 2 and 3. onto ("sends {} flying onto the griddle") says where a
        click sends what; starts follows it for the base, after for a filling."""
        for name, res, what, sound in items:
            self.supply(name, f"{name.replace('_', ' ').capitalize()}. A click {onto.format(what)}"
                        + (starts if res[0] == "1" else after)
                        + f"\nA level points it at its {board}: Output.DependedObjects = [\"Kitchen/{board_name}\"].\n"
                        "Worked by a click: no waypoint needed.", res, sound, count={"1": 4, "2": 16, "3": 64}[res[0]])

    def bin(self, name, comment, burnt, piece):
        """Takes up to three burnt goods from a grill (piece names them: "Steak", "Steak2", ...)."""
        def b(n, x, y):
            return obj(n, [x, y, 0], [renderer(f"{self.G}/{burnt}", "Objects", 1)])
        p2, p3 = f"{piece}2", f"{piece}3"
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name}, {"type": "UseCounter", "_maxUseCount": 3}],
                    [self.image(f"{self.O}/{name}"),
                     obj("Fill", [0, 0.72, -0.01], [{"type": "StateDownUseCounterSwitcher"}], [
                         obj("Empty"),
                         obj("One", children=[b(piece, 0, 0)], active=False),
                         obj("Two", children=[b(piece, -0.14, 0), b(p2, 0.14, 0.06)], active=False),
                         obj("Full", children=[b(piece, -0.16, 0), b(p2, 0.16, 0.04), b(p3, 0, 0.2)],
                             active=False)])])

    def assembler(self, name, comment, base, ends, fillings):
        """Builds a dish from the base and the fillings sent to it; a click puts it on the tray.
        The base good's code is 1, the fillings' 2 and 3 (their supplies' Counts 4, 16, 64)."""
        G = self.G
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "FlagUseCounter", "CraftSprites": [f"{G}/{base}"],
                      "EndCraftSprites": [f"{G}/{e}" for e in ends],
                      "Resourses": [f"{G}/{f}" for f in fillings], "AnimatedSpriteRenderer": "Dish"},
                     {"type": "Output"},
                     {"type": "WorkerController", "workerType": "CLICK", "WorkTime": 0.3,
                      "WorkAudioClip": f"{S0}/plate_clink"},
                     {"type": "BoxCollider2D", "offset": [0, 0.3], "size": [1.25, 0.75]}],
                    [self.image(f"{self.O}/{name}"),
                     obj("Dish", [0, 0.2, -0.01], [{"type": "SpriteRenderer", "sortingLayerName": "Objects",
                                                    "sortingOrder": 4}]), click_fx(0.4)])

    def hero_tap(self, name, comment, result, clip, sound, pre_work=1.2):
        """The hero works it for pre_work seconds and puts its good on the tray."""
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "Output", "Resourse": f"{self.G}/{result}"},
                     {"type": "WorkerController", "workerType": "HERO", "PreWorkTime": pre_work, "WorkTime": 0.5,
                      "WorkClip": clip, "WorkAudioClip": sound},
                     {"type": "BoxCollider2D", "offset": [0, 0.7], "size": [1.1, 1.4]}],
                    [self.image(f"{self.O}/{name}"), click_fx(0.7)])

    def shelf(self, name, comment, result, regenerator, delta, pictures, sound=f"{S0}/cake_slice", size=4):
        """Portions a click each (pictures: the shelf's portions left, from one to size);
        regenerator names the kind that brings the next ones after delta seconds."""
        slices = [obj("None", active=False)] + [
            obj(n, components=[renderer(f"{self.O}/{pictures[i]}", "Objects", 3)], active=(i == size - 1))
            for i, n in enumerate(SLICE_NAMES[:size])]
        for s_ in slices[1:size]:
            s_["active"] = False
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name}, {"type": "UseCounter", "_maxUseCount": size},
                     {"type": regenerator, "DeltaTime": delta, "count": 100000, "deltaSize": size},
                     {"type": "Output", "Resourse": f"{self.G}/{result}"},
                     {"type": "WorkerController", "workerType": "CLICK", "WorkTime": 0.3, "WorkAudioClip": sound},
                     {"type": "BoxCollider2D", "offset": [0, 0.7], "size": [1.25, 1.4]}],
                    [self.image(f"{self.O}/{name}"),
                     obj("Slices", [0, 0.08, -0.01], [{"type": "StateDownUseCounterSwitcher"}], slices),
                     obj("Supply", components=[{"type": "Output", "DependedObjects": ["."]}]), click_fx(0.7)])

    def stand(self, name, comment, heart, sound, start, chair, stays=False, delta=14):
        """A service stand: customers come one after another from start, sit on the chair 0.9
        left of it, and the hero serves them for a heart; each takes a look of the setting's
        guests that nobody in the room wears while one is free. With stays, one customer takes
        the chair for the whole day and asks again every delta seconds."""
        looks = f"config/looks/{self.folder}_guests"
        if stays:
            regenerator = {"type": "PeopleUseRegenerator", "DeltaTime": delta, "count": 100000,
                           "ClientAnimator": looks, "IsMove": False}
        else:
            regenerator = {"type": "ManyPeopleUseRegenerator", "DeltaTime": delta, "count": 1,
                           "ClientAnimator": looks, "clientsAnimators": [looks] * 12}
        self.prefab(name, comment,
                    [{"type": "InteractableObject", "Name": name},
                     {"type": "UseCounter", "_maxUseCount": 1}, regenerator,
                     {"type": "HeartOutput", "HeartText": heart},
                     {"type": "WorkerController", "workerType": "HERO", "WorkTime": 1.0, "WorkAudioClip": sound},
                     {"type": "BoxCollider2D", "offset": [-0.3, 0.6], "size": [1.9, 1.3]}],
                    [self.image(f"{self.O}/{name}"),
                     obj("ClientPositions", children=[
                         obj("Start", list(start) + [0]),
                         obj("Seat", [-0.9, -0.45, -0.01], [renderer(f"{self.O}/{chair}", "Objects", 1)])]),
                     {"prefab": f"prefabs/{self.folder}/guest_seat", "name": "Client",
                      "position": [-0.9, -0.45, -0.02]},
                     click_fx(0.6)])
