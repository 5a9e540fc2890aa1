#!/usr/bin/env python3
"""The mountain lodge's machines and goods: the cocoa kettle on its stove and the cream jug,
the sausage grill with its sausage box and ash pail, the bread board with the bread basket,
the cheese wheel and the ham hook, the milk churn, the strudel oven and the ski bench.
Pictures, clips and prefabs."""
from art import CREAM, GOLD, GREEN, OUTLINE, RED, STONE, STONE_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, shadow, st, svg
from settings.kitchen import S0, Workshop, steam

WS = Workshop("setting3")

O, G = WS.O, WS.G
good = WS.good
S3 = "audio/setting3"
COPPER = "#c8743c"
COPPER_LIGHT = "#e49a5e"
IRON = "#4a4e69"
IRON_DARK = "#2b2d42"
COCOA = "#6b3e26"
CHEESE = "#f6c945"
HAM = "#e8898f"
BREAD = "#c98b4e"
MUG = "#f1e3c8"


def flames(x, y, w):
    return "".join(f'<path d="M{x + i * w / 3 + 4} {y} q6 -14 12 0 z" fill="#ff9f1c" stroke="#e63946" '
                   f'stroke-width="2"/>' for i in range(3))


# ---------------------------------------------------------------- goods (64 x 64)

def mug(drink, extra=""):
    """A painted stoneware mug with a heart on it."""
    return (f'<path d="M46 28 a9 9 0 0 1 0 18 h-3" fill="none" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M14 20 H48 L46 54 Q31 60 16 54 Z" {st(MUG, 3)}/>'
            f'<ellipse cx="31" cy="20" rx="17" ry="4.5" {st(drink, 2.5)}/>'
            f'<path d="M30 38 c-4 -6 -10 -1 0 8 c10 -9 4 -14 0 -8 Z" fill="{RED}"/>{extra}')


def bread(toppings=""):
    """A slice of farmhouse rye on a wooden board, with what lies on it."""
    return (f'<rect x="4" y="42" width="56" height="12" rx="4" {st(WOOD_LIGHT, 2.5)}/>'
            f'<path d="M10 44 Q6 22 20 18 Q32 12 44 18 Q58 22 54 44 Z" {st(BREAD, 3)}/>'
            f'<path d="M15 42 Q12 26 22 23 Q32 18 42 23 Q52 26 49 42 Z" fill="#e3b27a"/>{toppings}')


