#!/usr/bin/env python3
"""The Feska tea house's machines and goods: the brass samovar and the lemon dish, the charcoal
mangal with its skewer box and ash bucket, the pide board with the dough basket, the cheese
crock and the herb bunch, the pomegranate press, the Turkish delight tray and the fortune
teller's table. Pictures, clips and prefabs."""
from art import (BRASS, BRASS_LIGHT, CLAY, CREAM, LEAF, LEMON, OUTLINE, PLUM, PLUM_LIGHT, POMEGRANATE, ROSE,
                 SAFFRON, TEA_RED, TERRACOTTA, TERRACOTTA_DARK, TILE, TILE_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, click_fx,
                 obj, renderer, shadow, st, svg)
from settings.kitchen import S0, Workshop, steam

WS = Workshop("setting4")
O, G = WS.O, WS.G
good = WS.good
S4 = "audio/setting4"
IRON = "#4a4e69"
IRON_DARK = "#2b2d42"
GLASS = "#f3fbff"
PIDE = "#e9b872"
PIDE_DARK = "#c98b4a"
CHEESE = "#fff4c2"
LOKUM = ("#f7a1c4", "#fbe7a1", "#c5e6a6")


def embers(x, y, w):
    return "".join(f'<circle cx="{x + 8 + i * (w - 16) / 4}" cy="{y + (i % 2) * 4}" r="5" fill="#ff7b00" '
                   f'stroke="#d00000" stroke-width="1.5"/>' for i in range(5))


# ---------------------------------------------------------------- goods (64 x 64)

def tulip_glass(tea, extra=""):
    """The tea house's tulip-shaped glass on its saucer."""
    return (f'<ellipse cx="32" cy="56" rx="24" ry="5" {st(TILE, 2.5)}/>'
            f'<path d="M20 10 H44 Q40 24 36 30 Q44 40 40 54 H24 Q20 40 28 30 Q24 24 20 10 Z" {st(GLASS, 3)}/>'
            f'<path d="M22 16 H42 Q39 25 35 31 Q42 40 39 52 H25 Q22 40 29 31 Q25 25 22 16 Z" fill="{tea}"/>'
            f'<path d="M26 20 Q27 26 30 29" stroke="#ffffff" stroke-width="2.5" fill="none" opacity="0.8"/>{extra}')


def skewer(meat, extra=""):
    cubes = "".join(f'<rect x="{10 + i * 12}" y="24" width="11" height="14" rx="3" {st(c, 2)}/>'
                    for i, c in enumerate((meat, "#e63946", meat, LEAF, meat)))
    return (f'<path d="M4 31 H60" stroke="#9aa5b1" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="60" cy="31" r="3" {st(BRASS, 1.5)}/>{cubes}{extra}')


def pide(topping=""):
    """The boat-shaped flatbread on its wooden paddle."""
    return (f'<rect x="4" y="44" width="56" height="10" rx="4" {st(WOOD_LIGHT, 2.5)}/>'
            f'<path d="M2 36 Q32 14 62 36 Q32 56 2 36 Z" {st(PIDE, 3)}/>'
            f'<path d="M12 36 Q32 24 52 36 Q32 46 12 36 Z" fill="{PIDE_DARK}" opacity="0.6"/>{topping}')


CHEESE_TOP = ('<path d="M14 36 Q32 26 50 36 Q32 44 14 36 Z" fill="#fff4c2" stroke="#e9c46a" stroke-width="2"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#f1c75b"/>' for x, y in ((24, 35), (34, 33), (42, 37))))
HERB_TOP = "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="2.6" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.5" '
                   f'transform="rotate({r} {x} {y})"/>' for x, y, r in ((20, 36, 20), (30, 32, -15), (40, 37, 30),
                                                                         (46, 33, -25), (26, 39, -30)))
EGG_TOP = '<ellipse cx="32" cy="35" rx="7" ry="5" fill="#ffffff"/><circle cx="32" cy="35" r="3.5" fill="#ffb703"/>'


