"""The level data writer: a level scene (the setting's room with places switched off, the
machines on the counter's slots, the queues, the times) and its task list.

A setting describes its kitchen once in a Kitchen and writes each level with level()."""
import json
import os
from dataclasses import dataclass, field

from .art import ROOT


@dataclass
class Kitchen:
    """What a setting's counter holds and how its machines are wired.

    folder: the setting's folder name ("setting1"); room: the room prefab under it ("saloon")
    and room_name the scene object it becomes ("Saloon"); places: every client place of the room;
    slots: the counter's machine slots (x), y their height; order: the machines' prefabs from left
    to right; names: a prefab's object name in the scene; pieces: what a level names in its
    machine list -> the prefabs it puts on the counter; fed: a supply's prefab -> the object its
    output goes to; grill: the prefab that cooks and burns (its overflow goes to the bin, which
    a level gets whenever its pieces put the grill on the counter); bin: (prefab, name, x, y)
    of the overflow; extras: a machine name -> (prefab, name, x, y)
    for machines off the counter (a service stand)."""
    folder: str
    room: str
    room_name: str
    places: list
    slots: list
    y: float
    order: list
    names: dict
    pieces: dict
    fed: dict = field(default_factory=dict)
    grill: str = "grill"
    bin: tuple = None
    extras: dict = field(default_factory=dict)

    @property
    def looks(self):
        return [f"config/looks/{self.folder}_guests"]

    def machine(self, prefab, name, x, y=None, overrides=None, components=None):
        m = {"prefab": f"prefabs/{self.folder}/objects/{prefab}", "name": name,
             "position": [x, self.y if y is None else y, 0]}
        if overrides:
            m["overrides"] = overrides
        if components:
            m["components"] = components
        return m

    def grill_at(self, x):
        y = self.y
        return self.machine(self.grill, self.names[self.grill], x, overrides={
            ".": {"ProcessTimer": {"OverflowObject": f"Kitchen/{self.bin[1]}"}},
            "TimeCanvas/TimeBar": {"transform": {"rect": {"anchoredPosition": [round(100 * x + 72),
                                                                               round(100 * y + 112)]}}}},
            components=[{"type": "WorkingTimerUpgrade", "key": "quick_oven", "warmingUpTime": 3,
                         "steadyTime": 12, "coolDownTime": 3}])

    def build(self, names):
        """The machines of a level that names these pieces; they take neighbouring slots in the
        middle of the counter."""
        on_counter = [p for p in self.order if any(p in self.pieces.get(n, []) for n in names)]
        if len(on_counter) > len(self.slots):
            raise ValueError(f"{len(on_counter)} machines for {len(self.slots)} slots: {names}")
        first = (len(self.slots) - len(on_counter)) // 2
        out = []
        for i, prefab in enumerate(on_counter):
            x = self.slots[first + i]
            if prefab == self.grill:
                out.append(self.grill_at(x))
            elif prefab in self.fed:
                out.append(self.machine(prefab, self.names[prefab], x,
                                        overrides={".": {"Output": {"DependedObjects": [
                                            f"Kitchen/{self.fed[prefab]}"]}}}))
            else:
                out.append(self.machine(prefab, self.names[prefab], x))
        if self.grill in on_counter:
            prefab, name, x, y = self.bin
            out.append(self.machine(prefab, name, x, y))
        for key, (prefab, name, x, y) in self.extras.items():
            if key in names:
                out.append(self.machine(prefab, name, x, y))
        return out

    def queue(self, name, kind, start, delta, script, simple, hard, places, menu=None, cycle=True, second=None):
        """A queue of guests: kind ClientQueue, OneClientQueue or DeliveryBoxQueue; script the
        orders' shapes ("Hard_1_Simple_1"); simple and hard the goods they pick from."""
        c = {"type": kind, "StartTime": start, "DeltaTime": delta, "Queue": script}
        if not cycle:
            c["isCycle"] = False
        if second:
            c["SecondQueue"] = second
        c["SimpleResourses"] = simple
        if hard:
            c["HardResourses"] = hard
        c["MenuResourses"] = menu or [simple[0] if simple else hard[0]]
        c["ClientPlases"] = [f"{self.room_name}/Places/{p}" for p in places]
        c["AnimationSets"] = self.looks
        return {"name": name, "components": [c]}

    def level(self, number, comment, time, stars, open_places, machines, queues, shop=(), counts=None):
        """Writes assets/scenes/level_N.json and assets/LevelTask/Level_N.json; a level with
        assets/LevelDialogs/LevelStartDialog_N.json gets the story dialog, and one with
        assets/scenes/Cartoon_AfterN.json is followed by that cartoon."""
        controller = {"AllLevelTime": time}
        if os.path.exists(os.path.join(ROOT, "assets", "scenes", f"Cartoon_After{number}.json")):
            controller["AfterLevelCartoon"] = f"Cartoon_After{number}"
        over = {"Interface": {"LevelController": controller},
                "Interface/Holder/MoneyBar": {"MoneyBar": {"StarLevels": stars}}}
        for p in self.places:
            if p not in open_places:
                over[f"Places/{p}"] = {"active": False}
        for p, n in (counts or {}).items():
            over[f"Places/{p}"] = {"ClientPlace": {"ClientCount": n}}
        for s in shop:
            over[f"Shop/{s}"] = {"active": True}
        scene = {"objects": [{"prefab": f"prefabs/{self.folder}/{self.room}", "name": self.room_name,
                              "overrides": over},
                             {"name": "Kitchen", "children": self.build(machines)},
                             {"name": "Queues", "children": queues}]}
        if os.path.exists(os.path.join(ROOT, "assets", "LevelDialogs", f"LevelStartDialog_{number}.json")):
            # A level with a story opens with it, over this room's own interface panel.
            scene["objects"].append({"prefab": "prefabs/dialog/Dialog", "name": "Dialog", "overrides": {
                ".": {"Dialog": {"Parent": f"{self.room_name}/Interface/InterfacePanel"}}}})
        text = "".join(f"// {line}\n" for line in comment.split("\n")) + json.dumps(scene, indent=1) + "\n"
        with open(os.path.join(ROOT, "assets", "scenes", f"level_{number}.json"), "w") as f:
            f.write(text)
        goods = []
        for q in queues:
            c = q["components"][0]
            for r in c.get("SimpleResourses", []) + c.get("HardResourses", []):
                if r not in goods:
                    goods.append(r)
        with open(os.path.join(ROOT, "assets", "LevelTask", f"Level_{number}.json"), "w") as f:
            f.write(f"// What the guests of level {number} ask for.\n" +
                    json.dumps({"type": "LevelTask", "Images": goods}) + "\n")
