#!/usr/bin/env python3
"""The saloon's machines and goods: the coffee pot on its camp stove and the honey jar, the
grill with its meat crate and bucket, the griddle with the tortilla, bean and pepper boxes,
the lemonade barrel, the pie safe and the shoeshine stand. Pictures, clips and prefabs."""
from art import CREAM, GOLD, GREEN, OUTLINE, RED, WOOD, WOOD_DARK, WOOD_LIGHT, shadow, st, svg
from settings.kitchen import S0, Workshop, steam

WS = Workshop("setting1")

O, G = WS.O, WS.G
good = WS.good
S1 = "audio/setting1"
IRON = "#4a4e69"
IRON_DARK = "#2b2d42"
TIN = "#c0c7cf"


def flames(x, y, w):
    return "".join(f'<path d="M{x + i * w / 3 + 4} {y} q6 -14 12 0 z" fill="#ff9f1c" stroke="#e63946" '
                   f'stroke-width="2"/>' for i in range(3))


# ---------------------------------------------------------------- goods (64 x 64)

def tin_cup(coffee="#4a2c20", extra=""):
    return (f'<path d="M46 30 a8 8 0 0 1 0 16 h-3" fill="none" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M14 22 H48 L46 52 Q31 58 16 52 Z" {st("#9fb3c8", 3)}/>'
            f'<ellipse cx="31" cy="22" rx="17" ry="4.5" {st(coffee, 2.5)}/>'
            f'<path d="M16 30 H47" stroke="#7d8fa3" stroke-width="3"/>{extra}')