def make_goods():
    good("samovar_tea", f'<path d="M20 20 H44 L48 54 H16 Z" {st(TEA_RED, 3)}/>'
         f'<path d="M24 26 H40" stroke="#ffffff" stroke-width="3" opacity="0.5"/>')
    good("lemon", f'<circle cx="32" cy="34" r="22" {st(LEMON, 3)}/>'
         f'<circle cx="32" cy="34" r="16" fill="#fff3b0"/>'
         + "".join(f'<path d="M32 34 L{32 + 15 * dx} {34 + 15 * dy}" stroke="{LEMON}" stroke-width="2.5"/>'
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7),
                                  (-0.7, -0.7))))
    good("1_tea", tulip_glass(TEA_RED))
    good("12_tea_lemon", tulip_glass("#d9722e", f'<circle cx="44" cy="14" r="9" {st(LEMON, 2)}/>'
                                                f'<circle cx="44" cy="14" r="5" fill="#fff3b0"/>'))
    good("raw_kebab", skewer("#e5989b"))
    good("kebab", f'<ellipse cx="32" cy="50" rx="28" ry="8" {st(CREAM, 3)}/>'
         + skewer("#9c6644", f'<path d="M14 24 L18 38 M38 24 L42 38" stroke="#5e3a1f" stroke-width="2"/>')
         + steam(24, 18))
    good("burnt_kebab", skewer("#2b1d18", '<path d="M28 18 c-4 -6 4 -8 0 -14" stroke="#9aa5b1" stroke-width="3" '
                                          'fill="none"/>'))
    good("1_pide", pide())
    good("2_cheese", f'<path d="M8 44 L32 18 L56 44 Z" {st(CHEESE, 3)}/>'
         f'<path d="M8 44 H56 V52 H8 Z" {st("#f6e7a6", 3)}/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#f1c75b"/>' for x, y in ((28, 34), (38, 38), (22, 40))))
    good("3_herbs", f'<path d="M32 58 V30" stroke="{LEAF}" stroke-width="3"/>'
         + "".join(f'<ellipse cx="{32 + dx}" cy="{y}" rx="9" ry="5" {st(LEAF, 2)} '
                   f'transform="rotate({r} {32 + dx} {y})"/>'
                   for dx, y, r in ((-10, 30, 30), (10, 26, -30), (-8, 16, 40), (8, 12, -40), (0, 8, 90)))
         + f'<path d="M26 48 H38" stroke="{ROSE}" stroke-width="4" stroke-linecap="round"/>')
    good("12_pide_cheese", pide(CHEESE_TOP))
    good("13_pide_herbs", pide(HERB_TOP))
    good("123_pide_full", pide(CHEESE_TOP + HERB_TOP + EGG_TOP))
    good("pomegranate_juice", f'<path d="M18 12 H46 L42 56 H22 Z" {st(GLASS, 3)}/>'
         f'<path d="M20 22 H44 L41 54 H23 Z" fill="{POMEGRANATE}"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#ff8fa3"/>' for x, y in ((28, 30), (36, 38), (30, 46)))
         + f'<path d="M36 4 L30 40" stroke="{BRASS}" stroke-width="4" stroke-linecap="round"/>')
    good("lokum", f'<ellipse cx="32" cy="50" rx="28" ry="8" {st(TILE_LIGHT, 3)}/>'
         + "".join(f'<rect x="{x}" y="{y}" width="16" height="14" rx="3" {st(c, 2)}/>'
                   for x, y, c in ((12, 32, LOKUM[0]), (30, 34, LOKUM[1]), (20, 20, LOKUM[2]), (38, 22, LOKUM[0])))
         + "".join(f'<circle cx="{x}" cy="{y}" r="1.4" fill="#ffffff"/>'
                   for x, y in ((16, 36), (34, 38), (24, 24), (42, 26), (46, 28), (26, 30))))


