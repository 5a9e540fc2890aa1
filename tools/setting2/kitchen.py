#!/usr/bin/env python3
"""The beach shack's machines and goods: the iced tea urn and the mint pot, the barbecue with
its fish box and pail, the roll board with the bun basket, the shrimp bowl and the avocado
box, the smoothie blender, the melon table and the surf wax stand. Pictures, clips and prefabs."""
from art import CORAL, CREAM, GOLD, GREEN, OUTLINE, RED, SEA, TEAL, WOOD, WOOD_DARK, WOOD_LIGHT, shadow, st, svg
from settings.kitchen import S0, Workshop, steam

WS = Workshop("setting2")

O, G = WS.O, WS.G
good = WS.good
S2 = "audio/setting2"
IRON = "#4a4e69"
IRON_DARK = "#2b2d42"
TIN = "#d9e2ec"
TEA = "#c8742c"
MELON = "#f25c54"


def flames(x, y, w):
    return "".join(f'<path d="M{x + i * w / 3 + 4} {y} q6 -14 12 0 z" fill="#ff9f1c" stroke="#e63946" '
                   f'stroke-width="2"/>' for i in range(3))


def ice(x, y):
    return (f'<rect x="{x}" y="{y}" width="9" height="9" rx="2" fill="#ffffff" opacity="0.85" '
            f'transform="rotate(15 {x + 4} {y + 4})"/>')


# ---------------------------------------------------------------- goods (64 x 64)

def glass(drink, extra=""):
    return (f'<path d="M16 14 H48 L44 56 H20 Z" {st("#e8f6ff", 3)}/>'
            f'<path d="M18 26 H46 L43 54 H21 Z" fill="{drink}"/>{ice(24, 30)}{ice(34, 36)}'
            f'<path d="M38 6 L32 40" stroke="{CORAL}" stroke-width="4" stroke-linecap="round"/>{extra}')


def fish(colour, extra=""):
    return (f'<path d="M10 34 Q24 18 42 26 L54 18 L52 34 L54 50 L42 42 Q24 50 10 34 Z" {st(colour, 3)}/>'
            f'<circle cx="20" cy="32" r="2.5" fill="{OUTLINE}"/>{extra}')


def roll(filling):
    return (f'<ellipse cx="32" cy="46" rx="28" ry="6" {st(TIN, 2.5)}/>'
            f'<path d="M6 42 Q6 24 32 24 Q58 24 58 42 Z" {st("#f2c078", 3)}/>'
            f'{filling}<path d="M10 30 Q32 16 54 30" fill="none" stroke="#d9a05b" stroke-width="3"/>')


