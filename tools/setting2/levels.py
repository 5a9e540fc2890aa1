#!/usr/bin/env python3
"""Writes the beach shack's level scenes and their task lists from the table below.

Each level is the beach shack with some of its places switched off, the machines it uses on
the counter's slots, its queues and its times. The table is the source: change a level
here and run

    tools/setting2/levels.py          # rewrites assets/scenes/level_N.json and LevelTask files

Thresholds are balanced with `thc-sim --balance` (expert three stars, novice not).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.levels import Kitchen  # noqa: E402

G = "sprites/setting2/goods/"
TEA, MINT, FISH, SMOOTHIE, MELON = (G + n for n in ("1_iced_tea", "12_tea_mint", "fish", "smoothie",
                                                     "melon_slice"))
SHRIMP_ROLL, AVOCADO_ROLL, FULL_ROLL = (G + n for n in ("12_roll_shrimp", "13_roll_avocado", "123_roll_full"))

# The counter's machines in the order they stand from left to right; a level's pieces
# take neighbouring slots in the middle of the counter.
KITCHEN = Kitchen(
    folder="setting2", room="shack", room_name="Shack",
    places=["Parasol1", "Parasol2", "Blanket", "SurfBar", "Cooler"],
    slots=[-2.6, -1.55, -0.5, 0.55, 1.6, 2.65, 3.7], y=1.15,
    order=["grill", "fish_box", "bun_basket", "roll_board", "shrimp_bowl", "avocado_box", "melon_table", "tea_urn",
           "mint_pot", "blender"],
    names={"grill": "Grill", "fish_box": "FishBox", "bun_basket": "BunBasket", "roll_board": "RollBoard",
           "shrimp_bowl": "ShrimpBowl", "avocado_box": "AvocadoBox", "melon_table": "MelonTable", "tea_urn": "TeaUrn",
           "mint_pot": "MintPot", "blender": "Blender"},
    pieces={"grill": ["grill", "fish_box"], "roll": ["bun_basket", "roll_board"], "shrimp": ["shrimp_bowl"],
            "avocado": ["avocado_box"], "tea": ["tea_urn"], "mint": ["mint_pot"], "smoothie": ["blender"],
            "melon": ["melon_table"]},
    fed={"fish_box": "Grill", "bun_basket": "RollBoard", "shrimp_bowl": "RollBoard", "avocado_box": "RollBoard"},
    bin=("pail", "Pail", 5.0, 0.7),
    extras={"surf_wax": ("surf_wax", "SurfWax", 5.5, -0.9)})
queue, level = KITCHEN.queue, KITCHEN.level


PARASOLS = ["Parasol1", "Parasol2"]


def main():
    level(21, "Level 21: the first morning at the Sandy Hat. Sunbathers sit down under the two\n"
          "parasols and ask for iced tea from the urn.",
          150, [300, 520, 750], PARASOLS, ["tea"],
          [queue("Sunbathers", "ClientQueue", 3, 13, ["Simple_1"], [TEA], None, PARASOLS)])
    level(22, "Level 22: berry smoothies from the blender for the hot noon, and the surfboard bar\n"
          "opens for swimmers who stop for a quick glass.",
          170, [500, 900, 1400], PARASOLS + ["SurfBar"], ["tea", "smoothie"],
          [queue("Sunbathers", "ClientQueue", 3, 14, ["Simple_1", "Simple_2", "Simple_1"], [TEA, SMOOTHIE], None,
                 PARASOLS),
           queue("Swimmers", "ClientQueue", 10, 22, ["Simple_1"], [SMOOTHIE], None, ["SurfBar"])])
    level(23, "Level 23: the mint pot. An iced tea on the tray with a sprig of mint makes a mint\n"
          "tea, the shack's own.",
          180, [600, 1000, 1440], PARASOLS + ["SurfBar"], ["tea", "mint", "smoothie"],
          [queue("Sunbathers", "ClientQueue", 3, 14, ["Simple_1", "Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, SMOOTHIE], [MINT], PARASOLS),
           queue("Swimmers", "ClientQueue", 12, 22, ["Simple_1", "Hard_1"], [SMOOTHIE, TEA], [MINT],
                 ["SurfBar"])])
    level(24, "Level 24: the barbecue. Fresh fish from the box on ice sizzles on it and must come\n"
          "off in time, or it chars into the pail.",
          180, [600, 950, 1350], PARASOLS + ["SurfBar"], ["grill", "tea", "smoothie"],
          [queue("Sunbathers", "ClientQueue", 3, 15, ["Hard_1", "Simple_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA, SMOOTHIE], [FISH], PARASOLS),
           queue("Swimmers", "ClientQueue", 12, 22, ["Simple_1", "Hard_1"], [SMOOTHIE], [FISH], ["SurfBar"])])
    level(25, "Level 25: the roll board. A bun and a spoon of shrimp make a shrimp roll; the beach\n"
          "blanket opens for families of three.",
          190, [550, 850, 1100], PARASOLS + ["Blanket"], ["grill", "roll", "shrimp", "tea"],
          [queue("Sunbathers", "ClientQueue", 3, 15, ["Hard_1", "Simple_1", "Hard_1_Simple_1"],
                 [TEA], [SHRIMP_ROLL, FISH], PARASOLS),
           queue("Families", "ClientQueue", 20, 38, ["Hard_1_Simple_1", "Simple_3", "Hard_2"], [TEA],
                 [SHRIMP_ROLL, FISH], ["Blanket"])],
          counts={"Blanket": 3})
    level(26, "Level 26: avocado. Rolls now come with shrimp, with avocado, or with both, and the\n"
          "staff wear the beach's straw hats.",
          190, [700, 1100, 1550], PARASOLS + ["SurfBar"], ["roll", "shrimp", "avocado", "tea", "smoothie"],
          [queue("Sunbathers", "ClientQueue", 3, 14, ["Hard_1", "Hard_1_Simple_1", "Simple_2", "Hard_2"],
                 [TEA, SMOOTHIE], [SHRIMP_ROLL, AVOCADO_ROLL, FULL_ROLL], PARASOLS),
           queue("Swimmers", "ClientQueue", 12, 22, ["Hard_1", "Simple_1"], [SMOOTHIE], [AVOCADO_ROLL, SHRIMP_ROLL],
                 ["SurfBar"])])
    level(27, "Level 27: the melon table and the cooler. The fishing boat brings watermelons, and\n"
          "sunbathers on their towels order to take away from the cooler on the boardwalk.",
          190, [600, 1000, 1400], PARASOLS + ["SurfBar", "Cooler"], ["grill", "tea", "melon", "smoothie"],
          [queue("Sunbathers", "ClientQueue", 3, 15, ["Simple_1", "Hard_1_Simple_1", "Simple_2", "Hard_1"],
                 [TEA, MELON, SMOOTHIE], [FISH], PARASOLS),
           queue("Swimmers", "ClientQueue", 12, 24, ["Simple_1", "Hard_1"], [MELON, SMOOTHIE], [FISH], ["SurfBar"]),
           queue("Towels", "DeliveryBoxQueue", 30, 20, ["Simple_2", "Hard_1_Simple_1", "Hard_2"], [MELON, TEA],
                 [FISH], ["Cooler"])])
    level(28, "Level 28: the surf wax stand. Surfers come along the boardwalk one after another to\n"
          "have their boards waxed by the hero, and each leaves a heart behind.",
          190, [500, 780, 1040], PARASOLS + ["Blanket"], ["roll", "shrimp", "avocado", "tea", "mint",
                                                           "surf_wax"],
          [queue("Sunbathers", "ClientQueue", 3, 15, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA], [SHRIMP_ROLL, AVOCADO_ROLL, MINT], PARASOLS),
           queue("Families", "ClientQueue", 20, 40, ["Hard_1_Simple_1", "Hard_2", "Simple_3"], [TEA],
                 [FULL_ROLL, MINT], ["Blanket"])],
          shop=("TipJar",), counts={"Blanket": 3})
    level(29, "Level 29: the lifeguard's break. One guest keeps the surfboard bar for three orders\n"
          "in a row while the parasols fill and the towels keep ordering from the cooler.",
          200, [500, 800, 1000], PARASOLS + ["SurfBar", "Cooler"],
          ["grill", "roll", "shrimp", "tea", "mint"],
          [queue("Sunbathers", "ClientQueue", 3, 15, ["Hard_1_Simple_1", "Simple_2", "Hard_1", "Hard_2"],
                 [TEA], [FISH, SHRIMP_ROLL, MINT], PARASOLS),
           queue("Regular", "OneClientQueue", 8, 18, ["Simple_1", "Hard_1", "Hard_1_Simple_1"], [TEA],
                 [FISH, MINT], ["SurfBar"], cycle=False),
           queue("Towels", "DeliveryBoxQueue", 35, 22, ["Hard_1", "Hard_1_Simple_1", "Simple_2"],
                 [TEA], [SHRIMP_ROLL, FISH], ["Cooler"])],
          shop=("TipJar", "Cushions"))
    level(30, "Level 30: the summer festival on the beach: fish, rolls, tea and smoothies at once,\n"
          "families on the blanket, the regular at the surfboard bar and boards to wax.",
          200, [600, 1000, 1260], PARASOLS + ["Blanket", "SurfBar"],
          ["grill", "roll", "shrimp", "tea", "smoothie", "surf_wax"],
          [queue("Sunbathers", "ClientQueue", 3, 16, ["Hard_1_Simple_1", "Simple_2", "Hard_2", "Hard_1"],
                 [TEA, SMOOTHIE], [FISH, SHRIMP_ROLL], PARASOLS),
           queue("Regular", "OneClientQueue", 8, 18, ["Hard_1", "Hard_1_Simple_1", "Simple_2"], [SMOOTHIE, TEA],
                 [FISH, SHRIMP_ROLL], ["SurfBar"], cycle=False),
           queue("Families", "ClientQueue", 25, 42, ["Hard_1_Simple_2", "Hard_2_Simple_1"], [TEA, SMOOTHIE],
                 [SHRIMP_ROLL, FISH], ["Blanket"])],
          shop=("TipJar", "Cushions", "QuickOven"), counts={"Blanket": 3})
    level(63, "Challenge level of the beach: the roll board with every filling and mint tea at\n"
          "full tilt, families of four who order a second round, cooler orders and a short day.",
          170, [500, 800, 1000], PARASOLS + ["Blanket", "Cooler"],
          ["roll", "shrimp", "avocado", "tea", "mint", "melon"],
          [queue("Sunbathers", "ClientQueue", 3, 13, ["Hard_1_Simple_1", "Hard_2", "Hard_1"], [TEA, MELON],
                 [MINT, FULL_ROLL, AVOCADO_ROLL], PARASOLS, second=["Simple_1", "Hard_1"]),
           queue("Families", "ClientQueue", 18, 40, ["Hard_2_Simple_1", "Hard_1_Simple_2"], [TEA, MELON],
                 [SHRIMP_ROLL, MINT, FULL_ROLL], ["Blanket"]),
           queue("Towels", "DeliveryBoxQueue", 25, 20, ["Hard_1_Simple_1", "Hard_2"], [MELON, TEA],
                 [AVOCADO_ROLL, SHRIMP_ROLL], ["Cooler"])],
          shop=("TipJar", "Cushions"), counts={"Blanket": 4})
    level(107, "Bonus level: the fish fry. A short evening at the barbecue, grilled fish and iced\n"
           "tea for the parasols and the surfboard bar.",
           100, [350, 550, 760], PARASOLS + ["SurfBar"], ["grill", "tea"],
           [queue("Sunbathers", "ClientQueue", 2, 12, ["Hard_1", "Hard_1_Simple_1", "Hard_1"], [TEA], [FISH],
                  PARASOLS),
            queue("Swimmers", "ClientQueue", 6, 16, ["Hard_1", "Simple_1"], [TEA], [FISH], ["SurfBar"])])
    level(108, "Bonus level: the sunset picnic. Families of four on the blanket want smoothies,\n"
           "melon and iced tea, round after round, for one short evening.",
           100, [250, 420, 600], ["Blanket", "Parasol2"], ["tea", "melon", "smoothie"],
           [queue("Families", "ClientQueue", 2, 26, ["Simple_4", "Simple_3"], [TEA, MELON, SMOOTHIE], None,
                  ["Blanket"]),
            queue("Sunbathers", "ClientQueue", 8, 14, ["Simple_2", "Simple_1"], [SMOOTHIE, MELON], None,
                  ["Parasol2"])],
           counts={"Blanket": 4})


if __name__ == "__main__":
    main()