# ---------------------------------------------------------------- machines

def samovar(inner=""):
    """The brass samovar on its tray, the teapot warming on top; inner shows its state."""
    return (shadow(55, 134, 44)
            + f'<ellipse cx="55" cy="128" rx="46" ry="8" {st(BRASS, 3)}/>'
            + f'<path d="M38 128 L42 110 H68 L72 128 Z" {st(BRASS, 3)}/>'
            + f'<path d="M26 46 Q22 80 34 110 H76 Q88 80 84 46 Z" {st(BRASS_LIGHT, 4)}/>'
            + f'<path d="M30 64 H80 M32 92 H78" stroke="{BRASS}" stroke-width="4"/>'
            + f'<path d="M22 60 Q8 62 12 80 M88 60 Q102 62 98 80" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<path d="M48 96 h-18 v8 h6" {st(BRASS, 2.5)}/>'
            + f'<rect x="36" y="38" width="38" height="10" rx="4" {st(BRASS, 3)}/>'
            + f'<path d="M38 38 Q38 18 55 18 Q72 18 72 38 Z" {st(TILE, 3)}/>'
            + f'<path d="M72 28 Q86 24 88 14" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<circle cx="55" cy="14" r="5" {st(BRASS, 2.5)}/>'
            + inner)


def make_machines():
    svg(f"{O}/samovar", 110, 140, samovar(), (0.5, 0.04))
    svg(f"{O}/samovar_brewing", 110, 140, samovar(steam(48, 12)
                                                  + f'<circle cx="55" cy="78" r="8" fill="#ff7b00" opacity="0.8"/>'),
        (0.5, 0.04))
    svg(f"{O}/samovar_ready", 110, 140, samovar(f'<circle cx="92" cy="30" r="10" {st(LEMON, 2.5)}/>'
                                                + steam(48, 12)), (0.5, 0.04))
    svg(f"{O}/lemon_dish", 90, 90, shadow(45, 84, 38)
        + "".join(f'<circle cx="{x}" cy="{y}" r="11" {st(LEMON, 2.5)}/><circle cx="{x}" cy="{y}" r="7" '
                  f'fill="#fff3b0"/>' for x, y in ((30, 46), (52, 42), (42, 32), (62, 52)))
        + f'<path d="M6 50 H84 Q80 84 45 84 Q10 84 6 50 Z" {st(TILE, 4)}/>'
        + f'<path d="M14 62 H76" stroke="{CREAM}" stroke-width="4"/>'
        + "".join(f'<circle cx="{x}" cy="72" r="3" fill="{CREAM}"/>' for x in (24, 36, 48, 60)), (0.5, 0.05))

    def mangal(top):
        return (shadow(65, 138, 58)
                + f'<path d="M24 90 L14 138 M106 90 L116 138" stroke="{IRON_DARK}" stroke-width="7" '
                  f'stroke-linecap="round"/>'
                + f'<path d="M6 50 H124 L116 94 H14 Z" {st(BRASS, 4)}/>'
                + "".join(f'<path d="M{x} 60 l8 12 l8 -12" fill="none" stroke="{TERRACOTTA_DARK}" stroke-width="3"/>'
                          for x in range(18, 110, 20))
                + f'<rect x="2" y="40" width="126" height="14" rx="4" {st(IRON_DARK, 3)}/>'
                + embers(10, 46, 110)
                + top)
    kebab_at = 'M20 34 H110'
    meat = lambda c: (f'<path d="{kebab_at}" stroke="#9aa5b1" stroke-width="4" stroke-linecap="round"/>'  # noqa: E731
                      + "".join(f'<rect x="{30 + i * 14}" y="26" width="12" height="16" rx="3" {st(c, 2)}/>'
                                for i in range(5)))
    svg(f"{O}/mangal", 130, 144, mangal(""), (0.5, 0.04))
    svg(f"{O}/mangal_cooking", 130, 144, mangal(meat("#e5989b")
                                                + "".join(f'<path d="M{x} 44 q5 -10 10 0 z" fill="#ff9f1c"/>'
                                                          for x in (34, 60, 86))), (0.5, 0.04))
    svg(f"{O}/mangal_ready", 130, 144, mangal(meat("#9c6644") + steam(56, 16)), (0.5, 0.04))
    svg(f"{O}/mangal_burnt", 130, 144, mangal(meat("#2b1d18")
                                              + f'<circle cx="52" cy="12" r="9" fill="#8d99ae" opacity="0.8"/>'
                                              f'<circle cx="70" cy="6" r="7" fill="#8d99ae" opacity="0.7"/>'),
        (0.5, 0.04))
    svg(f"{O}/skewer_box", 110, 90, shadow(55, 84, 50)
        + "".join(f'<path d="M{x} 44 L{x + 10} 6" stroke="#9aa5b1" stroke-width="3"/>'
                  f'<rect x="{x + 2}" y="18" width="10" height="12" rx="3" {st("#e5989b", 2)} '
                  f'transform="rotate(15 {x + 7} 24)"/>' for x in (22, 42, 62, 80))
        + f'<rect x="6" y="40" width="98" height="44" rx="6" {st(TERRACOTTA, 4)}/>'
        + f'<path d="M6 56 H104" stroke="{CREAM}" stroke-width="4"/>'
        + "".join(f'<circle cx="{x}" cy="70" r="4" {st(SAFFRON, 1.5)}/>' for x in (26, 55, 84)), (0.5, 0.05))
    svg(f"{O}/ash_bucket", 90, 100, shadow(45, 94, 36)
        + f'<path d="M14 30 H76 L68 94 H22 Z" {st("#6c757d", 4)}/>'
        + f'<path d="M16 44 H74" stroke="{BRASS}" stroke-width="4"/>'
        + f'<path d="M14 30 Q45 -4 76 30" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.05))

    def basket(w, h, load, colour):
        return (shadow(w / 2, h - 6, w / 2 - 6) + load
                + f'<path d="M6 {h * 0.45} H{w - 6} L{w - 14} {h - 6} H14 Z" {st(colour, 4)}/>'
                + "".join(f'<path d="M{x} {h * 0.5} q7 6 14 0" fill="none" stroke="{WOOD_DARK}" stroke-width="2.5"/>'
                          for x in range(14, w - 20, 14)))
    svg(f"{O}/dough_basket", 110, 90, basket(110, 90, "".join(
        f'<path d="M{x} 42 Q{x + 20} 22 {x + 40} 42 Z" {st(PIDE, 2.5)}/>' for x in (12, 34, 56)), WOOD_LIGHT),
        (0.5, 0.05))
    svg(f"{O}/cheese_crock", 100, 90, shadow(50, 84, 40)
        + f'<path d="M30 36 L50 12 L70 36 Z" {st(CHEESE, 2.5)}/>'
        + f'<path d="M10 34 H90 Q92 84 50 84 Q8 84 10 34 Z" {st(CLAY, 4)}/>'
        + f'<path d="M14 48 H86" stroke="{TILE}" stroke-width="5"/>'
        + "".join(f'<path d="M{x} 58 l6 8 l6 -8" fill="none" stroke="{TERRACOTTA_DARK}" stroke-width="2.5"/>'
                  for x in (26, 44, 62)), (0.5, 0.05))
    svg(f"{O}/herb_bunch", 100, 90, basket(100, 90, "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="12" ry="7" {st(LEAF, 2.5)} transform="rotate({r} {x} {y})"/>'
        for x, y, r in ((28, 30, 30), (46, 20, -20), (62, 30, 40), (40, 36, -40), (72, 22, -30))), "#ccd5ae"),
        (0.5, 0.05))
    svg(f"{O}/pide_board", 130, 60, shadow(65, 52, 56)
        + f'<path d="M6 22 H110 Q124 22 124 36 Q124 48 110 48 H6 Z" {st(WOOD, 4)}/>'
        + f'<rect x="108" y="30" width="20" height="10" rx="4" {st(WOOD_DARK, 2.5)}/>'
        + f'<path d="M16 30 H96" stroke="{WOOD_LIGHT}" stroke-width="3"/>', (0.5, 0.3))
    seeds = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#ff8fa3"/>' for x, y in ((44, 30), (52, 24), (60, 32)))
    svg(f"{O}/pomegranate_press", 110, 140, shadow(55, 134, 48)
        + f'<rect x="50" y="8" width="10" height="60" rx="3" {st(IRON, 2.5)}/>'
        + f'<path d="M20 10 H92" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
        + f'<circle cx="92" cy="10" r="7" {st(ROSE, 2.5)}/>'
        + f'<path d="M26 60 H84 L76 84 H34 Z" {st(BRASS_LIGHT, 4)}/>'
        + f'<circle cx="42" cy="30" r="13" {st(POMEGRANATE, 2.5)}/>{seeds}'
        + f'<path d="M50 84 V100" stroke="{POMEGRANATE}" stroke-width="5"/>'
        + f'<path d="M40 100 H70 L66 128 H44 Z" {st(GLASS, 3)}/>'
        + f'<path d="M42 110 H68 L66 126 H44 Z" fill="{POMEGRANATE}"/>'
        + f'<rect x="14" y="126" width="82" height="10" rx="4" {st(TERRACOTTA, 3)}/>', (0.5, 0.04))
    svg(f"{O}/lokum_tray", 130, 140, shadow(65, 134, 58)
        + f'<path d="M40 80 L30 134 H100 L90 80 Z" {st(TILE, 4)}/>'
        + "".join(f'<path d="M{x} 92 l6 10 l6 -10" fill="none" stroke="{CREAM}" stroke-width="3"/>'
                  for x in (44, 59, 74))
        + f'<ellipse cx="65" cy="76" rx="62" ry="14" {st(BRASS, 4)}/>'
        + f'<ellipse cx="65" cy="72" rx="50" ry="8" fill="{BRASS_LIGHT}"/>', (0.5, 0.04))
    for n in range(1, 5):
        cubes = "".join(f'<rect x="{20 + i * 24}" y="{50 - (i % 2) * 6}" width="20" height="18" rx="4" '
                        f'{st(LOKUM[i % 3], 2.5)}/>' for i in range(n))
        svg(f"{O}/lokum_{n}", 130, 140, cubes, (0.5, 0.04))
    svg(f"{O}/fortune_table", 110, 110, shadow(55, 104, 46)
        + f'<path d="M30 60 L24 104 M80 60 L86 104" stroke="{WOOD_DARK}" stroke-width="7" stroke-linecap="round"/>'
        + f'<ellipse cx="55" cy="58" rx="50" ry="12" {st(PLUM, 4)}/>'
        + "".join(f'<path d="M{x} 66 v10" stroke="{BRASS}" stroke-width="3"/>' for x in range(16, 100, 10))
        + f'<ellipse cx="42" cy="50" rx="12" ry="4" {st(CREAM, 2)}/>'
        + f'<path d="M34 36 H50 L48 50 H36 Z" {st(CREAM, 2.5)}/>'
        + f'<path d="M38 44 q4 -3 8 0" stroke="{WOOD_DARK}" stroke-width="2" fill="none"/>'
        + f'<circle cx="74" cy="40" r="12" {st("#bde0fe", 2.5)}/>'
        + f'<path d="M68 36 q4 -5 8 -2" stroke="#ffffff" stroke-width="2" fill="none"/>'
        + f'<path d="M64 52 H84" stroke="{BRASS}" stroke-width="5" stroke-linecap="round"/>', (0.5, 0.05))
    svg(f"{O}/floor_cushion", 80, 60, shadow(40, 54, 34)
        + f'<rect x="6" y="20" width="68" height="32" rx="12" {st(PLUM_LIGHT, 3)}/>'
        + f'<path d="M12 36 H68" stroke="{SAFFRON}" stroke-width="4"/>'
        + "".join(f'<circle cx="{x}" cy="52" r="3" {st(BRASS, 1)}/>' for x in (10, 70)), (0.5, 0.5))