def make_goods():
    good("urn_tea", f'<path d="M18 14 H46 L50 52 H14 Z" {st(TEA, 3)}/>' + ice(26, 26) + ice(36, 34))
    good("mint", f'<path d="M32 56 V26" stroke="{OUTLINE}" stroke-width="3"/>'
         f'<path d="M32 30 Q14 26 12 12 Q28 12 32 30 Z" {st(GREEN, 3)}/>'
         f'<path d="M32 38 Q50 34 52 18 Q36 20 32 38 Z" {st(GREEN, 3)}/>')
    good("1_iced_tea", glass(TEA))
    good("12_tea_mint", glass("#a8c256", f'<path d="M46 12 Q36 10 36 2 Q46 2 46 12 Z" {st(GREEN, 2)}/>'
                                         f'<path d="M48 14 Q58 12 58 4 Q48 4 48 14 Z" {st(GREEN, 2)}/>'))
    good("raw_fish", fish("#9bc1bc", f'<path d="M26 30 q6 4 12 0" stroke="#ffffff" stroke-width="3" fill="none"/>'))
    good("fish", f'<ellipse cx="32" cy="48" rx="28" ry="8" {st(TIN, 3)}/>'
         + fish("#e09f3e", f'<path d="M24 26 L30 42 M32 24 L38 42" stroke="#9c6644" stroke-width="3"/>')
         + f'<circle cx="50" cy="14" r="6" {st("#f7e26b", 2)}/>')
    good("burnt_fish", fish("#3a2a24", '<path d="M24 16 c-4 -6 4 -8 0 -14" stroke="#9aa5b1" stroke-width="3" '
                                       'fill="none"/>'))
    good("1_bun", f'<path d="M6 42 Q6 22 32 22 Q58 22 58 42 Z" {st("#f2c078", 3)}/>'
         f'<path d="M16 30 l4 -2 M30 27 l4 -2 M44 30 l4 -2" stroke="#fff3d6" stroke-width="3"/>')
    good("2_shrimp", f'<path d="M12 30 H52 Q50 54 32 54 Q14 54 12 30 Z" {st("#ffffff", 3)}/>'
         + "".join(f'<path d="M{x} 30 q8 -10 14 0 q-6 6 -14 0 z" {st(CORAL, 2)}/>' for x in (16, 30, 38)))
    good("3_avocado", f'<path d="M32 8 Q14 30 16 44 Q20 58 32 58 Q44 58 48 44 Q50 30 32 8 Z" {st("#90a955", 3)}/>'
         f'<path d="M32 16 Q20 32 22 44 Q26 52 32 52 Q38 52 42 44 Q44 32 32 16 Z" fill="#d9ed92"/>'
         f'<circle cx="32" cy="42" r="7" {st("#7f5539", 2)}/>')
    shrimp = "".join(f'<path d="M{x} 26 q8 -10 14 0 q-6 6 -14 0 z" {st(CORAL, 2)}/>' for x in (12, 26, 40))
    avocado = "".join(f'<ellipse cx="{x}" cy="26" rx="7" ry="4" {st("#b5e48c", 2)}/>' for x in (18, 32, 46))
    lettuce = (f'<path d="M10 30 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0" stroke="{GREEN}" '
               f'stroke-width="4" fill="none"/>')
    good("12_roll_shrimp", roll(lettuce + shrimp))
    good("13_roll_avocado", roll(lettuce + avocado))
    good("123_roll_full", roll(lettuce + avocado + shrimp + f'<circle cx="32" cy="20" r="4" fill="#fff3b0"/>'))
    good("smoothie", f'<path d="M18 14 H46 L42 56 H22 Z" {st("#fde2e4", 3)}/>'
         f'<path d="M20 24 H44 L42 54 H22 Z" fill="#ff8fab"/>'
         f'<path d="M20 24 Q32 16 44 24" fill="#ffc2d1" stroke="{OUTLINE}" stroke-width="2"/>'
         f'<circle cx="44" cy="14" r="7" {st(RED, 2)}/><path d="M44 7 q3 -4 7 -4" stroke="{GREEN}" '
         f'stroke-width="2" fill="none"/><path d="M28 4 L34 40" stroke="{TEAL}" stroke-width="4" '
         f'stroke-linecap="round"/>')
    good("melon_slice", f'<path d="M6 26 Q32 62 58 26 Z" {st(GREEN, 3)}/>'
         f'<path d="M11 26 Q32 54 53 26 Z" fill="#fefae0"/>'
         f'<path d="M14 26 Q32 50 50 26 Z" fill="{MELON}"/>'
         + "".join(f'<ellipse cx="{x}" cy="{y}" rx="1.6" ry="2.6" fill="{OUTLINE}"/>'
                   for x, y in ((24, 32), (32, 38), (40, 32), (32, 30))))


# ---------------------------------------------------------------- machines

def urn(inner=""):
    """The iced tea urn on its stand; inner shows what it is doing."""
    return (shadow(55, 134, 46)
            + f'<rect x="20" y="104" width="70" height="30" rx="6" {st(WOOD, 3)}/>'
            + f'<path d="M24 22 H86 L82 104 H28 Z" {st("#f1f7ff", 4)}/>'
            + f'<path d="M28 44 H82 L80 100 H30 Z" fill="{TEA}" opacity="0.9"/>'
            + inner
            + f'<rect x="20" y="14" width="70" height="12" rx="5" {st(TEAL, 3)}/>'
            + f'<circle cx="55" cy="10" r="5" {st(TEAL, 2.5)}/>'
            + f'<rect x="48" y="92" width="14" height="16" rx="3" {st(IRON, 2)}/>')