def make_goods():
    good("kettle_cocoa", f'<path d="M18 16 H46 L50 52 H14 Z" {st(COPPER, 3)}/>' + steam(26, 14))
    good("cream", f'<path d="M8 36 H56 Q54 56 32 56 Q10 56 8 36 Z" {st("#5b8fc7", 3)}/>'
         f'<path d="M14 46 H50" stroke="#ffffff" stroke-width="3" opacity="0.6"/>'
         f'<path d="M14 36 Q16 22 26 22 Q28 8 36 10 Q44 12 42 22 Q52 24 50 36 Z" {st("#ffffff", 3)}/>'
         f'<path d="M26 24 q6 -4 12 0" stroke="#e8e2d6" stroke-width="2.5" fill="none"/>')
    good("1_cocoa", mug(COCOA) + steam(24, 14))
    good("12_cocoa_cream", mug(COCOA, f'<path d="M16 20 Q20 4 31 8 Q42 2 46 20 Z" {st("#ffffff", 2.5)}/>'
                                      f'<circle cx="36" cy="8" r="3" fill="{COCOA}"/>'))
    good("raw_sausage", f'<path d="M10 34 Q12 22 32 24 Q52 22 54 34 Q52 44 32 42 Q12 44 10 34 Z" {st("#f2a7a0", 3)}/>')
    good("sausage", f'<ellipse cx="32" cy="48" rx="28" ry="8" {st("#e8e2d6", 3)}/>'
         f'<path d="M8 36 Q10 24 32 26 Q54 24 56 36 Q54 46 32 44 Q10 46 8 36 Z" {st("#b5562f", 3)}/>'
         f'<path d="M18 32 l6 6 M30 30 l6 6 M42 32 l6 6" stroke="#7a3318" stroke-width="3"/>'
         f'<path d="M44 46 q6 -8 12 0" {st(GOLD, 2)}/>')
    good("burnt_sausage", f'<path d="M10 36 Q12 24 32 26 Q52 24 54 36 Q52 46 32 44 Q12 46 10 36 Z" '
         f'{st("#2b1d18", 3)}/><path d="M24 18 c-4 -6 4 -8 0 -14" stroke="#9aa5b1" stroke-width="3" fill="none"/>')
    good("1_bread", bread())
    good("2_cheese", f'<path d="M8 46 L40 14 L56 46 Z" {st(CHEESE, 3)}/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d9a61e"/>' for x, y, r in ((30, 38, 4), (42, 32, 3),
                                                                                      (44, 42, 2.5))))
    good("3_ham", f'<path d="M8 36 Q8 16 32 16 Q56 16 56 36 Q56 52 32 52 Q8 52 8 36 Z" {st(HAM, 3)}/>'
         f'<path d="M18 34 Q32 24 46 34" stroke="#ffffff" stroke-width="4" fill="none"/>')
    cheese = (f'<path d="M14 30 L28 18 L40 30 Z" {st(CHEESE, 2)}/>'
              f'<path d="M28 32 L40 20 L50 32 Z" {st(CHEESE, 2)}/>')
    ham = (f'<path d="M12 36 Q14 24 28 26 Q40 28 34 38 Z" {st(HAM, 2)}/>'
           f'<path d="M30 36 Q34 24 46 26 Q56 30 50 38 Z" {st(HAM, 2)}/>')
    chive = '<path d="M16 40 l4 -6 M26 40 l4 -6 M40 40 l4 -6" stroke="#5a9e4b" stroke-width="3"/>'
    good("12_bread_cheese", bread(cheese + chive))
    good("13_bread_ham", bread(ham + chive))
    good("123_bread_full", bread(ham + cheese + chive + f'<circle cx="32" cy="16" r="4" fill="{GREEN}"/>'))
    good("milk", f'<path d="M18 12 H46 L42 56 H22 Z" {st("#eef6fb", 3)}/>'
         f'<path d="M20 22 H44 L42 54 H22 Z" fill="#ffffff"/>'
         f'<path d="M24 30 H40" stroke="#dde6ee" stroke-width="3"/>'
         f'<circle cx="44" cy="14" r="7" {st(GOLD, 2)}/><path d="M40 14 h8" stroke="{OUTLINE}" stroke-width="2"/>')
    good("strudel", f'<ellipse cx="32" cy="48" rx="28" ry="7" {st("#e8e2d6", 3)}/>'
         f'<path d="M8 42 Q10 24 32 24 Q54 24 56 42 Z" {st("#e9b872", 3)}/>'
         f'<path d="M14 40 Q16 30 32 30 Q48 30 50 40" fill="none" stroke="#c98b4e" stroke-width="3"/>'
         f'<path d="M44 42 q4 -12 10 0 Z" fill="#f2e1a0" stroke="{OUTLINE}" stroke-width="2"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#ffffff"/>' for x, y in ((20, 30), (30, 27), (40, 29))))


# ---------------------------------------------------------------- machines

def stove(inner):
    """The little iron stove the cocoa kettle stands on, with what is on top."""
    return (shadow(55, 134, 48)
            + f'<rect x="16" y="82" width="78" height="52" rx="6" {st(IRON_DARK, 4)}/>'
            + f'<rect x="30" y="96" width="50" height="24" rx="4" fill="#1b1b24"/>'
            + f'<rect x="10" y="76" width="90" height="12" rx="4" {st(IRON, 3)}/>'
            + inner)