def make_goods():
    good("pot_coffee", f'<path d="M20 14 H44 L50 52 H14 Z" {st(IRON, 3)}/>'
         f'<path d="M44 20 L56 14" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>' + steam(26, 12))
    good("honey", f'<path d="M18 22 Q12 40 20 54 H44 Q52 40 46 22 Z" {st(GOLD, 3)}/>'
         f'<rect x="16" y="14" width="32" height="10" rx="4" {st("#e09f3e", 3)}/>'
         f'<path d="M24 34 q8 6 16 0" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.7"/>')
    good("1_coffee_black", tin_cup() + steam(24, 16))
    good("12_coffee_honey", tin_cup("#8a5a2b", f'<path d="M22 22 q9 6 18 0" stroke="{GOLD}" stroke-width="4" '
                                                f'fill="none"/><circle cx="50" cy="14" r="7" {st(GOLD, 2.5)}/>'))
    good("raw_steak", f'<path d="M12 34 Q10 18 30 16 Q54 14 54 32 Q56 50 34 50 Q14 52 12 34 Z" {st("#e76f6f", 3)}/>'
         f'<path d="M22 30 Q32 24 44 32" stroke="#ffffff" stroke-width="4" fill="none"/>')
    good("steak", f'<ellipse cx="32" cy="46" rx="26" ry="8" {st(TIN, 3)}/>'
         f'<path d="M12 36 Q10 20 30 18 Q54 16 54 34 Q56 48 34 48 Q14 50 12 36 Z" {st("#9c5a3c", 3)}/>'
         f'<path d="M20 28 L44 40 M26 24 L50 34" stroke="#6d3b22" stroke-width="3"/>'
         f'<circle cx="48" cy="20" r="5" {st(GREEN, 2)}/>')
    good("burnt_steak", f'<path d="M12 36 Q10 20 30 18 Q54 16 54 34 Q56 48 34 48 Q14 50 12 36 Z" '
         f'{st("#3a2a24", 3)}/><path d="M24 16 c-4 -6 4 -8 0 -14" stroke="#9aa5b1" stroke-width="3" fill="none"/>')
    good("1_tortilla", f'<ellipse cx="32" cy="36" rx="26" ry="14" {st("#f1d18a", 3)}/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#c98b52"/>' for x, y in ((20, 34), (34, 30), (44, 40),
                                                                                  (28, 42))))
    good("2_beans", f'<path d="M12 30 H52 Q50 54 32 54 Q14 54 12 30 Z" {st(TIN, 3)}/>'
         f'<ellipse cx="32" cy="30" rx="20" ry="6" fill="#a0522d"/>'
         + "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2.5" fill="#6d3b22"/>' for x, y in ((24, 29), (34, 31),
                                                                                             (42, 28))))
    good("3_pepper", f'<path d="M20 20 Q10 40 30 54 Q52 60 50 44 Q36 44 30 20 Z" {st(RED, 3)}/>'
         f'<path d="M24 20 Q26 10 34 8" stroke="{GREEN}" stroke-width="5" fill="none" stroke-linecap="round"/>')

    def taco(filling):
        return (f'<path d="M6 46 Q6 14 32 14 Q58 14 58 46 Z" {st("#f1d18a", 3)}/>'
                f'{filling}<path d="M10 46 Q10 22 32 22 Q54 22 54 46" fill="none" stroke="#d9a95b" stroke-width="3"/>'
                f'<ellipse cx="32" cy="48" rx="28" ry="6" {st(TIN, 2.5)}/>')
    beans = f'<path d="M12 40 Q20 30 32 30 Q44 30 52 40 Z" fill="#8a4f2a"/>'
    pepper = f'<path d="M16 34 q8 -8 14 -2 M34 32 q8 -8 14 0" stroke="{RED}" stroke-width="5" fill="none" ' \
             f'stroke-linecap="round"/>'
    lettuce = f'<path d="M14 36 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0" stroke="{GREEN}" ' \
              f'stroke-width="4" fill="none"/>'
    good("12_taco_beans", taco(beans + lettuce))
    good("13_taco_pepper", taco(lettuce + pepper))
    good("123_taco_full", taco(beans + lettuce + pepper + f'<circle cx="32" cy="26" r="4" fill="#fff3b0"/>'))
    good("lemonade", f'<path d="M18 14 H46 L42 56 H22 Z" {st("#fff3b0", 3)}/>'
         f'<path d="M20 28 H44 L42 54 H22 Z" fill="#ffe066"/>'
         f'<circle cx="44" cy="16" r="9" {st("#ffd23f", 2.5)}/><path d="M44 8 V24 M36 16 H52" stroke="#f6c453" '
         f'stroke-width="2"/><path d="M28 8 L34 40" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>')
    good("cherry_pie", f'<path d="M8 44 L32 20 L56 44 Z" {st("#e9b872", 3)}/>'
         f'<path d="M14 44 L32 26 L50 44 Z" fill="#b5172c"/>'
         f'<path d="M18 36 L46 36 M24 30 L40 30" stroke="#e9b872" stroke-width="4"/>'
         f'<rect x="8" y="44" width="48" height="8" rx="3" {st("#d9a05b", 3)}/>'
         f'<circle cx="40" cy="18" r="5" {st(RED, 2)}/><path d="M40 13 q2 -6 8 -7" stroke="{GREEN}" '
         f'stroke-width="2" fill="none"/>')


# ---------------------------------------------------------------- machines

def stove(inner, w=110, h=140):
    """The camp stove the coffee pot stands on, with what is on top."""
    return (shadow(55, 134, 48)
            + f'<rect x="14" y="84" width="82" height="50" rx="8" {st(IRON_DARK, 4)}/>'
            + f'<rect x="28" y="98" width="54" height="24" rx="6" fill="#1b1b24"/>'
            + f'<rect x="8" y="78" width="94" height="12" rx="4" {st(IRON, 3)}/>'
            + inner)


def pot(colour=IRON, lid="#7d8597"):
    return (f'<path d="M30 36 H80 L86 80 H24 Z" {st(colour, 4)}/>'
            f'<path d="M80 44 L98 32" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M80 44 L98 32" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M26 52 Q14 54 18 66" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<rect x="34" y="28" width="42" height="10" rx="4" {st(lid, 3)}/>'
            f'<circle cx="55" cy="24" r="5" {st(lid, 2.5)}/>')


