#!/usr/bin/env python3
"""Writes the Feska tea house's level scenes and their task lists from the table below.

Each level is the tea house with some of its places switched off, the machines it uses on the
counter's slots, its queues and its times. The table is the source: change a level here and run

    tools/setting4/levels.py          # rewrites assets/scenes/level_N.json and LevelTask files

Thresholds are balanced with `thc-sim --balance` (expert three stars, novice not).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.levels import Kitchen  # noqa: E402

G = "sprites/setting4/goods/"
TEA, LEMON_TEA, KEBAB, JUICE, LOKUM = (G + n for n in ("1_tea", "12_tea_lemon", "kebab", "pomegranate_juice",
                                                        "lokum"))
CHEESE_PIDE, HERB_PIDE, FULL_PIDE = (G + n for n in ("12_pide_cheese", "13_pide_herbs", "123_pide_full"))

# The counter's machines in the order they stand from left to right; a level's pieces take
# neighbouring slots in the middle of the counter.
KITCHEN = Kitchen(
    folder="setting4", room="tea_house", room_name="TeaHouse",
    places=["Table1", "Table2", "Sedir", "Nook", "TrayHook"],
    slots=[-2.75, -1.7, -0.65, 0.4, 1.45, 2.5, 3.55], y=1.15,
    order=["mangal", "skewer_box", "dough_basket", "pide_board", "cheese_crock", "herb_bunch", "lokum_tray", "samovar",
           "lemon_dish", "pomegranate_press"],
    names={"mangal": "Mangal", "skewer_box": "SkewerBox", "dough_basket": "DoughBasket", "pide_board": "PideBoard",
           "cheese_crock": "CheeseCrock", "herb_bunch": "HerbBunch", "lokum_tray": "LokumTray", "samovar": "Samovar",
           "lemon_dish": "LemonDish", "pomegranate_press": "PomegranatePress"},
    pieces={"mangal": ["mangal", "skewer_box"], "pide": ["dough_basket", "pide_board"], "cheese": ["cheese_crock"],
            "herbs": ["herb_bunch"], "tea": ["samovar"], "lemon": ["lemon_dish"], "juice": ["pomegranate_press"],
            "lokum": ["lokum_tray"]},
    fed={"skewer_box": "Mangal", "dough_basket": "PideBoard", "cheese_crock": "PideBoard", "herb_bunch": "PideBoard"},
    grill="mangal",
    bin=("ash_bucket", "AshBucket", 5.0, 0.7),
    extras={"fortune": ("fortune_table", "FortuneTable", 5.5, -0.9)})
queue, level = KITCHEN.queue, KITCHEN.level
TABLES = ["Table1", "Table2"]


def main():
    level(41, "Level 41: the first morning at the Feska tea house in the old bazaar. Shoppers sit\n"
          "down at the two copper tray tables and ask for black tea from the samovar.",
          150, [470, 660, 850], TABLES, ["tea"],
          [queue("Shoppers", "ClientQueue", 3, 12, ["Simple_1", "Simple_1", "Simple_2"], [TEA], None, TABLES)])
    level(42, "Level 42: pomegranate juice from the press for the hot noon, and the lattice nook\n"
          "opens for a guest who likes a quiet glass alone.",
          170, [870, 1140, 1405], TABLES + ["Nook"], ["tea", "juice"],
          [queue("Shoppers", "ClientQueue", 3, 13, ["Simple_1", "Simple_2", "Simple_1"], [TEA, JUICE], None,
                 TABLES),
           queue("Loners", "ClientQueue", 10, 20, ["Simple_1"], [JUICE, TEA], None, ["Nook"])])
    level(43, "Level 43: the lemon dish. A tea on the tray with a slice of lemon squeezed in makes a\n"
          "lemon tea, the tea house's own.",
          180, [870, 1120, 1370], TABLES + ["Nook"], ["tea", "lemon", "juice"],
          [queue("Shoppers", "ClientQueue", 3, 13, ["Simple_1", "Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, JUICE], [LEMON_TEA], TABLES),
           queue("Loners", "ClientQueue", 12, 20, ["Simple_1", "Hard_1"], [JUICE, TEA], [LEMON_TEA], ["Nook"])])
    level(44, "Level 44: the mangal. Skewers from the box sizzle over the charcoal and must come off\n"
          "in time, or they char into the ash bucket.",
          180, [780, 1040, 1290], TABLES + ["Nook"], ["mangal", "tea", "juice"],
          [queue("Shoppers", "ClientQueue", 3, 14, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, JUICE], [KEBAB], TABLES),
           queue("Loners", "ClientQueue", 12, 20, ["Simple_1", "Hard_1"], [JUICE], [KEBAB], ["Nook"])])
    level(45, "Level 45: the pide board. A boat of dough and a scoop of white cheese make a cheese\n"
          "pide; the sedir opens for families of three.",
          190, [840, 1000, 1155], TABLES + ["Sedir"], ["mangal", "pide", "cheese", "tea"],
          [queue("Shoppers", "ClientQueue", 3, 14, ["Hard_1", "Simple_1", "Hard_1_Simple_1"],
                 [TEA], [CHEESE_PIDE, KEBAB], TABLES),
           queue("Families", "ClientQueue", 18, 36, ["Hard_1_Simple_1", "Simple_3", "Hard_2"], [TEA],
                 [CHEESE_PIDE, KEBAB], ["Sedir"])],
          counts={"Sedir": 3})
    level(46, "Level 46: herbs. Pides now come with cheese, with herbs, or with both and an egg on\n"
          "top, the bazaar's own.",
          190, [1030, 1320, 1610], TABLES + ["Nook"], ["pide", "cheese", "herbs", "tea", "juice"],
          [queue("Shoppers", "ClientQueue", 3, 13, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [TEA, JUICE], [CHEESE_PIDE, HERB_PIDE, FULL_PIDE], TABLES),
           queue("Loners", "ClientQueue", 12, 20, ["Hard_1", "Simple_1"], [JUICE], [HERB_PIDE, CHEESE_PIDE],
                 ["Nook"])])
    level(47, "Level 47: the Turkish delight tray and the tray hook. The confectioner's boy brings\n"
          "delight, and the bazaar's shopkeepers send for tea and kebab to their stalls.",
          190, [880, 1160, 1450], TABLES + ["Nook", "TrayHook"], ["mangal", "tea", "lokum", "juice"],
          [queue("Shoppers", "ClientQueue", 3, 14, ["Simple_1", "Hard_1_Simple_1", "Simple_2", "Hard_1"],
                 [TEA, LOKUM, JUICE], [KEBAB], TABLES),
           queue("Loners", "ClientQueue", 12, 22, ["Simple_1", "Hard_1"], [LOKUM, JUICE], [KEBAB], ["Nook"]),
           queue("Shopkeepers", "DeliveryBoxQueue", 28, 19, ["Simple_2", "Hard_1_Simple_1", "Hard_2"], [LOKUM, TEA],
                 [KEBAB], ["TrayHook"])])
    level(48, "Level 48: the fortune teller's table. Visitors of the bazaar sit down with an empty\n"
          "coffee cup for the hero to read, and each leaves a heart behind.",
          190, [720, 880, 1035], TABLES + ["Sedir"], ["pide", "cheese", "herbs", "tea", "lemon", "fortune"],
          [queue("Shoppers", "ClientQueue", 3, 14, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA], [CHEESE_PIDE, HERB_PIDE, LEMON_TEA], TABLES),
           queue("Families", "ClientQueue", 18, 38, ["Hard_1_Simple_1", "Hard_2", "Simple_3"], [TEA],
                 [FULL_PIDE, LEMON_TEA], ["Sedir"])],
          shop=("TipJar",), counts={"Sedir": 3})
    level(49, "Level 49: the carpet merchant's long afternoon. One guest keeps the nook for three\n"
          "orders in a row while the tables fill and the shopkeepers keep sending for tea.",
          200, [690, 840, 995], TABLES + ["Nook", "TrayHook"], ["mangal", "pide", "cheese", "tea", "lemon"],
          [queue("Shoppers", "ClientQueue", 3, 14, ["Hard_1_Simple_1", "Simple_2", "Hard_1", "Hard_2"],
                 [TEA], [KEBAB, CHEESE_PIDE, LEMON_TEA], TABLES),
           queue("Regular", "OneClientQueue", 8, 17, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [TEA],
                 [KEBAB, LEMON_TEA], ["Nook"], cycle=False),
           queue("Shopkeepers", "DeliveryBoxQueue", 32, 21, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA], [CHEESE_PIDE, KEBAB], ["TrayHook"])],
          shop=("TipJar", "Cushions"))
    level(50, "Level 50: the bazaar's feast night: kebab, pide, tea and juice at once, families on\n"
          "the sedir, the merchant in the nook and fortunes to read.",
          200, [950, 1110, 1265], TABLES + ["Sedir", "Nook"],
          ["mangal", "pide", "cheese", "tea", "juice", "fortune"],
          [queue("Shoppers", "ClientQueue", 3, 15, ["Hard_1_Simple_1", "Simple_2", "Hard_2", "Hard_1"],
                 [TEA, JUICE], [KEBAB, CHEESE_PIDE], TABLES),
           queue("Regular", "OneClientQueue", 8, 17, ["Hard_1", "Hard_1_Simple_1", "Simple_2"], [JUICE, TEA],
                 [KEBAB, CHEESE_PIDE], ["Nook"], cycle=False),
           queue("Families", "ClientQueue", 24, 40, ["Hard_1_Simple_2", "Hard_2_Simple_1"], [TEA, JUICE],
                 [CHEESE_PIDE, KEBAB], ["Sedir"])],
          shop=("TipJar", "Cushions", "QuickOven"), counts={"Sedir": 3})
    level(65, "Challenge level of the bazaar: the pide board with every topping and lemon tea at full\n"
          "tilt, families of four who order a second round, the shopkeepers' tray and a short day.",
          170, [710, 880, 1050], TABLES + ["Sedir", "TrayHook"],
          ["pide", "cheese", "herbs", "tea", "lemon", "lokum"],
          [queue("Shoppers", "ClientQueue", 3, 12, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [TEA, LOKUM],
                 [LEMON_TEA, FULL_PIDE, HERB_PIDE], TABLES, second=["Simple_1", "Hard_1"]),
           queue("Families", "ClientQueue", 16, 38, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [TEA, LOKUM],
                 [CHEESE_PIDE, LEMON_TEA, FULL_PIDE], ["Sedir"]),
           queue("Shopkeepers", "DeliveryBoxQueue", 24, 19, ["Hard_1_Simple_1", "Hard_2"], [LOKUM, TEA],
                 [HERB_PIDE, CHEESE_PIDE], ["TrayHook"])],
          shop=("TipJar", "Cushions"), counts={"Sedir": 4})
    level(113, "Bonus level: the kebab night. A short evening at the mangal, kebab and lemon tea for\n"
           "the tray tables and the nook.",
           100, [460, 590, 725], TABLES + ["Nook"], ["mangal", "tea", "lemon"],
           [queue("Shoppers", "ClientQueue", 2, 11, ["Hard_1", "Hard_1_Simple_1", "Hard_2"], [TEA],
                  [KEBAB, LEMON_TEA], TABLES),
            queue("Loners", "ClientQueue", 6, 16, ["Hard_1", "Simple_1"], [TEA], [KEBAB], ["Nook"])])
    level(114, "Bonus level: the sweet hour. Families of four on the sedir want delight, juice and tea,\n"
           "round after round, for one short evening.",
           100, [340, 440, 540], ["Sedir", "Table2"], ["tea", "lokum", "juice"],
           [queue("Families", "ClientQueue", 2, 24, ["Simple_4", "Simple_3"], [TEA, LOKUM, JUICE], None,
                  ["Sedir"]),
            queue("Shoppers", "ClientQueue", 7, 13, ["Simple_2", "Simple_1"], [JUICE, LOKUM], None,
                  ["Table2"])],
           counts={"Sedir": 4})


if __name__ == "__main__":
    main()
