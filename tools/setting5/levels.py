#!/usr/bin/env python3
"""Writes the glasshouse tea room's level scenes and their task lists from the table below.

Each level is the glasshouse with some of its places switched off, the machines it uses on the
counter's slots, its queues and its times. The table is the source: change a level here and run

    tools/setting5/levels.py          # rewrites assets/scenes/level_N.json and LevelTask files

Thresholds are balanced with `thc-sim --balance` (expert three stars, novice not). The last
setting of the story asks the most of the player: shorter gaps between guests and bigger orders
than the tea house in the bazaar.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.levels import Kitchen  # noqa: E402

G = "sprites/setting5/goods/"
TEA, ROSE_TEA, WAFFLE, CORDIAL, MACARONS = (G + n for n in ("1_tea", "12_tea_rose", "waffle", "elderflower",
                                                             "macarons"))
CREAM_SCONE, JAM_SCONE, CREAM_TEA = (G + n for n in ("12_scone_cream", "13_scone_jam", "123_scone_full"))

# The counter's machines in the order they stand from left to right; a level's pieces take
# neighbouring slots in the middle of the counter.
KITCHEN = Kitchen(
    folder="setting5", room="glasshouse", room_name="Glasshouse",
    places=["Table1", "Table2", "Arbour", "Fountain", "Handcart"],
    slots=[-2.75, -1.7, -0.65, 0.4, 1.45, 2.5, 3.55], y=1.15,
    order=["waffle_iron", "batter_jug", "scone_tin", "scone_board", "cream_pot", "jam_jar", "macaron_stand",
           "teapot", "rose_jar", "cordial_tap"],
    names={"waffle_iron": "WaffleIron", "batter_jug": "BatterJug", "scone_tin": "SconeTin",
           "scone_board": "SconeBoard", "cream_pot": "CreamPot", "jam_jar": "JamJar",
           "macaron_stand": "MacaronStand", "teapot": "Teapot", "rose_jar": "RoseJar", "cordial_tap": "CordialTap"},
    pieces={"waffle": ["waffle_iron", "batter_jug"], "scone": ["scone_tin", "scone_board"], "cream": ["cream_pot"],
            "jam": ["jam_jar"], "tea": ["teapot"], "rose": ["rose_jar"], "cordial": ["cordial_tap"],
            "macarons": ["macaron_stand"]},
    fed={"batter_jug": "WaffleIron", "scone_tin": "SconeBoard", "cream_pot": "SconeBoard", "jam_jar": "SconeBoard"},
    grill="waffle_iron",
    bin=("compost_bin", "CompostBin", 4.75, 0.75),
    extras={"florist": ("florist_stand", "FloristStand", 5.5, -0.6)})
queue, level = KITCHEN.queue, KITCHEN.level
TABLES = ["Table1", "Table2"]


def main():
    level(51, "Level 51: the first morning at the glasshouse tea room in the park. Walkers sit down\n"
          "at the two bistro tables and ask for tea from the glass teapot and elderflower cordial.",
          160, [630, 780, 925], TABLES, ["tea", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 11, ["Simple_1", "Simple_2", "Simple_1"], [TEA, CORDIAL], None,
                 TABLES)])
    level(52, "Level 52: the rose jar. A tea on the tray with a pinch of rose petals makes a rose tea,\n"
          "and the fountain's rim opens for a guest who likes a quiet cup alone.",
          170, [950, 1160, 1365], TABLES + ["Fountain"], ["tea", "rose", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Simple_1", "Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, CORDIAL], [ROSE_TEA], TABLES),
           queue("Loners", "ClientQueue", 9, 18, ["Hard_1", "Simple_1"], [CORDIAL, TEA], [ROSE_TEA], ["Fountain"])])
    level(53, "Level 53: the waffle iron. Batter from the jug bakes golden and must come out in time,\n"
          "or it burns into the compost bin.",
          180, [1030, 1245, 1460], TABLES + ["Fountain"], ["waffle", "tea", "rose", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, CORDIAL], [WAFFLE, ROSE_TEA], TABLES),
           queue("Loners", "ClientQueue", 10, 18, ["Simple_1", "Hard_1"], [CORDIAL], [WAFFLE], ["Fountain"])])
    level(54, "Level 54: the scone board. A warm scone and a spoon of clotted cream make a cream scone;\n"
          "the rose arbour opens for families of three.",
          190, [920, 1100, 1285], TABLES + ["Arbour"], ["waffle", "scone", "cream", "tea"],
          [queue("Walkers", "ClientQueue", 3, 10, ["Hard_1", "Simple_1", "Hard_1_Simple_1"],
                 [TEA], [CREAM_SCONE, WAFFLE], TABLES),
           queue("Families", "ClientQueue", 14, 28, ["Hard_1_Simple_1", "Simple_3", "Hard_2"], [TEA],
                 [CREAM_SCONE, WAFFLE], ["Arbour"])],
          counts={"Arbour": 3})
    level(55, "Level 55: the jam jar. Scones now come with cream, with jam, or with both and a\n"
          "strawberry on top: the full cream tea.",
          190, [1190, 1435, 1680], TABLES + ["Fountain"], ["scone", "cream", "jam", "tea", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [TEA, CORDIAL], [CREAM_SCONE, JAM_SCONE, CREAM_TEA], TABLES),
           queue("Loners", "ClientQueue", 10, 18, ["Hard_1", "Simple_1"], [CORDIAL], [JAM_SCONE, CREAM_SCONE],
                 ["Fountain"])])
    level(56, "Level 56: the macaron stand and the gardener's handcart. The pastry cook brings\n"
          "macarons, and the park's gardeners send for tea and waffles to their beds.",
          190, [920, 1185, 1450], TABLES + ["Fountain", "Handcart"], ["waffle", "tea", "macarons", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Simple_1", "Hard_1_Simple_1", "Simple_2", "Hard_1"],
                 [TEA, MACARONS, CORDIAL], [WAFFLE], TABLES),
           queue("Loners", "ClientQueue", 10, 20, ["Simple_1", "Hard_1"], [MACARONS, CORDIAL], [WAFFLE],
                 ["Fountain"]),
           queue("Gardeners", "DeliveryBoxQueue", 24, 17, ["Simple_2", "Hard_1_Simple_1", "Hard_2"],
                 [MACARONS, TEA], [WAFFLE], ["Handcart"])])
    level(57, "Level 57: the florist's stand. Park visitors sit down by the stand for the hero to tie\n"
          "them a bouquet, and each leaves a heart behind.",
          190, [690, 830, 965], TABLES + ["Arbour"], ["scone", "cream", "jam", "tea", "rose", "florist"],
          [queue("Walkers", "ClientQueue", 3, 8, ["Hard_1_Simple_1", "Hard_2", "Hard_1", "Simple_2"],
                 [TEA], [CREAM_SCONE, JAM_SCONE, ROSE_TEA], TABLES),
           queue("Families", "ClientQueue", 10, 22, ["Hard_2_Simple_1", "Hard_1_Simple_2", "Hard_2"], [TEA],
                 [CREAM_TEA, ROSE_TEA], ["Arbour"])],
          shop=("TipJar",), counts={"Arbour": 3})
    level(58, "Level 58: the painter's long afternoon. One guest keeps the fountain's rim for three\n"
          "orders in a row while the tables fill and the gardeners keep sending for tea.",
          200, [730, 870, 1015], TABLES + ["Fountain", "Handcart"], ["waffle", "scone", "cream", "tea", "rose"],
          [queue("Walkers", "ClientQueue", 3, 10, ["Hard_1_Simple_1", "Simple_2", "Hard_1", "Hard_2"],
                 [TEA], [WAFFLE, CREAM_SCONE, ROSE_TEA], TABLES),
           queue("Regular", "OneClientQueue", 7, 13, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [TEA],
                 [WAFFLE, ROSE_TEA], ["Fountain"], cycle=False),
           queue("Gardeners", "DeliveryBoxQueue", 28, 19, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA], [CREAM_SCONE, WAFFLE], ["Handcart"])],
          shop=("TipJar", "Cushions"))
    level(59, "Level 59: the flower show. Every table is taken: families under the roses, the\n"
          "gardeners' cart, and a visitor after visitor at the florist's stand.",
          200, [970, 1180, 1390], TABLES + ["Arbour", "Handcart"],
          ["waffle", "scone", "cream", "jam", "tea", "florist"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [TEA],
                 [WAFFLE, JAM_SCONE, CREAM_SCONE], TABLES),
           queue("Families", "ClientQueue", 18, 34, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [TEA],
                 [CREAM_TEA, WAFFLE], ["Arbour"]),
           queue("Gardeners", "DeliveryBoxQueue", 30, 20, ["Hard_1_Simple_1", "Hard_2"], [TEA],
                 [JAM_SCONE, WAFFLE], ["Handcart"])],
          shop=("TipJar", "Cushions"), counts={"Arbour": 3})
    level(60, "Level 60: the last evening of the story: the whole glasshouse at once, waffles, cream\n"
          "teas, scones and cordial, families of four under the roses, the painter at the fountain\n"
          "and the gardeners' cart.",
          210, [1170, 1400, 1625], TABLES + ["Arbour", "Fountain", "Handcart"],
          ["waffle", "scone", "cream", "tea", "cordial"],
          [queue("Walkers", "ClientQueue", 3, 12, ["Hard_1_Simple_1", "Simple_2", "Hard_2", "Hard_1"],
                 [TEA, CORDIAL], [WAFFLE, CREAM_SCONE], TABLES),
           queue("Regular", "OneClientQueue", 7, 15, ["Hard_1", "Hard_1_Simple_1", "Simple_2"], [CORDIAL, TEA],
                 [WAFFLE, CREAM_SCONE], ["Fountain"], cycle=False),
           queue("Families", "ClientQueue", 20, 36, ["Hard_1_Simple_2", "Hard_2_Simple_1"], [TEA, CORDIAL],
                 [CREAM_SCONE, WAFFLE], ["Arbour"]),
           queue("Gardeners", "DeliveryBoxQueue", 34, 22, ["Hard_1", "Simple_2"], [CORDIAL], [WAFFLE],
                 ["Handcart"])],
          shop=("TipJar", "Cushions", "QuickOven"), counts={"Arbour": 4})
    level(66, "Challenge level of the glasshouse: the scone board with every topping, rose tea and\n"
          "macarons at full tilt, families of four who order a second round, the gardeners' cart\n"
          "and a short day.",
          170, [780, 940, 1100], TABLES + ["Arbour", "Handcart"],
          ["scone", "cream", "jam", "tea", "rose", "macarons"],
          [queue("Walkers", "ClientQueue", 3, 9, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [TEA, MACARONS],
                 [ROSE_TEA, CREAM_TEA, JAM_SCONE], TABLES, second=["Simple_1", "Hard_1"]),
           queue("Families", "ClientQueue", 12, 26, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [TEA, MACARONS],
                 [CREAM_SCONE, ROSE_TEA, CREAM_TEA], ["Arbour"]),
           queue("Gardeners", "DeliveryBoxQueue", 22, 18, ["Hard_1_Simple_1", "Hard_2"], [MACARONS, TEA],
                 [JAM_SCONE, CREAM_SCONE], ["Handcart"])],
          shop=("TipJar", "Cushions"), counts={"Arbour": 4})
    level(116, "Bonus level: the waffle morning. A short morning at the waffle iron, waffles and rose\n"
           "tea for the bistro tables and the fountain's rim.",
           100, [520, 630, 745], TABLES + ["Fountain"], ["waffle", "tea", "rose"],
           [queue("Walkers", "ClientQueue", 2, 10, ["Hard_1", "Hard_1_Simple_1", "Hard_2"], [TEA],
                  [WAFFLE, ROSE_TEA], TABLES),
            queue("Loners", "ClientQueue", 6, 15, ["Hard_1", "Simple_1"], [TEA], [WAFFLE], ["Fountain"])])
    level(117, "Bonus level: the garden party. Families of four under the roses want macarons, cordial\n"
           "and tea, round after round, for one short afternoon.",
           100, [370, 490, 615], ["Arbour", "Table2"], ["tea", "macarons", "cordial"],
           [queue("Families", "ClientQueue", 2, 22, ["Simple_4", "Simple_3"], [TEA, MACARONS, CORDIAL], None,
                  ["Arbour"]),
            queue("Walkers", "ClientQueue", 6, 12, ["Simple_2", "Simple_1"], [CORDIAL, MACARONS], None,
                  ["Table2"])],
           counts={"Arbour": 4})


if __name__ == "__main__":
    main()