def make_machines():
    svg(f"{O}/coffee_pot", 110, 140, stove(pot()), (0.5, 0.04))
    svg(f"{O}/coffee_pot_brewing", 110, 140, stove(flames(28, 100, 54) + pot()
                                                   + '<circle cx="62" cy="58" r="4" fill="#ffffff" opacity="0.6"/>'),
        (0.5, 0.04))
    svg(f"{O}/coffee_pot_ready", 110, 140, stove(flames(28, 100, 54) + pot() + steam(44, 20) + steam(70, 18)),
        (0.5, 0.04))
    svg(f"{O}/honey_jar", 80, 100, shadow(40, 94, 30)
        + f'<path d="M16 30 Q6 64 18 92 H62 Q74 64 64 30 Z" {st(GOLD, 4)}/>'
        + f'<rect x="12" y="20" width="56" height="14" rx="5" {st("#e09f3e", 3)}/>'
        + f'<path d="M52 4 L44 40" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
        + f'<path d="M52 4 L44 40" stroke="{WOOD_LIGHT}" stroke-width="3" stroke-linecap="round"/>'
        + f'<path d="M26 56 q14 10 28 0" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.6"/>'
        + f'<rect x="26" y="64" width="28" height="16" rx="4" fill="{CREAM}"/>'
        + f'<path d="M34 72 q6 -6 12 0" stroke="#e09f3e" stroke-width="3" fill="none"/>', (0.5, 0.05))

    def grill(top):
        return (shadow(65, 138, 58)
                + f'<rect x="60" y="2" width="14" height="40" rx="3" {st("#5c677d", 3)}/>'
                + f'<rect x="10" y="40" width="110" height="98" rx="12" {st(IRON_DARK, 4)}/>'
                + f'<rect x="22" y="96" width="86" height="30" rx="8" fill="#1b1b24"/>'
                + f'<circle cx="40" cy="111" r="6" fill="#ff9f1c" opacity="0.8"/>'
                + f'<circle cx="90" cy="111" r="6" fill="#ff9f1c" opacity="0.8"/>'
                + f'<rect x="4" y="34" width="122" height="14" rx="5" {st(IRON, 3)}/>'
                + "".join(f'<rect x="{x}" y="36" width="4" height="10" fill="{IRON_DARK}"/>' for x in range(18, 120, 14))
                + top)
    steak_at = 'M34 34 Q30 18 56 16 Q92 14 94 30 Q96 40 66 40 Q36 42 34 34 Z'
    svg(f"{O}/grill", 130, 144, grill(""), (0.5, 0.04))
    svg(f"{O}/grill_cooking", 130, 144, grill(f'<path d="{steak_at}" {st("#e76f6f", 3)}/>' + flames(30, 112, 70)),
        (0.5, 0.04))
    svg(f"{O}/grill_ready", 130, 144, grill(f'<path d="{steak_at}" {st("#9c5a3c", 3)}/>'
                                            f'<path d="M46 24 L80 36 M54 20 L88 30" stroke="#6d3b22" '
                                            f'stroke-width="3"/>' + steam(52, 12)), (0.5, 0.04))
    svg(f"{O}/grill_burnt", 130, 144, grill(f'<path d="{steak_at}" {st("#2b1d18", 3)}/>'
                                            f'<circle cx="50" cy="8" r="9" fill="#8d99ae" opacity="0.8"/>'
                                            f'<circle cx="68" cy="2" r="7" fill="#8d99ae" opacity="0.7"/>'),
        (0.5, 0.04))

    def crate(w, h, load):
        return (shadow(w / 2, h - 6, w / 2 - 6)
                + f'<rect x="6" y="{h * 0.4}" width="{w - 12}" height="{h * 0.6 - 6}" rx="5" {st(WOOD, 4)}/>'
                + f'<path d="M8 {h * 0.6} H{w - 8} M8 {h * 0.8} H{w - 8}" stroke="{WOOD_DARK}" stroke-width="3"/>'
                + load)
    svg(f"{O}/meat_crate", 110, 90, crate(110, 90, f'<path d="M20 38 Q18 20 46 20 Q70 18 72 32 Q74 42 50 42 Z" '
                                                   f'{st("#e76f6f", 3)}/><path d="M54 38 Q52 22 74 22 Q94 22 92 34 '
                                                   f'Q92 42 72 42 Z" {st("#f08080", 3)}/>'
                                                   f'<circle cx="82" cy="30" r="4" fill="#ffffff"/>'), (0.5, 0.05))
    svg(f"{O}/tortilla_box", 110, 90, crate(110, 90, "".join(
        f'<ellipse cx="55" cy="{36 - i * 5}" rx="40" ry="9" {st("#f1d18a", 2.5)}/>' for i in range(4))),
        (0.5, 0.05))
    svg(f"{O}/beans_pot", 100, 90, shadow(50, 84, 40)
        + f'<path d="M10 34 H90 Q88 84 50 84 Q12 84 10 34 Z" {st(IRON, 4)}/>'
        + f'<ellipse cx="50" cy="34" rx="40" ry="10" {st("#a0522d", 3)}/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="3" fill="#6d3b22"/>'
                  for x, y in ((30, 33), (44, 36), (58, 31), (70, 35), (50, 30)))
        + f'<path d="M66 32 L88 6" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
        + f'<path d="M66 32 L88 6" stroke="{WOOD_LIGHT}" stroke-width="3" stroke-linecap="round"/>', (0.5, 0.05))
    svg(f"{O}/pepper_box", 100, 90, crate(100, 90, "".join(
        f'<path d="M{x} 40 Q{x - 8} 22 {x + 4} 12 Q{x + 12} 22 {x + 10} 40 Z" {st(c, 2.5)}/>'
        for x, c in ((18, RED), (38, "#e85d04"), (58, RED), (76, GREEN)))), (0.5, 0.05))
    svg(f"{O}/griddle", 130, 60, shadow(65, 52, 56)
        + f'<path d="M100 28 L128 22" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
        + f'<ellipse cx="56" cy="34" rx="52" ry="18" {st(IRON_DARK, 4)}/>'
        + f'<ellipse cx="56" cy="31" rx="42" ry="12" fill="#3c3f58"/>', (0.5, 0.3))
    svg(f"{O}/bucket", 90, 100, shadow(45, 94, 36)
        + f'<path d="M12 26 H78 L70 94 H20 Z" {st(TIN, 4)}/>'
        + f'<path d="M14 40 H76 M17 72 H73" stroke="#9aa5b1" stroke-width="3"/>'
        + f'<path d="M12 26 Q45 -8 78 26" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.05))
    lemons = "".join(f'<circle cx="{x}" cy="{y}" r="10" {st("#ffd23f", 2.5)}/>' for x, y in ((36, 16), (56, 12),
                                                                                            (74, 18)))
    svg(f"{O}/lemonade_barrel", 110, 140, shadow(55, 134, 48)
        + f'<path d="M16 28 Q6 80 16 132 H94 Q104 80 94 28 Z" {st("#f4d35e", 4)}/>'
        + f'<rect x="10" y="46" width="90" height="9" rx="3" {st("#7d8597", 2.5)}/>'
        + f'<rect x="10" y="106" width="90" height="9" rx="3" {st("#7d8597", 2.5)}/>'
        + f'<ellipse cx="55" cy="28" rx="40" ry="8" {st("#f7e08f", 3)}/>' + lemons
        + f'<rect x="46" y="76" width="24" height="12" rx="4" {st(WOOD_DARK, 3)}/>'
        + f'<rect x="60" y="84" width="8" height="12" rx="2" {st(TIN, 2)}/>'
        + f'<circle cx="40" cy="82" r="9" {st("#ffd23f", 2)}/>', (0.5, 0.04))
    svg(f"{O}/pie_safe", 130, 140, shadow(65, 134, 58)
        + f'<rect x="8" y="6" width="114" height="128" rx="8" {st("#7fb7be", 4)}/>'
        + f'<rect x="18" y="16" width="94" height="48" rx="4" fill="#dff3f4"/>'
        + f'<rect x="18" y="74" width="94" height="48" rx="4" fill="#dff3f4"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#7fb7be"/>' for x in range(26, 110, 10)
                  for y in (28, 52, 86, 110))
        + f'<rect x="4" y="62" width="122" height="12" rx="4" {st(WOOD, 3)}/>'
        + f'<circle cx="108" cy="96" r="4" {st(GOLD, 2)}/>', (0.5, 0.04))
    for n in range(1, 5):
        slices = "".join(f'<path d="M{18 + i * 22} 50 L{29 + i * 22} 28 L{40 + i * 22} 50 Z" {st("#b5172c", 2.5)}/>'
                         f'<path d="M{18 + i * 22} 50 H{40 + i * 22}" stroke="#e9b872" stroke-width="5"/>'
                         for i in range(n))
        svg(f"{O}/pie_{n}", 130, 140, slices, (0.5, 0.04))
    svg(f"{O}/shoeshine", 110, 110, shadow(55, 104, 46)
        + f'<rect x="12" y="40" width="86" height="64" rx="6" {st(RED, 4)}/>'
        + f'<rect x="20" y="50" width="70" height="24" rx="4" fill="#f3e1b6"/>'
        + f'<path d="M30 62 h50" stroke="{OUTLINE}" stroke-width="3"/>'
        + f'<rect x="24" y="22" width="30" height="14" rx="5" {st(WOOD_DARK, 3)}/>'
        + f'<rect x="26" y="10" width="26" height="12" rx="3" {st("#e9c46a", 2.5)}/>'
        + f'<circle cx="74" cy="30" r="10" {st(IRON_DARK, 3)}/><circle cx="74" cy="30" r="5" fill="{GOLD}"/>'
        + f'<path d="M8 40 H102" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>', (0.5, 0.05))
    svg(f"{O}/shine_chair", 80, 130, shadow(40, 124, 34)
        + f'<rect x="8" y="66" width="64" height="58" rx="6" {st(WOOD_DARK, 4)}/>'
        + f'<rect x="6" y="4" width="18" height="70" rx="6" {st(WOOD, 3)}/>'
        + f'<rect x="4" y="56" width="72" height="16" rx="6" {st(RED, 3)}/>'
        + f'<rect x="60" y="88" width="18" height="8" rx="3" {st(TIN, 2)}/>', (0.5, 0.5))