def kettle():
    return (f'<path d="M26 76 Q18 40 55 34 Q92 40 84 76 Z" {st(COPPER, 4)}/>'
            f'<path d="M34 60 Q55 52 76 60" stroke="{COPPER_LIGHT}" stroke-width="4" fill="none"/>'
            f'<path d="M82 56 Q100 50 102 36" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M82 56 Q100 50 102 36" fill="none" stroke="{COPPER}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M34 36 Q55 6 76 36" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<ellipse cx="55" cy="34" rx="20" ry="6" {st(COPPER_LIGHT, 3)}/>'
            f'<circle cx="55" cy="27" r="5" {st(WOOD_DARK, 2.5)}/>')


def make_machines():
    svg(f"{O}/cocoa_kettle", 110, 140, stove(kettle()), (0.5, 0.04))
    svg(f"{O}/cocoa_kettle_brewing", 110, 140, stove(flames(28, 98, 54) + kettle()
                                                     + '<circle cx="64" cy="48" r="4" fill="#ffffff" opacity="0.6"/>'),
        (0.5, 0.04))
    svg(f"{O}/cocoa_kettle_ready", 110, 140, stove(flames(28, 98, 54) + kettle() + steam(92, 26) + steam(40, 18)),
        (0.5, 0.04))
    svg(f"{O}/cream_jug", 80, 100, shadow(40, 94, 30)
        + f'<path d="M18 30 Q10 60 20 92 H60 Q70 60 62 30 Z" {st("#dbe9f4", 4)}/>'
        + f'<path d="M18 30 L10 22 H60 L62 30 Z" {st("#dbe9f4", 3)}/>'
        + f'<path d="M62 42 q14 4 10 22 q-4 10 -12 10" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
        + f'<path d="M22 30 Q40 14 58 30" {st("#ffffff", 3)}/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{RED}"/>' for x, y in ((30, 56), (50, 56), (40, 72))))

    def grill(top):
        return (shadow(65, 138, 58)
                + f'<rect x="12" y="56" width="106" height="82" rx="10" {st(STONE, 4)}/>'
                + "".join(f'<path d="M{12 + i * 26} {56 + (i % 2) * 20} h26" stroke="{STONE_DARK}" stroke-width="3"/>'
                          for i in range(4))
                + f'<rect x="26" y="96" width="78" height="30" rx="8" fill="#1b1b24"/>'
                + f'<circle cx="46" cy="111" r="6" fill="#ff9f1c" opacity="0.8"/>'
                + f'<circle cx="84" cy="111" r="6" fill="#ff9f1c" opacity="0.8"/>'
                + f'<rect x="4" y="42" width="122" height="14" rx="5" {st(IRON, 3)}/>'
                + "".join(f'<path d="M{x} 44 V54" stroke="{IRON_DARK}" stroke-width="3"/>' for x in range(16, 120, 12))
                + top)
    links = "M28 40 Q30 26 48 28 Q58 30 64 38 Q70 28 84 28 Q100 28 102 40 Q96 46 84 44 Q72 44 64 40 Q56 46 44 44 Q30 46 28 40 Z"
    svg(f"{O}/grill", 130, 144, grill(""), (0.5, 0.04))
    svg(f"{O}/grill_cooking", 130, 144, grill(f'<path d="{links}" {st("#f2a7a0", 3)}/>' + flames(30, 64, 70)),
        (0.5, 0.04))
    svg(f"{O}/grill_ready", 130, 144, grill(f'<path d="{links}" {st("#b5562f", 3)}/>'
                                            f'<path d="M40 32 l6 6 M80 32 l6 6" stroke="#7a3318" stroke-width="3"/>'
                                            + steam(52, 20)), (0.5, 0.04))
    svg(f"{O}/grill_burnt", 130, 144, grill(f'<path d="{links}" {st("#2b1d18", 3)}/>'
                                            f'<circle cx="50" cy="16" r="9" fill="#8d99ae" opacity="0.8"/>'
                                            f'<circle cx="70" cy="8" r="7" fill="#8d99ae" opacity="0.7"/>'), (0.5, 0.04))

    def crate(w, h, load, colour=WOOD):
        return (shadow(w / 2, h - 6, w / 2 - 6)
                + f'<rect x="6" y="{h * 0.4}" width="{w - 12}" height="{h * 0.6 - 6}" rx="5" {st(colour, 4)}/>'
                + f'<path d="M8 {h * 0.55} H{w - 8}" stroke="{WOOD_DARK}" stroke-width="3"/>'
                + f'<path d="M{w / 2 - 12} {h * 0.7} c-5 -7 -12 -1 0 10 c12 -11 5 -17 0 -10" fill="{RED}"/>'
                + load)
    svg(f"{O}/sausage_box", 110, 90, crate(110, 90, "".join(
        f'<path d="M{x} 38 Q{x + 2} 24 {x + 18} 26 Q{x + 34} 24 {x + 36} 38 Q{x + 34} 44 {x + 18} 42 Q{x + 2} 44 {x} 38 Z" '
        f'{st("#f2a7a0", 2.5)}/>' for x in (14, 38, 60))), (0.5, 0.05))
    svg(f"{O}/bread_basket", 110, 90, shadow(55, 84, 48)
        + f'<path d="M8 40 H102 L92 84 H18 Z" {st(WOOD_LIGHT, 4)}/>'
        + "".join(f'<path d="M{x} 42 L{x - 4} 82" stroke="{WOOD_DARK}" stroke-width="2.5"/>' for x in range(22, 100, 14))
        + "".join(f'<path d="M{x} 40 Q{x + 2} 14 {x + 24} 16 Q{x + 44} 18 {x + 44} 40 Z" {st(BREAD, 3)}/>'
                  f'<path d="M{x + 12} 24 l6 8 M{x + 24} 22 l6 8" stroke="#8c5a2b" stroke-width="2.5"/>'
                  for x in (14, 52)), (0.5, 0.05))
    svg(f"{O}/cheese_wheel", 100, 90, shadow(50, 84, 42)
        + f'<rect x="6" y="58" width="88" height="26" rx="5" {st(WOOD, 3)}/>'
        + f'<path d="M12 60 V40 Q50 26 88 40 V60 Q50 72 12 60 Z" {st(CHEESE, 4)}/>'
        + f'<ellipse cx="50" cy="40" rx="38" ry="12" {st("#f9dc72", 3)}/>'
        + f'<path d="M50 40 L88 40 L88 60 Q70 66 50 64 Z" {st("#fbe89a", 3)}/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#d9a61e"/>' for x, y in ((62, 50), (74, 56), (80, 46))), (0.5, 0.05))
    svg(f"{O}/ham_hook", 100, 110, shadow(50, 104, 40)
        + f'<rect x="6" y="82" width="88" height="22" rx="5" {st(WOOD, 3)}/>'
        + f'<path d="M50 4 V20" stroke="{OUTLINE}" stroke-width="4"/><circle cx="50" cy="22" r="5" fill="none" '
        f'stroke="{STONE_DARK}" stroke-width="3"/>'
        + f'<path d="M50 26 Q22 30 22 60 Q22 84 50 86 Q78 84 78 60 Q78 30 50 26 Z" {st("#b5562f", 4)}/>'
        + f'<path d="M34 52 Q50 40 66 52 Q66 72 50 76 Q34 72 34 52 Z" fill="{HAM}"/>'
        + f'<path d="M38 58 Q50 50 62 58" stroke="#ffffff" stroke-width="3" fill="none"/>', (0.5, 0.05))
    svg(f"{O}/bread_board", 130, 60, shadow(65, 52, 56)
        + f'<path d="M104 26 L126 20" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
        + f'<path d="M104 26 L126 20" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>'
        + f'<rect x="4" y="18" width="104" height="34" rx="10" {st(WOOD_LIGHT, 4)}/>'
        + f'<path d="M14 30 H98 M14 40 H98" stroke="{WOOD}" stroke-width="2" opacity="0.6"/>', (0.5, 0.3))
    svg(f"{O}/ash_pail", 90, 100, shadow(45, 94, 36)
        + f'<path d="M12 26 H78 L70 94 H20 Z" {st(STONE_DARK, 4)}/>'
        + f'<path d="M14 40 H76 M17 72 H73" stroke="#5b6168" stroke-width="3"/>'
        + f'<path d="M12 26 Q45 -8 78 26" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.05))
    svg(f"{O}/milk_churn", 110, 140, shadow(55, 134, 44)
        + f'<path d="M26 40 L20 60 V126 Q55 138 90 126 V60 L84 40 Z" {st("#dde6ee", 4)}/>'
        + f'<rect x="34" y="16" width="42" height="26" rx="4" {st("#dde6ee", 3)}/>'
        + f'<rect x="30" y="8" width="50" height="12" rx="5" {st(STONE, 3)}/>'
        + f'<path d="M20 70 Q55 80 90 70 M20 112 Q55 122 90 112" fill="none" stroke="{STONE_DARK}" stroke-width="4"/>'
        + f'<path d="M20 56 q-14 6 -8 20 M90 56 q14 6 8 20" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
        + f'<path d="M55 86 c-8 -10 -20 -2 0 14 c20 -16 8 -24 0 -14 Z" fill="{RED}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ffffff"/>' for x, y in ((40, 100), (70, 100), (55, 74))),
        (0.5, 0.04))
    svg(f"{O}/strudel_oven", 130, 140, shadow(65, 134, 58)
        + f'<path d="M8 134 V40 Q65 -10 122 40 V134 Z" {st("#e4d4c0", 4)}/>'
        + "".join(f'<rect x="{14 + i * 22 + (j % 2) * 11}" y="{60 + j * 18}" width="20" height="16" rx="3" '
                  f'fill="#d6c2a8"/>' for j in range(4) for i in range(5) if 14 + i * 22 + (j % 2) * 11 < 108)
        + f'<path d="M24 100 V66 Q65 36 106 66 V100 Z" fill="#2b1d18" stroke="{OUTLINE}" stroke-width="4"/>'
        + f'<path d="M30 96 q10 -16 20 0 q10 -16 20 0 q10 -16 20 0" fill="#ff9f1c" opacity="0.7"/>'
        + f'<rect x="4" y="100" width="122" height="12" rx="4" {st(WOOD, 3)}/>'
        + f'<rect x="54" y="2" width="22" height="22" rx="3" {st(STONE_DARK, 3)}/>', (0.5, 0.04))
    for n in range(1, 5):
        slices = "".join(f'<path d="M{14 + i * 26} 100 Q{16 + i * 26} 86 {27 + i * 26} 86 Q{38 + i * 26} 86 '
                         f'{40 + i * 26} 100 Z" {st("#e9b872", 2.5)}/>'
                         f'<path d="M{18 + i * 26} 96 q9 -6 18 0" stroke="#c98b4e" stroke-width="2" fill="none"/>'
                         for i in range(n))
        svg(f"{O}/strudel_{n}", 130, 140, slices, (0.5, 0.04))
    svg(f"{O}/ski_bench", 110, 110, shadow(55, 104, 46)
        + f'<rect x="10" y="44" width="90" height="60" rx="6" {st(WOOD, 4)}/>'
        + f'<path d="M16 60 H94" stroke="{WOOD_DARK}" stroke-width="3"/>'
        + f'<path d="M6 40 H104" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>'
        + f'<path d="M12 34 Q4 30 10 24 H100 Q106 30 98 34 Z" {st(RED, 3)}/>'
        + f'<rect x="18" y="8" width="26" height="18" rx="4" {st(STONE, 3)}/>'
        + f'<path d="M24 14 h14 M24 20 h14" stroke="{STONE_DARK}" stroke-width="2"/>'
        + f'<rect x="60" y="12" width="30" height="14" rx="4" {st(GOLD, 2.5)}/>'
        + f'<path d="M40 76 c-5 -7 -12 -1 0 10 c12 -11 5 -17 0 -10 M70 76 c-5 -7 -12 -1 0 10 c12 -11 5 -17 0 -10" '
        f'fill="{CREAM}"/>', (0.5, 0.05))
    svg(f"{O}/ski_stool", 80, 130, shadow(40, 124, 34)
        + f'<rect x="10" y="66" width="60" height="58" rx="6" {st(WOOD_DARK, 4)}/>'
        + f'<rect x="6" y="4" width="16" height="70" rx="6" {st(WOOD, 3)}/>'
        + f'<rect x="4" y="56" width="72" height="16" rx="6" {st(GREEN, 3)}/>'
        + f'<path d="M62 20 V124 M70 14 V124" stroke="{OUTLINE}" stroke-width="3"/>'
        + f'<path d="M62 20 V124" stroke="{RED}" stroke-width="2"/>', (0.5, 0.5))


