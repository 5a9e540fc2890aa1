#!/usr/bin/env python3
"""Writes the saloon's level scenes and their task lists from the table below.

Each level is the saloon room with some of its places switched off, the machines it uses on
the counter's slots, its queues and its times. The table is the source: change a level
here and run

    tools/setting1/levels.py          # rewrites assets/scenes/level_N.json and LevelTask files

Thresholds are balanced with `thc-sim --balance` (expert three stars, novice not).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.levels import Kitchen  # noqa: E402

G = "sprites/setting1/goods/"
COFFEE, HONEY, STEAK, LEMONADE, PIE = (G + n for n in ("1_coffee_black", "12_coffee_honey", "steak", "lemonade",
                                                       "cherry_pie"))
BEAN_TACO, CHILI_TACO, FULL_TACO = (G + n for n in ("12_taco_beans", "13_taco_pepper", "123_taco_full"))

# The counter's machines in the order they stand from left to right; a level's pieces
# take neighbouring slots in the middle of the counter.
KITCHEN = Kitchen(
    folder="setting1", room="saloon", room_name="Saloon",
    places=["Booth1", "Booth2", "Poker", "Barrel", "Saddlebag"],
    slots=[-3.2, -2.15, -1.1, -0.05, 1.0, 2.05, 3.1], y=1.15,
    order=["grill", "meat_crate", "tortilla_box", "griddle", "beans_pot", "pepper_box", "pie_safe", "coffee_pot",
           "honey_jar", "lemonade_barrel"],
    names={"grill": "Grill", "meat_crate": "MeatCrate", "tortilla_box": "TortillaBox", "griddle": "Griddle",
           "beans_pot": "BeansPot", "pepper_box": "PepperBox", "pie_safe": "PieSafe", "coffee_pot": "CoffeePot",
           "honey_jar": "HoneyJar", "lemonade_barrel": "LemonadeBarrel"},
    pieces={"grill": ["grill", "meat_crate"], "tortilla": ["tortilla_box", "griddle"], "beans": ["beans_pot"],
            "pepper": ["pepper_box"], "coffee": ["coffee_pot"], "honey": ["honey_jar"],
            "lemonade": ["lemonade_barrel"], "pie": ["pie_safe"]},
    fed={"meat_crate": "Grill", "tortilla_box": "Griddle", "beans_pot": "Griddle", "pepper_box": "Griddle"},
    bin=("bucket", "Bucket", -3.55, -0.5),
    extras={"shoeshine": ("shoeshine", "Shoeshine", 5.5, -0.9)})
queue, level = KITCHEN.queue, KITCHEN.level


BOOTHS = ["Booth1", "Booth2"]


def main():
    level(11, "Level 11: the first day at the Dusty Spur. Riders sit down in the two booths\n"
          "and ask for cowboy coffee from the pot on the camp stove.",
          150, [300, 520, 720], BOOTHS, ["coffee"],
          [queue("Riders", "ClientQueue", 3, 13, ["Simple_1"], [COFFEE], None, BOOTHS)])
    level(12, "Level 12: lemonade from the barrel for the hot afternoon, and the barrel table\n"
          "opens for riders who stop for a quick glass.",
          170, [500, 820, 1180], BOOTHS + ["Barrel"], ["coffee", "lemonade"],
          [queue("Riders", "ClientQueue", 3, 14, ["Simple_1", "Simple_2", "Simple_1"], [COFFEE, LEMONADE], None,
                 BOOTHS),
           queue("Passing", "ClientQueue", 10, 22, ["Simple_1"], [LEMONADE], None, ["Barrel"])])
    level(13, "Level 13: the honey jar. A black coffee on the tray sweetened with honey makes a\n"
          "honey coffee, the saloon's own.",
          180, [600, 950, 1250], BOOTHS + ["Barrel"], ["coffee", "honey", "lemonade"],
          [queue("Riders", "ClientQueue", 3, 14, ["Simple_1", "Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [COFFEE, LEMONADE], [HONEY], BOOTHS),
           queue("Passing", "ClientQueue", 12, 22, ["Simple_1", "Hard_1"], [LEMONADE, COFFEE], [HONEY],
                 ["Barrel"])])
    level(14, "Level 14: the grill. Raw steaks from the crate sizzle on it and must come off in\n"
          "time, or they char into the bucket.",
          180, [600, 880, 1100], BOOTHS + ["Barrel"], ["grill", "coffee", "lemonade"],
          [queue("Riders", "ClientQueue", 3, 15, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Simple_2"],
                 [COFFEE, LEMONADE], [STEAK], BOOTHS),
           queue("Passing", "ClientQueue", 12, 22, ["Simple_1", "Hard_1"], [LEMONADE], [STEAK], ["Barrel"])])
    level(15, "Level 15: the griddle. A tortilla and a ladle of beans make a bean taco; the\n"
          "poker table opens for groups of three.",
          190, [550, 820, 1050], BOOTHS + ["Poker"], ["grill", "tortilla", "beans", "coffee"],
          [queue("Riders", "ClientQueue", 3, 15, ["Hard_1", "Simple_1", "Hard_1_Simple_1"],
                 [COFFEE], [BEAN_TACO, STEAK], BOOTHS),
           queue("Poker", "ClientQueue", 20, 38, ["Hard_1_Simple_1", "Simple_3", "Hard_2"], [COFFEE],
                 [BEAN_TACO, STEAK], ["Poker"])],
          counts={"Poker": 3})
    level(16, "Level 16: chili peppers. Tacos now come with beans, with chili, or with both,\n"
          "and the staff wear the saloon's cowboy hats.",
          190, [700, 1050, 1300], BOOTHS + ["Barrel"], ["tortilla", "beans", "pepper", "coffee", "lemonade"],
          [queue("Riders", "ClientQueue", 3, 14, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [COFFEE, LEMONADE], [BEAN_TACO, CHILI_TACO, FULL_TACO], BOOTHS),
           queue("Passing", "ClientQueue", 12, 22, ["Hard_1", "Simple_1"], [LEMONADE], [CHILI_TACO, BEAN_TACO],
                 ["Barrel"])])
    level(17, "Level 17: the pie safe and the saddlebag. Cherry pie by the slice, and riders\n"
          "on the road order food for the trail without getting off their horses.",
          190, [600, 950, 1150], BOOTHS + ["Barrel", "Saddlebag"], ["grill", "coffee", "pie", "lemonade"],
          [queue("Riders", "ClientQueue", 3, 15, ["Simple_1", "Hard_1_Simple_1", "Simple_2", "Hard_1"],
                 [COFFEE, PIE, LEMONADE], [STEAK], BOOTHS),
           queue("Passing", "ClientQueue", 12, 24, ["Simple_1", "Hard_1"], [PIE, LEMONADE], [STEAK], ["Barrel"]),
           queue("Trail", "DeliveryBoxQueue", 30, 20, ["Simple_2", "Hard_1_Simple_1", "Hard_2"], [PIE, COFFEE],
                 [STEAK], ["Saddlebag"])])
    level(18, "Level 18: the shoeshine stand. Riders come in one after another to have their\n"
          "boots shined by the hero, and each leaves a heart behind.",
          190, [500, 750, 920], BOOTHS + ["Poker"], ["tortilla", "beans", "pepper", "coffee", "honey",
                                                       "shoeshine"],
          [queue("Riders", "ClientQueue", 3, 15, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [COFFEE], [BEAN_TACO, CHILI_TACO, HONEY], BOOTHS),
           queue("Poker", "ClientQueue", 20, 40, ["Hard_1_Simple_1", "Hard_2", "Simple_3"], [COFFEE],
                 [FULL_TACO, HONEY], ["Poker"])],
          shop=("TipJar",), counts={"Poker": 3})
    level(19, "Level 19: the marshal's regular table. One rider keeps the barrel table for\n"
          "three orders in a row while the booths fill and the trail riders keep ordering.",
          200, [500, 780, 920], BOOTHS + ["Barrel", "Saddlebag"],
          ["grill", "tortilla", "beans", "coffee", "honey"],
          [queue("Riders", "ClientQueue", 3, 15, ["Hard_1_Simple_1", "Simple_2", "Hard_1", "Hard_2"],
                 [COFFEE], [STEAK, BEAN_TACO, HONEY], BOOTHS),
           queue("Regular", "OneClientQueue", 8, 18, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [COFFEE],
                 [STEAK, HONEY], ["Barrel"], cycle=False),
           queue("Trail", "DeliveryBoxQueue", 35, 22, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [COFFEE], [BEAN_TACO, STEAK], ["Saddlebag"])],
          shop=("TipJar", "Cushions"))
    level(20, "Level 20: the big cattle drive comes to town: steaks, tacos, coffee and lemonade at\n"
          "once, groups at the poker table, the regular at the barrel and boots to shine.",
          200, [600, 950, 1200], BOOTHS + ["Poker", "Barrel"],
          ["grill", "tortilla", "beans", "coffee", "lemonade", "shoeshine"],
          [queue("Riders", "ClientQueue", 3, 16, ["Hard_1_Simple_1", "Simple_2", "Hard_2", "Hard_1"],
                 [COFFEE, LEMONADE], [STEAK, BEAN_TACO], BOOTHS),
           queue("Regular", "OneClientQueue", 8, 18, ["Hard_1", "Hard_1_Simple_1", "Simple_2"], [LEMONADE, COFFEE],
                 [STEAK, BEAN_TACO], ["Barrel"], cycle=False),
           queue("Poker", "ClientQueue", 25, 42, ["Hard_1_Simple_2", "Hard_2_Simple_1"], [COFFEE, LEMONADE],
                 [BEAN_TACO, STEAK], ["Poker"])],
          shop=("TipJar", "Cushions", "QuickOven"), counts={"Poker": 3})
    level(62, "Challenge level of the saloon: the griddle with every filling and honey coffee at\n"
          "full tilt, groups of four who order a second round, trail orders and a short day.",
          170, [500, 760, 940], BOOTHS + ["Poker", "Saddlebag"],
          ["tortilla", "beans", "pepper", "coffee", "honey", "pie"],
          [queue("Riders", "ClientQueue", 3, 13, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [COFFEE, PIE],
                 [HONEY, FULL_TACO, CHILI_TACO], BOOTHS, second=["Simple_1", "Hard_1"]),
           queue("Poker", "ClientQueue", 18, 40, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [COFFEE, PIE],
                 [BEAN_TACO, HONEY, FULL_TACO], ["Poker"]),
           queue("Trail", "DeliveryBoxQueue", 25, 20, ["Hard_1_Simple_1", "Hard_2"], [PIE, COFFEE],
                 [CHILI_TACO, BEAN_TACO], ["Saddlebag"])],
          shop=("TipJar", "Cushions"), counts={"Poker": 4})
    level(104, "Bonus level: taco night. A short evening at the griddle, nothing but tacos for\n"
           "the booths and the barrel table.",
           100, [400, 600, 800], BOOTHS + ["Barrel"], ["tortilla", "beans", "pepper"],
           [queue("Riders", "ClientQueue", 2, 11, ["Hard_1", "Hard_2", "Hard_1"], [], [BEAN_TACO, CHILI_TACO,
                                                                                      FULL_TACO], BOOTHS),
            queue("Passing", "ClientQueue", 6, 16, ["Hard_1"], [], [FULL_TACO, BEAN_TACO], ["Barrel"])])
    level(105, "Bonus level: the poker game. Groups of four around the table want coffee, pie and\n"
           "lemonade, round after round, for one short evening.",
           100, [250, 420, 530], ["Poker", "Booth2"], ["coffee", "pie", "lemonade"],
           [queue("Poker", "ClientQueue", 2, 26, ["Simple_4", "Simple_3"], [COFFEE, PIE, LEMONADE], None,
                  ["Poker"]),
            queue("Riders", "ClientQueue", 8, 14, ["Simple_2", "Simple_1"], [LEMONADE, PIE], None, ["Booth2"])],
           counts={"Poker": 4})


if __name__ == "__main__":
    main()