def make_machines():
    svg(f"{O}/tea_urn", 110, 140, urn(ice(38, 56) + ice(58, 70)), (0.5, 0.04))
    svg(f"{O}/tea_urn_brewing", 110, 140, urn('<path d="M40 60 q6 -10 12 0 q6 10 12 0" stroke="#ffffff" '
                                              'stroke-width="4" fill="none" opacity="0.7"/>'), (0.5, 0.04))
    svg(f"{O}/tea_urn_ready", 110, 140, urn(ice(38, 56) + ice(58, 70) + ice(46, 80)
                                            + f'<circle cx="90" cy="30" r="10" {st(GOLD, 2.5)}/>'), (0.5, 0.04))
    svg(f"{O}/mint_pot", 80, 100, shadow(40, 94, 30)
        + f'<path d="M14 52 H66 L58 92 H22 Z" {st("#e07a5f", 4)}/>'
        + f'<rect x="10" y="46" width="60" height="12" rx="4" {st("#f4a261", 3)}/>'
        + "".join(f'<path d="M{x} 48 Q{x - 14} {y} {x - 4} {y - 14} Q{x + 6} {y} {x} 48 Z" {st(GREEN, 2.5)}/>'
                  for x, y in ((26, 26), (40, 18), (54, 28), (34, 34), (48, 36))), (0.5, 0.05))

    def grill(top):
        return (shadow(65, 138, 58)
                + f'<path d="M30 80 L16 138 M100 80 L114 138 M65 80 V138" stroke="{IRON_DARK}" stroke-width="6"/>'
                + f'<path d="M8 40 H122 Q118 92 65 92 Q12 92 8 40 Z" {st(RED, 4)}/>'
                + f'<ellipse cx="65" cy="40" rx="58" ry="12" {st(IRON_DARK, 3)}/>'
                + "".join(f'<path d="M{x} 32 V48" stroke="#8d99ae" stroke-width="2"/>' for x in range(20, 112, 12))
                + top)
    fish_at = 'M30 34 Q48 16 74 26 L92 16 L90 32 L92 46 L74 38 Q48 48 30 34 Z'
    svg(f"{O}/grill", 130, 144, grill(""), (0.5, 0.04))
    svg(f"{O}/grill_cooking", 130, 144, grill(f'<path d="{fish_at}" {st("#9bc1bc", 3)}/>' + flames(30, 56, 70)),
        (0.5, 0.04))
    svg(f"{O}/grill_ready", 130, 144, grill(f'<path d="{fish_at}" {st("#e09f3e", 3)}/>'
                                            f'<path d="M48 24 L54 40 M60 22 L66 40" stroke="#9c6644" '
                                            f'stroke-width="3"/>' + steam(52, 12)), (0.5, 0.04))
    svg(f"{O}/grill_burnt", 130, 144, grill(f'<path d="{fish_at}" {st("#2b1d18", 3)}/>'
                                            f'<circle cx="50" cy="8" r="9" fill="#8d99ae" opacity="0.8"/>'
                                            f'<circle cx="68" cy="2" r="7" fill="#8d99ae" opacity="0.7"/>'),
        (0.5, 0.04))

    def basket(w, h, load, colour=WOOD_LIGHT):
        return (shadow(w / 2, h - 6, w / 2 - 6)
                + load
                + f'<path d="M6 {h * 0.4} H{w - 6} L{w - 14} {h - 6} H14 Z" {st(colour, 4)}/>'
                + "".join(f'<path d="M{x} {h * 0.42} L{x - 4} {h - 8}" stroke="{WOOD_DARK}" stroke-width="2.5"/>'
                          for x in range(20, w - 10, 14)))
    svg(f"{O}/fish_box", 110, 90, shadow(55, 84, 50)
        + "".join(f'<path d="M{x} 40 Q{x + 14} 24 {x + 34} 32 L{x + 44} 24 L{x + 42} 36 L{x + 44} 46 L{x + 34} 40 '
                  f'Q{x + 14} 48 {x} 40 Z" {st("#9bc1bc", 2.5)}/>' for x in (14, 46))
        + f'<rect x="6" y="40" width="98" height="44" rx="8" {st(SEA, 4)}/>'
        + "".join(f'<rect x="{x}" y="34" width="14" height="10" rx="2" fill="#ffffff" opacity="0.9"/>'
                  for x in (20, 52, 80))
        + f'<path d="M20 62 H90" stroke="{CREAM}" stroke-width="4"/>', (0.5, 0.05))
    svg(f"{O}/bun_basket", 110, 90, basket(110, 90, "".join(
        f'<path d="M{x} 40 Q{x} 22 {x + 20} 22 Q{x + 40} 22 {x + 40} 40 Z" {st("#f2c078", 2.5)}/>'
        for x in (14, 36, 56))), (0.5, 0.05))
    svg(f"{O}/shrimp_bowl", 100, 90, shadow(50, 84, 40)
        + "".join(f'<path d="M{x} 36 q10 -14 18 0 q-8 8 -18 0 z" {st(CORAL, 2)}/>' for x in (18, 34, 50, 66))
        + f'<path d="M8 34 H92 Q90 84 50 84 Q10 84 8 34 Z" {st("#ffffff", 4)}/>'
        + f'<path d="M14 50 H86" stroke="{SEA}" stroke-width="4"/>', (0.5, 0.05))
    svg(f"{O}/avocado_box", 100, 90, basket(100, 90, "".join(
        f'<path d="M{x + 8} 10 Q{x - 4} 28 {x} 40 H{x + 16} Q{x + 20} 28 {x + 8} 10 Z" {st("#90a955", 2.5)}/>'
        for x in (14, 34, 54, 72)), "#ccd5ae"), (0.5, 0.05))
    svg(f"{O}/roll_board", 130, 60, shadow(65, 52, 56)
        + f'<rect x="6" y="18" width="118" height="30" rx="10" {st(WOOD, 4)}/>'
        + f'<circle cx="112" cy="33" r="5" fill="{WOOD_DARK}"/>'
        + f'<path d="M18 26 H96" stroke="{WOOD_LIGHT}" stroke-width="3"/>', (0.5, 0.3))
    svg(f"{O}/pail", 90, 100, shadow(45, 94, 36)
        + f'<path d="M12 26 H78 L70 94 H20 Z" {st(TEAL, 4)}/>'
        + f'<path d="M14 40 H76" stroke="{CREAM}" stroke-width="4"/>'
        + f'<path d="M30 60 l8 -12 l8 12 l-8 -3 z" {st(GOLD, 2)}/>'
        + f'<path d="M12 26 Q45 -8 78 26" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.05))
    fruit = "".join(f'<circle cx="{x}" cy="{y}" r="9" {st(c, 2.5)}/>'
                    for x, y, c in ((40, 26, RED), (58, 22, "#ffb703"), (72, 30, "#ff8fab")))
    svg(f"{O}/blender", 110, 140, shadow(55, 134, 48)
        + f'<path d="M28 20 H82 L74 92 H36 Z" {st("#e8f6ff", 4)}/>'
        + f'<path d="M32 50 H78 L74 90 H36 Z" fill="#ff8fab" opacity="0.9"/>' + fruit
        + f'<rect x="24" y="12" width="62" height="12" rx="5" {st(IRON, 3)}/>'
        + f'<path d="M22 92 H88 L94 134 H16 Z" {st(CORAL, 4)}/>'
        + f'<circle cx="55" cy="114" r="9" {st(CREAM, 3)}/>', (0.5, 0.04))
    svg(f"{O}/melon_table", 130, 140, shadow(65, 134, 58)
        + f'<path d="M16 70 L10 134 M114 70 L120 134" stroke="{WOOD_DARK}" stroke-width="8" stroke-linecap="round"/>'
        + f'<rect x="4" y="60" width="122" height="16" rx="5" {st(WOOD, 3)}/>'
        + f'<path d="M4 76 H126 L118 92 H12 Z" {st(CREAM, 3)}/>'
        + "".join(f'<path d="M{x} 76 v14" stroke="{RED}" stroke-width="6"/>' for x in range(18, 120, 16)), (0.5, 0.04))
    for n in range(1, 5):
        slices = "".join(f'<path d="M{14 + i * 26} 40 Q{27 + i * 26} 62 {40 + i * 26} 40 Z" {st(GREEN, 2.5)}/>'
                         f'<path d="M{17 + i * 26} 41 Q{27 + i * 26} 57 {37 + i * 26} 41 Z" fill="{MELON}"/>'
                         for i in range(n))
        svg(f"{O}/melon_{n}", 130, 140, f'<g transform="translate(0 20)">{slices}</g>', (0.5, 0.04))
    svg(f"{O}/surf_wax", 110, 110, shadow(55, 104, 46)
        + f'<rect x="12" y="40" width="86" height="64" rx="6" {st(TEAL, 4)}/>'
        + f'<rect x="20" y="50" width="70" height="24" rx="4" fill="{CREAM}"/>'
        + f'<path d="M30 62 q12 -8 24 0 t24 0" stroke="{SEA}" stroke-width="3" fill="none"/>'
        + f'<rect x="24" y="22" width="24" height="18" rx="5" {st("#fff3b0", 3)}/>'
        + f'<rect x="58" y="24" width="26" height="16" rx="5" {st("#ffc2d1", 3)}/>'
        + f'<path d="M8 40 H102" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>', (0.5, 0.05))
    svg(f"{O}/wax_crate", 80, 130, shadow(40, 124, 34)
        + f'<path d="M10 4 Q4 60 14 124 H30 Q22 60 22 4 Z" {st(GOLD, 3)}/>'
        + f'<rect x="8" y="66" width="64" height="58" rx="6" {st(WOOD, 4)}/>'
        + f'<path d="M10 86 H70 M10 104 H70" stroke="{WOOD_DARK}" stroke-width="3"/>', (0.5, 0.5))


# ---------------------------------------------------------------- clips

def make_clips():
    brew = WS.brew_clip("tea_brew", "The tea urn over its brewing run: the tea swirls (0 to 1), then waits iced and\n"
                        "ready until it is poured; the resting urn shows at 3.",
                        "tea_urn_brewing", "tea_urn_ready", "tea_urn")
    grill = WS.cook_clip("fish_cook", "The barbecue over a fish: it sizzles over the flames (0 to 1), lies\n"
                         "golden and steaming while ready (1 to 2) and smokes black while it burns (2 to 3);\n"
                         "the cold barbecue shows at 3.")
    blend = WS.shake_clip("blender_work", "The blender while the hero mixes a smoothie: it shakes and whirs,\n"
                          "then it settles.")
    return brew, grill, blend


# ---------------------------------------------------------------- prefabs

def make_prefabs(brew, grill, blend):
    WS.brewer("tea_urn", "Iced tea urn. It brews a batch of iced tea by itself (5 s: the tea swirls), then\n"
              "keeps it cold until the hero pours a glass: it never spoils. Pouring puts an iced tea on the\n"
              "tray; the next batch starts 1 s later. The urn also holds the tea recipes of the tray: mint\n"
              "from the mint pot makes an iced tea a mint tea.\n"
              "Waypoint: one about 0.4 below the urn, nearer to it than to any other object.",
              brew, f"{S2}/urn_swirl", "urn_tea", "mint", ["1_iced_tea", "12_tea_mint"])
    WS.topping("mint_pot", "Mint pot. A click drops a sprig of mint into an iced tea on the tray and makes it a\n"
               "mint tea; without a tea on the tray the click does nothing. Needs a tea urn in the level\n"
               "(it holds the recipe). Worked by a click: no waypoint needed.", "mint", f"{S2}/mint_crush")
    WS.grill("Barbecue. A fish from the fish box sizzles into a grilled fish (6 s), which stays\n"
             "ready for 7 s: click then and the hero takes it to the tray. Left longer it chars (3 s of\n"
             "smoke) and the burnt fish goes to the overflow object, the pail. A level sets\n"
             "ProcessTimer.OverflowObject and the ring's place \"TimeCanvas/TimeBar\" (rect\n"
             "anchoredPosition = [100 x + 72, 100 y + 112] for a barbecue at x, y); a fish box's Output\n"
             "points at the barbecue. Waypoint: one about 0.4 below the barbecue.", grill, f"{S2}/fish_sizzle",
             "fish")
    WS.supply("fish_box", "Fish box on ice. A click throws a fresh fish onto the barbecue, which starts\n"
              "cooking; while the barbecue is busy the click does nothing. A level points the box at its\n"
              "barbecue: Output.DependedObjects = [\"Kitchen/Grill\"]. Worked by a click: no waypoint needed.",
              "raw_fish", f"{S0}/box_rustle")
    WS.bin("pail", "Beach pail: shows up to three charred fish; a full pail takes no more, and a\n"
           "barbecue whose overflow goes to it then keeps its burnt fish. Not clickable.", "burnt_fish", "Fish")
    WS.fillings("roll board", "RollBoard", "puts {} onto the roll board",
                ", which starts a roll;\nthe board refuses a second bun.", "\n(after the bun).",
                [("bun_basket", "1_bun", "a bun", f"{S0}/box_rustle"),
                 ("shrimp_bowl", "2_shrimp", "a spoon of shrimp", f"{S0}/icecream_scoop"),
                 ("avocado_box", "3_avocado", "avocado slices", f"{S0}/box_rustle")])
    WS.assembler("roll_board", "Roll board. A bun, shrimp and avocado from the bowls pointed at it make up a roll\n"
                 "on it: with shrimp, with avocado, or with both (the full roll). A click puts what lies on\n"
                 "it onto the tray and clears it. Shrimp rolls are only ordered when the level has the\n"
                 "shrimp bowl, avocado rolls only with the avocado box. Worked by a click: no waypoint.\n"
                 "Codes of the pictures: 1 bun, 2 shrimp, 3 avocado (the boxes' Counts 4, 16, 64).",
                 "1_bun", ["12_roll_shrimp", "13_roll_avocado", "123_roll_full"], ["2_shrimp", "3_avocado", "3_avocado"])
    WS.hero_tap("blender", "Smoothie blender. A click calls the hero, who blends a berry smoothie for 1.2 s\n"
                "(the blender shakes) and puts it on the tray, then stays 0.5 s longer. With a full tray the\n"
                "hero does not start. It never runs dry. A work-time upgrade on this object changes both\n"
                "times. Waypoint: one about 0.4 below the blender.", "smoothie", blend, f"{S2}/blender_whir")
    WS.shelf("melon_table", "Melon table. The fishing boat brings a watermelon: the first 8 s into the day,\n"
             "cut in four slices; each click puts a slice on the tray. 8 s after the last slice the next\n"
             "melon is on the table. Worked by a click: no waypoint needed.",
             "melon_slice", "UseRegenerator", 8, [f"melon_{i}" for i in range(1, 5)])
    WS.stand("surf_wax", "Surf wax stand. Surfers come along the boardwalk one after another, each in the\n"
             "look of a guest nobody on the beach wears (drawn from the look set of each entry of\n"
             "ManyPeopleUseRegenerator.clientsAnimators), and sit on the\n"
             "crate left of the stand; a click sends the hero to wax their board: one heart with a\n"
             "\"Ready for the big wave!\" text, and the surfer walks off again. DeltaTime is the wait\n"
             "before each surfer; when the list has run out no more come.\n"
             "Waypoints: one about 0.4 below the stand (the hero's), one at the customer's spot\n"
             "\"ClientPositions/Seat\" (0.9 left of the stand, 0.45 below), and the boardwalk one at\n"
             "\"ClientPositions/Start\" (set it to where guests come from). Uses the level's guest\n"
             "template (prefabs/setting2/guest).",
             "Heart_SurfWax", f"{S2}/wax_rub", (-13.1, 1.2),
             "wax_crate")


def main():
    make_goods()
    make_machines()
    make_prefabs(*make_clips())


if __name__ == "__main__":
    main()