# ---------------------------------------------------------------- clips

def make_clips():
    brew = WS.brew_clip("cocoa_brew", "The cocoa kettle over its brewing run: the fire under it and the kettle\n"
                        "rumbling (0 to 1), then steaming until it is poured; the cold stove shows at 3.",
                        "cocoa_kettle_brewing", "cocoa_kettle_ready", "cocoa_kettle")
    grill = WS.cook_clip("sausage_cook", "The grill over the sausages: they sizzle pink over the flames (0 to 1), "
                         "lie\nbrowned and steaming while ready (1 to 2) and smoke black while they burn (2 to 3);\n"
                         "the cold grill shows at 3.")
    churn = WS.shake_clip("churn_work", "The milk churn while the hero draws a glass: the churn rocks and the\n"
                          "milk sloshes, then it settles.")
    return brew, grill, churn


# ---------------------------------------------------------------- prefabs

def make_prefabs(brew, grill, churn):
    WS.brewer("cocoa_kettle", "Cocoa kettle on a little iron stove. It heats a kettle of hot chocolate by itself\n"
              "(5 s: the kettle rumbles over the fire), then keeps it hot until the hero pours a mug: it\n"
              "never burns. Pouring puts a hot chocolate on the tray; the next kettle starts 1 s later.\n"
              "The kettle also holds the cocoa recipes of the tray: whipped cream from the cream jug\n"
              "crowns a hot chocolate. Waypoint: one about 0.4 below the stove, nearer to it than to any\n"
              "other object.",
              brew, f"{S3}/kettle_bubble", "kettle_cocoa", "cream", ["1_cocoa", "12_cocoa_cream"])
    WS.topping("cream_jug", "Cream jug. A click tops a hot chocolate on the tray with whipped cream and makes it\n"
               "a cocoa with cream; without a cocoa on the tray the click does nothing. Needs a cocoa kettle\n"
               "in the level (it holds the recipe). Worked by a click: no waypoint needed.", "cream",
               f"{S3}/cream_squirt")
    WS.grill("Sausage grill on a stone hearth. Sausages from the sausage box sizzle brown (6 s) and\n"
             "stay ready for 7 s: click then and the hero takes them to the tray. Left longer they char\n"
             "(3 s of smoke) and go to the overflow object, the ash pail. A level sets\n"
             "ProcessTimer.OverflowObject and the ring's place \"TimeCanvas/TimeBar\" (rect\n"
             "anchoredPosition = [100 x + 72, 100 y + 112] for a grill at x, y); a sausage box's Output\n"
             "points at the grill. Waypoint: one about 0.4 below the grill.", grill, f"{S3}/sausage_sizzle",
             "sausage")
    WS.supply("sausage_box", "Sausage box. A click throws a pair of sausages onto the grill, which starts\n"
              "cooking; while the grill is busy the click does nothing. A level points the box at its grill:\n"
              "Output.DependedObjects = [\"Kitchen/Grill\"]. Worked by a click: no waypoint needed.",
              "raw_sausage", f"{S0}/dough_pat")
    WS.bin("ash_pail", "Ash pail: shows up to three charred sausages; a full pail takes no more, and a grill\n"
           "whose overflow goes to it then keeps its burnt sausages. Not clickable.", "burnt_sausage", "Sausage")
    WS.fillings("bread board", "BreadBoard", "puts {} onto the bread board",
                ", which starts a farmer's\nslice; the board refuses a second slice.", "\n(after the bread).",
                [("bread_basket", "1_bread", "a slice of rye", f"{S0}/box_rustle"),
                 ("cheese_wheel", "2_cheese", "a wedge of mountain cheese", f"{S0}/cake_slice"),
                 ("ham_hook", "3_ham", "slices of smoked ham", f"{S0}/cake_slice")])
    WS.assembler("bread_board", "Bread board. Rye bread, mountain cheese and smoked ham from the supplies pointed\n"
                 "at it make up a farmer's slice on it: with cheese, with ham, or with both (the farmer's\n"
                 "plate). A click puts what lies on it onto the tray and clears it. Cheese slices are only\n"
                 "ordered when the level has the cheese wheel, ham slices only with the ham hook. Worked by\n"
                 "a click: no waypoint. Codes of the pictures: 1 bread, 2 cheese, 3 ham (the supplies'\n"
                 "Counts 4, 16, 64).",
                 "1_bread", ["12_bread_cheese", "13_bread_ham", "123_bread_full"], ["2_cheese", "3_ham", "3_ham"])
    WS.hero_tap("milk_churn", "Milk churn. A click calls the hero, who draws a glass of fresh alpine milk for 1.2 s\n"
                "(the churn rocks) and puts it on the tray, then stays 0.5 s longer. With a full tray the\n"
                "hero does not start. The churn never runs dry. A work-time upgrade on this object changes\n"
                "both times. Waypoint: one about 0.4 below the churn.", "milk", churn, f"{S3}/churn_slosh")
    WS.shelf("strudel_oven", "Strudel oven. An apple strudel of four pieces bakes in the stone oven and is there\n"
             "from the start; each click puts a piece on the tray. 9 s after the last piece the next\n"
             "strudel comes out. Worked by a click: no waypoint needed.",
             "strudel", "InstantUseRegenerator", 9, [f"strudel_{i}" for i in range(1, 5)])
    WS.stand("ski_bench", "Ski bench. One skier comes in through the front door at the start of the day, takes\n"
             "the stool left of the bench and stays: every 12 s (PeopleUseRegenerator.DeltaTime) the skis\n"
             "want waxing again, and a click sends the hero to wax them: one heart with a \"Fresh wax,\n"
             "fast runs!\" text each time. The skier leaves when the day ends (IsMove false: one visitor\n"
             "for every round).\n"
             "Waypoints: one about 0.4 below the bench (the hero's), one at the customer's spot\n"
             "\"ClientPositions/Seat\" (0.9 left of the bench, 0.45 below), and the door one at\n"
             "\"ClientPositions/Start\" (set it to where guests come from). Uses the level's guest\n"
             "template (prefabs/setting3/guest).",
             "Heart_SkiBench", f"{S3}/ski_scrape", (-5.6, 5.15), "ski_stool", stays=True, delta=12)


def main():
    make_goods()
    make_machines()
    make_prefabs(*make_clips())


if __name__ == "__main__":
    main()