# ---------------------------------------------------------------- clips

def make_clips():
    brew = WS.brew_clip("samovar_boil", "The samovar over its brewing run: the charcoal glows and it steams (0 to 1),\n"
                        "then keeps the tea hot and ready until a glass is poured; the resting samovar shows at 3.",
                        "samovar_brewing", "samovar_ready", "samovar")
    cook = WS.cook_clip("kebab_cook", "The mangal over a skewer: the meat sizzles over the embers (0 to 1), lies\n"
                        "browned and steaming while ready (1 to 2) and chars black while it burns (2 to 3); the\n"
                        "cold mangal shows at 3.", machine="mangal")
    press = WS.shake_clip("press_work", "The pomegranate press while the hero pulls its lever: it rocks and\n"
                          "squeezes, then settles.")
    return brew, cook, press


# ---------------------------------------------------------------- prefabs

def make_prefabs(brew, cook, press):
    WS.brewer("samovar", "Brass samovar. It brews a batch of black tea by itself (5 s: the charcoal glows),\n"
              "then keeps it hot until the hero pours a tulip glass: it never spoils. Pouring puts a tea on\n"
              "the tray; the next batch starts 1 s later. The samovar also holds the tray's tea recipes: a\n"
              "slice from the lemon dish makes a tea a lemon tea.\n"
              "Waypoint: one about 0.4 below the samovar, nearer to it than to any other object.",
              brew, f"{S4}/samovar_boil", "samovar_tea", "lemon", ["1_tea", "12_tea_lemon"])
    WS.topping("lemon_dish", "Lemon dish. A click squeezes a slice of lemon into a tea on the tray and makes it a\n"
               "lemon tea; without a tea on the tray the click does nothing. Needs a samovar in the level\n"
               "(it holds the recipe). Worked by a click: no waypoint needed.", "lemon", f"{S4}/lemon_squeeze")
    WS.grill("Mangal, the charcoal grill. A skewer from the skewer box sizzles into a kebab (6 s),\n"
             "which stays ready for 7 s: click then and the hero takes it to the tray. Left longer it\n"
             "chars (3 s of smoke) and the burnt skewer goes to the overflow object, the ash bucket. A\n"
             "level sets ProcessTimer.OverflowObject and the ring's place \"TimeCanvas/TimeBar\" (rect\n"
             "anchoredPosition = [100 x + 72, 100 y + 112] for a mangal at x, y); a skewer box's Output\n"
             "points at the mangal. Waypoint: one about 0.4 below the mangal.", cook, f"{S4}/kebab_sizzle",
             "kebab", name="mangal")
    WS.supply("skewer_box", "Skewer box. A click lays a fresh skewer on the mangal, which starts cooking;\n"
              "while the mangal is busy the click does nothing. A level points the box at its mangal:\n"
              "Output.DependedObjects = [\"Kitchen/Mangal\"]. Worked by a click: no waypoint needed.",
              "raw_kebab", f"{S0}/box_rustle")
    WS.bin("ash_bucket", "Ash bucket: shows up to three charred skewers; a full bucket takes no more, and a\n"
           "mangal whose overflow goes to it then keeps its burnt skewer. Not clickable.", "burnt_kebab", "Kebab")
    WS.fillings("pide board", "PideBoard", "puts {} onto the pide board",
                ", which starts a pide;\nthe board refuses a second one.", "\n(after the dough).",
                [("dough_basket", "1_pide", "a boat of dough", f"{S0}/box_rustle"),
                 ("cheese_crock", "2_cheese", "a scoop of white cheese", f"{S0}/icecream_scoop"),
                 ("herb_bunch", "3_herbs", "a handful of herbs", f"{S0}/box_rustle")])
    WS.assembler("pide_board", "Pide board. Dough, cheese and herbs from the pots pointed at it make up a pide on\n"
                 "it: with cheese, with herbs, or with both and an egg (the full pide). A click puts what lies\n"
                 "on it onto the tray and clears it. Cheese pides are only ordered when the level has the\n"
                 "cheese crock, herb pides only with the herb bunch. Worked by a click: no waypoint.\n"
                 "Codes of the pictures: 1 dough, 2 cheese, 3 herbs (the pots' Counts 4, 16, 64).",
                 "1_pide", ["12_pide_cheese", "13_pide_herbs", "123_pide_full"], ["2_cheese", "3_herbs", "3_herbs"])
    WS.hero_tap("pomegranate_press", "Pomegranate press. A click calls the hero, who pulls the lever for 1.5 s (the\n"
                "press rocks) and puts a glass of pomegranate juice on the tray, then stays 0.5 s longer. With\n"
                "a full tray the hero does not start. It never runs dry. A work-time upgrade on this object\n"
                "changes both times. Waypoint: one about 0.4 below the press.", "pomegranate_juice", press,
                f"{S4}/press_squeeze", pre_work=1.5)
    WS.shelf("lokum_tray", "Turkish delight tray. The first four cubes are on the tray when the tea house opens\n"
             "(InstantUseRegenerator); each click puts a plate of delight on the tray, and 10 s after the last\n"
             "one the confectioner's boy brings four more. Worked by a click: no waypoint needed.",
             "lokum", "InstantUseRegenerator", 10, [f"lokum_{i}" for i in range(1, 5)])
    WS.prefab("fortune_table", "Fortune teller's table. Every 16 s (PeopleUseRegenerator.DeltaTime) a visitor of the\n"
              "bazaar walks in from \"ClientPositions/Start\" and sits on the cushion left of the table with\n"
              "an empty coffee cup; a click sends the hero to read the grounds: one heart with a \"A long\n"
              "journey and good news!\" text, then the visitor walks out. One visitor at a time, each in a\n"
              "look of the look set ClientAnimator (the bazaar's guests) that nobody in the room wears.\n"
              "Waypoints: one about 0.4 below the table (the hero's), one at the visitor's spot\n"
              "\"ClientPositions/Seat\" (0.9 left of the table, 0.45 below), and where visitors come from\n"
              "(set \"ClientPositions/Start\" there). Uses the level's guest template (prefabs/setting4/guest).",
              [{"type": "InteractableObject", "Name": "fortune_table"},
               {"type": "UseCounter", "_maxUseCount": 1},
               {"type": "PeopleUseRegenerator", "DeltaTime": 16, "count": 100000,
                "ClientAnimator": "config/looks/setting4_guests"},
               {"type": "HeartOutput", "HeartText": "Heart_Fortune"},
               {"type": "WorkerController", "workerType": "HERO", "WorkTime": 1.0,
                "WorkAudioClip": f"{S4}/fortune_chime"},
               {"type": "BoxCollider2D", "offset": [-0.3, 0.6], "size": [1.9, 1.3]}],
              [WS.image(f"{O}/fortune_table"),
               obj("ClientPositions", children=[
                   obj("Start", [-3.6, -4.7, 0]),
                   obj("Seat", [-0.9, -0.45, -0.01], [renderer(f"{O}/floor_cushion", "Objects", 1)])]),
               {"prefab": "prefabs/setting4/guest_seat", "name": "Client", "position": [-0.9, -0.45, -0.02]},
               click_fx(0.6)])


def main():
    make_goods()
    make_machines()
    make_prefabs(*make_clips())


if __name__ == "__main__":
    main()