# ---------------------------------------------------------------- clips

def make_clips():
    brew = WS.brew_clip("coffee_brew", "The coffee pot over its brewing run: the fire under it and the pot\n"
                        "rumbling (0 to 1), then steaming until it is poured; the cold stove shows at 3.",
                        "coffee_pot_brewing", "coffee_pot_ready", "coffee_pot")
    grill = WS.cook_clip("grill_cook", "The grill over a steak: it sizzles red over the flames (0 to 1), lies\n"
                         "browned and steaming while ready (1 to 2) and smokes black while it burns (2 to 3);\n"
                         "the cold grill shows at 3.")
    lemonade = WS.shake_clip("lemonade_work", "The lemonade barrel while the hero fills a glass: the barrel rocks "
                             "and the\ntap gurgles, then it settles.")
    return brew, grill, lemonade


# ---------------------------------------------------------------- prefabs

def make_prefabs(brew, grill, lemonade):
    WS.brewer("coffee_pot", "Coffee pot on a camp stove. It boils a pot of cowboy coffee by itself (5 s: the\n"
              "pot rumbles over the fire), then keeps it hot until the hero pours a cup: it never burns.\n"
              "Pouring puts a black coffee on the tray; the next pot starts 1 s later. The pot also\n"
              "holds the coffee recipes of the tray: honey from the honey jar sweetens a black coffee.\n"
              "Waypoint: one about 0.4 below the stove, nearer to it than to any other object.",
              brew, f"{S1}/pot_boil", "pot_coffee", "honey", ["1_coffee_black", "12_coffee_honey"])
    WS.topping("honey_jar", "Honey jar. A click drips honey into a black coffee on the tray and makes it a\n"
               "honey coffee; without a coffee on the tray the click does nothing. Needs a coffee pot in the\n"
               "level (it holds the recipe). Worked by a click: no waypoint needed.", "honey", f"{S1}/honey_drip")
    WS.grill("Grill. A raw steak from the meat crate sizzles into a steak (6 s), which stays ready\n"
             "for 7 s: click then and the hero takes it to the tray. Left longer it chars (3 s of smoke)\n"
             "and the burnt steak goes to the overflow object, the bucket. A level sets\n"
             "ProcessTimer.OverflowObject and the ring's place \"TimeCanvas/TimeBar\" (rect\n"
             "anchoredPosition = [100 x + 72, 100 y + 112] for a grill at x, y); a meat crate's Output\n"
             "points at the grill. Waypoint: one about 0.4 below the grill.", grill, f"{S1}/grill_sizzle", "steak")
    WS.supply("meat_crate", "Meat crate. A click throws a raw steak onto the grill, which starts cooking;\n"
              "while the grill is busy the click does nothing. A level points the crate at its grill:\n"
              "Output.DependedObjects = [\"Kitchen/Grill\"]. Worked by a click: no waypoint needed.",
              "raw_steak", f"{S0}/dough_pat")
    WS.bin("bucket", "Slop bucket: shows up to three charred steaks; a full bucket takes no more, and\n"
           "a grill whose overflow goes to it then keeps its burnt steak. Not clickable.", "burnt_steak", "Steak")
    WS.fillings("griddle", "Griddle", "sends {} flying onto the griddle",
                ", which starts a taco;\nthe griddle refuses a second tortilla.", "\n(after the tortilla).",
                [("tortilla_box", "1_tortilla", "a tortilla", f"{S0}/box_rustle"),
                 ("beans_pot", "2_beans", "a ladle of beans", f"{S1}/beans_ladle"),
                 ("pepper_box", "3_pepper", "chili peppers", f"{S0}/box_rustle")])
    WS.assembler("griddle", "Griddle. A tortilla, beans and peppers from the boxes pointed at it make up a taco\n"
                 "on it: with beans, with peppers, or with both (the full taco). A click puts what lies on\n"
                 "it onto the tray and clears it. Bean tacos are only ordered when the level has the bean\n"
                 "pot, pepper tacos only with the pepper box. Worked by a click: no waypoint needed.\n"
                 "Codes of the pictures: 1 tortilla, 2 beans, 3 pepper (the boxes' Counts 4, 16, 64).",
                 "1_tortilla", ["12_taco_beans", "13_taco_pepper", "123_taco_full"], ["2_beans", "3_pepper", "3_pepper"])
    WS.hero_tap("lemonade_barrel", "Lemonade barrel. A click calls the hero, who taps a glass of lemonade for\n"
                "1.2 s (the barrel rocks) and puts it on the tray, then stays 0.5 s longer. With a full\n"
                "tray the hero does not start. The barrel never runs dry. A work-time upgrade on this\n"
                "object changes both times. Waypoint: one about 0.4 below the barrel.",
                "lemonade", lemonade, f"{S0}/juice_press")
    WS.shelf("pie_safe", "Pie safe. A cherry pie of four slices cools on the shelf behind the screen door;\n"
             "each click puts a slice on the tray. 10 s after the last slice a new pie is on the shelf\n"
             "(the first is there from the start). Worked by a click: no waypoint needed.",
             "cherry_pie", "InstantUseRegenerator", 10, [f"pie_{i}" for i in range(1, 5)])
    WS.stand("shoeshine", "Shoeshine stand. Riders come in from the street one after another, each in the\n"
             "look of a guest nobody in the saloon wears (drawn from the look set of each entry of\n"
             "ManyPeopleUseRegenerator.clientsAnimators), and sit down\n"
             "on the high chair left of the stand; a click sends the hero to shine their boots: one heart\n"
             "with a \"Boots like mirrors!\" text, and the rider walks out again. DeltaTime is the wait\n"
             "before each rider; when the list has run out no more come.\n"
             "Waypoints: one about 0.4 below the stand (the hero's), one at the customer's spot\n"
             "\"ClientPositions/Seat\" (0.9 left of the stand, 0.45 below), and the street one at\n"
             "\"ClientPositions/Start\" (set it to where riders come from). Uses the level's guest\n"
             "template (prefabs/setting1/guest).",
             "Heart_Shoeshine", f"{S1}/boot_brush", (1.35, 3.4),
             "shine_chair")


def main():
    make_goods()
    make_machines()
    make_prefabs(*make_clips())


if __name__ == "__main__":
    main()
