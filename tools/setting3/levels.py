#!/usr/bin/env python3
"""Writes the mountain lodge's level scenes and their task lists from the table below.

Each level is the lodge with some of its places switched off, the machines it uses on the
counter's slots, its queues and its times. The table is the source: change a level here and run

    tools/setting3/levels.py          # rewrites assets/scenes/level_N.json and LevelTask files

Thresholds are balanced with `thc-sim --balance` (expert three stars, novice not).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.levels import Kitchen  # noqa: E402

G = "sprites/setting3/goods/"
COCOA, CREAM, SAUSAGE, MILK, STRUDEL = (G + n for n in ("1_cocoa", "12_cocoa_cream", "sausage", "milk", "strudel"))
CHEESE, HAM, PLATE = (G + n for n in ("12_bread_cheese", "13_bread_ham", "123_bread_full"))

# The counter's machines in the order they stand from left to right (the first three left of
# the door); a level's pieces take neighbouring slots in the middle of the counter.
KITCHEN = Kitchen(
    folder="setting3", room="lodge", room_name="Lodge",
    places=["Table1", "Table2", "Fondue", "Stove", "Sled"],
    slots=[-3.3, -2.25, -1.2, 1.35, 2.4, 3.45, 4.5], y=1.15,
    order=["grill", "sausage_box", "bread_basket", "bread_board", "cheese_wheel", "ham_hook", "strudel_oven",
           "cocoa_kettle", "cream_jug", "milk_churn"],
    names={"grill": "Grill", "sausage_box": "SausageBox", "bread_basket": "BreadBasket", "bread_board": "BreadBoard",
           "cheese_wheel": "CheeseWheel", "ham_hook": "HamHook", "strudel_oven": "StrudelOven",
           "cocoa_kettle": "CocoaKettle", "cream_jug": "CreamJug", "milk_churn": "MilkChurn"},
    pieces={"grill": ["grill", "sausage_box"], "bread": ["bread_basket", "bread_board"], "cheese": ["cheese_wheel"],
            "ham": ["ham_hook"], "cocoa": ["cocoa_kettle"], "cream": ["cream_jug"], "milk": ["milk_churn"],
            "strudel": ["strudel_oven"]},
    fed={"sausage_box": "Grill", "bread_basket": "BreadBoard", "cheese_wheel": "BreadBoard", "ham_hook": "BreadBoard"},
    bin=("ash_pail", "AshPail", -4.3, -3.2),
    extras={"ski_bench": ("ski_bench", "SkiBench", 5.6, -0.75)})
queue, level = KITCHEN.queue, KITCHEN.level
TABLES = ["Table1", "Table2"]


def main():
    level(31, "Level 31: the first day at the Edelweiss lodge. Skiers come in from the slopes,\n"
          "sit down at the two chalet tables and ask for hot chocolate from the kettle.",
          150, [350, 600, 830], TABLES, ["cocoa"],
          [queue("Skiers", "ClientQueue", 3, 12, ["Simple_1", "Simple_1", "Simple_2"], [COCOA], None, TABLES)])
    level(32, "Level 32: fresh milk from the churn, and the bench by the tiled stove opens for\n"
          "hikers who warm up over a quick glass.",
          170, [580, 990, 1380], TABLES + ["Stove"], ["cocoa", "milk"],
          [queue("Skiers", "ClientQueue", 3, 13, ["Simple_1", "Simple_2", "Simple_1"], [COCOA, MILK], None,
                 TABLES),
           queue("Hikers", "ClientQueue", 9, 20, ["Simple_1", "Simple_2"], [MILK, COCOA], None, ["Stove"])])
    level(33, "Level 33: the cream jug. A hot chocolate on the tray crowned with whipped cream\n"
          "makes a cocoa with cream, the lodge's own.",
          180, [570, 970, 1350], TABLES + ["Stove"], ["cocoa", "cream", "milk"],
          [queue("Skiers", "ClientQueue", 3, 13, ["Simple_1", "Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [COCOA, MILK], [CREAM], TABLES),
           queue("Hikers", "ClientQueue", 11, 20, ["Hard_1", "Simple_1", "Hard_1_Simple_1"], [MILK, COCOA], [CREAM],
                 ["Stove"])])
    level(34, "Level 34: the sausage grill. Sausages from the box sizzle on the stone hearth and\n"
          "must come off in time, or they char into the ash pail.",
          180, [530, 910, 1260], TABLES + ["Stove"], ["grill", "cocoa", "cream", "milk"],
          [queue("Skiers", "ClientQueue", 3, 14, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Simple_2"],
                 [COCOA, MILK], [SAUSAGE, CREAM], TABLES),
           queue("Hikers", "ClientQueue", 11, 21, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [MILK], [SAUSAGE],
                 ["Stove"])])
    level(35, "Level 35: the bread board. A slice of rye and a wedge of mountain cheese make a\n"
          "cheese slice; the fondue table opens for groups of three.",
          190, [510, 880, 1220], TABLES + ["Fondue"], ["grill", "bread", "cheese", "cocoa"],
          [queue("Skiers", "ClientQueue", 3, 14, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Hard_2"],
                 [COCOA], [CHEESE, SAUSAGE], TABLES),
           queue("Fondue", "ClientQueue", 18, 36, ["Hard_1_Simple_1", "Simple_3", "Hard_2_Simple_1"], [COCOA],
                 [CHEESE, SAUSAGE], ["Fondue"])],
          counts={"Fondue": 3})
    level(36, "Level 36: smoked ham. Slices now come with cheese, with ham, or with both, while\n"
          "the hikers warm up on the stove bench.",
          190, [640, 1090, 1520], TABLES + ["Stove"], ["bread", "cheese", "ham", "cocoa", "cream", "milk"],
          [queue("Skiers", "ClientQueue", 3, 13, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [COCOA, MILK], [CHEESE, HAM, PLATE, CREAM], TABLES),
           queue("Hikers", "ClientQueue", 11, 20, ["Hard_1", "Simple_1", "Hard_1_Simple_1"], [MILK],
                 [HAM, CHEESE], ["Stove"])])
    level(37, "Level 37: the strudel oven and the sled. Apple strudel by the piece, and skiers on\n"
          "their way up the slope order to take with them from the sled by the door.",
          190, [560, 960, 1340], TABLES + ["Stove", "Sled"], ["grill", "cocoa", "strudel", "milk"],
          [queue("Skiers", "ClientQueue", 3, 14, ["Simple_1", "Hard_1_Simple_1", "Simple_2", "Hard_1"],
                 [COCOA, STRUDEL, MILK], [SAUSAGE], TABLES),
           queue("Hikers", "ClientQueue", 11, 22, ["Simple_1", "Hard_1", "Simple_2"], [STRUDEL, MILK], [SAUSAGE],
                 ["Stove"]),
           queue("Slope", "DeliveryBoxQueue", 26, 19, ["Simple_2", "Hard_1_Simple_1", "Hard_2"], [STRUDEL, COCOA],
                 [SAUSAGE], ["Sled"])])
    level(38, "Level 38: the ski bench. A ski racer takes the stool by the bench for the whole day\n"
          "and asks the hero again and again to wax the skis, leaving a heart each time.",
          190, [500, 850, 1180], TABLES + ["Fondue"], ["bread", "cheese", "ham", "cocoa", "cream", "ski_bench"],
          [queue("Skiers", "ClientQueue", 3, 14, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [COCOA], [CHEESE, HAM, CREAM], TABLES),
           queue("Fondue", "ClientQueue", 18, 38, ["Hard_1_Simple_1", "Hard_2", "Hard_2_Simple_1"], [COCOA],
                 [PLATE, CREAM, CHEESE], ["Fondue"])],
          shop=("TipJar",), counts={"Fondue": 3})
    level(39, "Level 39: the herdsman's corner. One old regular keeps the stove bench for three\n"
          "orders in a row while the tables fill and the skiers keep ordering from the sled.",
          200, [460, 780, 1090], TABLES + ["Stove", "Sled"], ["grill", "bread", "cheese", "cocoa", "cream"],
          [queue("Skiers", "ClientQueue", 3, 14, ["Hard_1_Simple_1", "Simple_2", "Hard_1", "Hard_2"],
                 [COCOA], [SAUSAGE, CHEESE, CREAM], TABLES),
           queue("Regular", "OneClientQueue", 8, 17, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [COCOA],
                 [SAUSAGE, CREAM], ["Stove"], cycle=False),
           queue("Slope", "DeliveryBoxQueue", 30, 20, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [COCOA], [CHEESE, SAUSAGE], ["Sled"])],
          shop=("TipJar", "Cushions"))
    level(40, "Level 40: the great ski race ends at the lodge: sausages, farmer's slices, cocoa and\n"
          "milk at once, groups at the fondue table, the regular at the stove and skis to wax.",
          200, [560, 960, 1330], TABLES + ["Fondue", "Stove"],
          ["grill", "bread", "cheese", "ham", "cocoa", "ski_bench"],
          [queue("Skiers", "ClientQueue", 3, 15, ["Hard_1_Simple_1", "Simple_2", "Hard_2", "Hard_1"],
                 [COCOA], [SAUSAGE, CHEESE, HAM], TABLES),
           queue("Regular", "OneClientQueue", 8, 17, ["Hard_1", "Hard_1_Simple_1", "Simple_2"], [COCOA],
                 [SAUSAGE, PLATE], ["Stove"], cycle=False),
           queue("Fondue", "ClientQueue", 24, 40, ["Hard_1_Simple_2", "Hard_2_Simple_1"], [COCOA],
                 [CHEESE, SAUSAGE, HAM], ["Fondue"])],
          shop=("TipJar", "Cushions", "QuickOven"), counts={"Fondue": 3})
    level(64, "Challenge level of the lodge: the bread board with every topping and cocoa with cream\n"
          "at full tilt, groups of four who order a second round, sled orders and a short day.",
          170, [480, 830, 1150], TABLES + ["Fondue", "Sled"],
          ["bread", "cheese", "ham", "cocoa", "cream", "strudel"],
          [queue("Skiers", "ClientQueue", 3, 12, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [COCOA, STRUDEL],
                 [CREAM, PLATE, HAM], TABLES, second=["Simple_1", "Hard_1"]),
           queue("Fondue", "ClientQueue", 16, 38, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [COCOA, STRUDEL],
                 [CHEESE, CREAM, PLATE], ["Fondue"]),
           queue("Slope", "DeliveryBoxQueue", 22, 19, ["Hard_1_Simple_1", "Hard_2"], [STRUDEL, COCOA],
                 [HAM, CHEESE], ["Sled"])],
          shop=("TipJar", "Cushions"), counts={"Fondue": 4})
    level(110, "Bonus level: the farmer's supper. A short evening at the bread board, nothing but\n"
           "cheese and ham slices for the chalet tables and the stove bench.",
           100, [350, 600, 830], TABLES + ["Stove"], ["bread", "cheese", "ham"],
           [queue("Skiers", "ClientQueue", 2, 11, ["Hard_1", "Hard_2", "Hard_1"], [], [CHEESE, HAM, PLATE], TABLES),
            queue("Hikers", "ClientQueue", 6, 15, ["Hard_1"], [], [PLATE, CHEESE], ["Stove"])])
    level(111, "Bonus level: après-ski. Groups of four round the fondue table want cocoa, strudel\n"
           "and milk, round after round, for one short evening.",
           100, [240, 400, 560], ["Fondue", "Table2"], ["cocoa", "strudel", "milk"],
           [queue("Fondue", "ClientQueue", 2, 25, ["Simple_4", "Simple_3"], [COCOA, STRUDEL, MILK], None,
                  ["Fondue"]),
            queue("Skiers", "ClientQueue", 8, 13, ["Simple_2", "Simple_1"], [MILK, STRUDEL], None, ["Table2"])],
           counts={"Fondue": 4})


if __name__ == "__main__":
    main()
