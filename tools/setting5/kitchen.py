#!/usr/bin/env python3
"""The glasshouse tea room's machines and goods: the glass teapot on its warmer and the rose
petal jar, the waffle iron with the batter jug and the compost bin, the scone board with the
scone tin, the cream pot and the jam jar, the elderflower cordial tap, the tiered macaron stand
and the florist's bouquet stand. Pictures, clips and prefabs."""
from art import (BUTTER, CREAM, ELDER, GLASS, GLASS_LIGHT, IRON, IRON_SHADE, JAM, LEAF, LEAF_DARK, LEAF_LIGHT,
                 LILAC, MARIGOLD, OUTLINE, POT, POT_DARK, ROSE, ROSE_LIGHT, ROSE_TEA, TEA, WAFFLE, WAFFLE_DARK, WOOD,
                 WOOD_DARK, WOOD_LIGHT, click_fx, obj, renderer, shadow, st, svg)
from settings.kitchen import S0, Workshop, steam

WS = Workshop("setting5")
O, G = WS.O, WS.G
good = WS.good
S5 = "audio/setting5"
SCONE = "#e8c07d"
SCONE_DARK = "#c4914a"
MACARONS = ("#f7b8cb", "#c5e1a5", "#d1c4e9", "#ffe28a")


def petals(cx, cy, r, colour, n=5, size=6):
    """A little five-petalled flower."""
    import math
    out = "".join(f'<circle cx="{cx + r * math.cos(2 * math.pi * i / n):.1f}" '
                  f'cy="{cy + r * math.sin(2 * math.pi * i / n):.1f}" r="{size}" {st(colour, 1.5)}/>'
                  for i in range(n))
    return out + f'<circle cx="{cx}" cy="{cy}" r="{size * 0.7:.1f}" {st(BUTTER, 1.5)}/>'


# ---------------------------------------------------------------- goods (64 x 64)

def teacup(tea, extra=""):
    """The tea room's flowered porcelain cup on its saucer."""
    return (f'<ellipse cx="32" cy="54" rx="26" ry="6" {st(CREAM, 2.5)}/>'
            f'<path d="M48 28 a8 8 0 0 1 0 16 h-3" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M12 24 H50 Q48 50 31 52 Q14 50 12 24 Z" {st(CREAM, 3)}/>'
            f'<ellipse cx="31" cy="25" rx="18" ry="4" fill="{tea}"/>'
            f'<circle cx="22" cy="38" r="3" fill="{ROSE}"/><circle cx="30" cy="42" r="3" fill="{LILAC}"/>'
            f'<circle cx="38" cy="38" r="3" fill="{ROSE}"/>{extra}')


def waffle(colour, extra=""):
    grid = "".join(f'<path d="M{14 + i * 9} 16 V50 M10 {20 + i * 8} H54" stroke="{WAFFLE_DARK}" stroke-width="2.5"/>'
                   for i in range(4))
    return (f'<clipPath id="w{colour[1:]}"><path d="M32 12 L54 26 L54 44 L32 54 L10 44 L10 26 Z"/></clipPath>'
            f'<path d="M32 12 L54 26 L54 44 L32 54 L10 44 L10 26 Z" {st(colour, 3)}/>'
            f'<g clip-path="url(#w{colour[1:]})">{grid}</g>{extra}')


def scone(topping=""):
    """A scone split open on a doily."""
    return (f'<ellipse cx="32" cy="50" rx="28" ry="8" {st(CREAM, 2.5)}/>'
            + "".join(f'<circle cx="{32 + 26 * dx}" cy="{50 + 7 * dy}" r="2" fill="{ROSE_LIGHT}"/>'
                      for dx, dy in ((1, 0), (-1, 0), (0.6, 0.8), (-0.6, 0.8), (0, 1)))
            + f'<path d="M10 44 Q10 26 32 24 Q54 26 54 44 Z" {st(SCONE, 3)}/>'
            + f'<path d="M14 36 H50" stroke="{SCONE_DARK}" stroke-width="3"/>{topping}')


CREAM_TOP = f'<path d="M16 34 Q22 24 32 28 Q42 22 48 34 Z" fill="#fffdf5" stroke="{OUTLINE}" stroke-width="2"/>'
JAM_TOP = (f'<path d="M18 36 Q24 30 32 32 Q40 28 46 36 Q32 40 18 36 Z" fill="{JAM}" stroke="{OUTLINE}" '
           f'stroke-width="2"/>')
BERRY = f'<circle cx="32" cy="22" r="5" {st(JAM, 2)}/><path d="M30 17 l2 -4 l2 4" stroke="{LEAF}" stroke-width="2"/>'


def make_goods():
    good("pot_tea", f'<path d="M16 24 Q12 54 32 54 Q52 54 48 24 Z" {st(GLASS, 3)}/>'
         f'<path d="M18 34 Q18 52 32 52 Q46 52 46 34 Z" fill="{TEA}"/>'
         f'<rect x="22" y="16" width="20" height="8" rx="3" {st(IRON, 2.5)}/>' + steam(26, 14))
    good("rose_petals", "".join(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="7" {st(c, 2)} '
                                f'transform="rotate({r} {x} {y})"/>'
                                for x, y, r, c in ((22, 26, 30, ROSE), (40, 22, -20, ROSE_LIGHT),
                                                   (30, 40, 10, ROSE), (46, 40, 40, ROSE_LIGHT))))
    good("1_tea", teacup(TEA, steam(24, 18)))
    good("12_tea_rose", teacup(ROSE_TEA, petals(31, 25, 5, ROSE, size=3) + steam(24, 16)))
    good("batter", f'<path d="M14 20 H46 L42 54 H18 Z" {st(IRON, 3)}/>'
         f'<path d="M46 26 Q58 30 50 44" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
         f'<path d="M16 26 H44 L43 32 H17 Z" fill="{BUTTER}"/>')
    good("waffle", f'<ellipse cx="32" cy="52" rx="28" ry="8" {st(CREAM, 3)}/>'
         + waffle(WAFFLE, f'<path d="M22 24 Q32 16 42 24" stroke="#ffffff" stroke-width="4" fill="none"/>'
                  + BERRY) + steam(40, 14))
    good("burnt_waffle", waffle("#3b2a20", '<path d="M30 10 c-4 -6 4 -8 0 -14" stroke="#9aa5b1" stroke-width="3" '
                                           'fill="none"/>'))
    good("1_scone", scone())
    good("2_cream", f'<path d="M12 36 H52 Q50 56 32 56 Q14 56 12 36 Z" {st(IRON, 3)}/>'
         f'<path d="M14 36 Q20 18 32 24 Q44 16 50 36 Z" fill="#fffdf5" stroke="{OUTLINE}" stroke-width="2.5"/>')
    good("3_jam", f'<rect x="16" y="22" width="32" height="34" rx="6" {st(JAM, 3)}/>'
         f'<path d="M14 18 H50 L46 26 H18 Z" {st("#f2e9dc", 2.5)}/>'
         f'<rect x="22" y="34" width="20" height="12" rx="2" fill="{CREAM}"/>')
    good("12_scone_cream", scone(CREAM_TOP))
    good("13_scone_jam", scone(JAM_TOP))
    good("123_scone_full", scone(JAM_TOP + CREAM_TOP + BERRY))
    good("elderflower", f'<path d="M18 12 H46 L42 56 H22 Z" {st(GLASS_LIGHT, 3)}/>'
         f'<path d="M20 22 H44 L41 54 H23 Z" fill="{ELDER}"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#ffffff" stroke="{LEAF}" stroke-width="1"/>'
                   for x, y in ((40, 10), (44, 14), (36, 8), (46, 8), (41, 4)))
         + f'<path d="M28 30 V48 M36 34 V50" stroke="#ffffff" stroke-width="2" opacity="0.7"/>')
    good("macarons", f'<ellipse cx="32" cy="52" rx="28" ry="8" {st(CREAM, 3)}/>'
         + "".join(f'<rect x="{x}" y="{y}" width="20" height="12" rx="6" {st(c, 2)}/>'
                   f'<path d="M{x + 1} {y + 6} H{x + 19}" stroke="{CREAM}" stroke-width="2"/>'
                   for x, y, c in ((10, 36, MACARONS[0]), (32, 38, MACARONS[1]), (20, 24, MACARONS[2]),
                                   (36, 22, MACARONS[3]))))
    good("bouquet", f'<path d="M24 58 L32 34 L40 58 Z" {st(LEAF_LIGHT, 2.5)}/>'
         + petals(22, 22, 6, ROSE) + petals(42, 20, 6, LILAC) + petals(32, 30, 6, MARIGOLD))


# ---------------------------------------------------------------- machines

def warmer(inner=""):
    """The glass teapot on its brass warmer, a candle under it; inner shows its state."""
    return (shadow(55, 134, 44)
            + f'<path d="M22 134 L30 96 H80 L88 134" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            + f'<rect x="18" y="90" width="74" height="10" rx="4" {st(MARIGOLD, 3)}/>'
            + f'<rect x="46" y="110" width="18" height="18" rx="3" {st(CREAM, 2.5)}/>'
            + f'<path d="M24 46 Q14 92 55 92 Q96 92 86 46 Z" {st(GLASS, 4)}/>'
            + f'<path d="M86 56 Q104 60 98 84" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            + f'<path d="M24 56 Q8 50 6 36" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            + f'<rect x="34" y="36" width="42" height="12" rx="5" {st(IRON, 3)}/>'
            + f'<circle cx="55" cy="30" r="7" {st(ROSE, 2.5)}/>'
            + inner)


def tea_in_pot(colour):
    return f'<path d="M28 62 Q26 88 55 88 Q84 88 82 62 Z" fill="{colour}" opacity="0.9"/>'


def make_machines():
    svg(f"{O}/teapot", 110, 140, warmer(tea_in_pot("#f3e3c3")), (0.5, 0.04))
    svg(f"{O}/teapot_brewing", 110, 140, warmer(tea_in_pot("#e0b070") + steam(48, 26)
                                                + f'<path d="M55 110 q-5 -8 0 -14 q5 6 0 14 z" fill="#ff9f1c"/>'),
        (0.5, 0.04))
    svg(f"{O}/teapot_ready", 110, 140, warmer(tea_in_pot(TEA) + steam(48, 26)
                                              + petals(94, 22, 6, ROSE, size=5)), (0.5, 0.04))
    svg(f"{O}/rose_jar", 90, 100, shadow(45, 94, 36)
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="6" {st(c, 2)} transform="rotate({r} {x} {y})"/>'
                  for x, y, r, c in ((30, 26, 30, ROSE), (50, 20, -20, ROSE_LIGHT), (62, 30, 40, ROSE)))
        + f'<path d="M14 30 H76 Q82 94 45 94 Q8 94 14 30 Z" {st(GLASS_LIGHT, 4)}/>'
        + f'<path d="M18 50 Q45 60 72 50 Q76 88 45 88 Q14 88 18 50 Z" fill="{ROSE_LIGHT}"/>'
        + f'<path d="M10 30 H80" stroke="{MARIGOLD}" stroke-width="5" stroke-linecap="round"/>', (0.5, 0.05))

    def iron(top):
        return (shadow(65, 138, 56)
                + f'<rect x="20" y="96" width="90" height="42" rx="8" {st(IRON_SHADE, 4)}/>'
                + f'<circle cx="40" cy="118" r="6" {st(ROSE, 2)}/><circle cx="90" cy="118" r="6" {st(LEAF, 2)}/>'
                + f'<path d="M12 90 H118 Q122 60 65 56 Q8 60 12 90 Z" {st("#5c6b73", 4)}/>'
                + f'<path d="M118 74 H128" stroke="{WOOD_DARK}" stroke-width="8" stroke-linecap="round"/>'
                + top)
    open_plate = (f'<path d="M16 48 Q16 12 65 10 Q114 12 114 48 Z" {st("#5c6b73", 4)}/>'
                  + "".join(f'<path d="M{x} 20 V46" stroke="#3d4a52" stroke-width="3"/>' for x in range(34, 110, 16)))
    cake = lambda c: (f'<path d="M26 84 Q26 66 65 64 Q104 66 104 84 Z" {st(c, 3)}/>'  # noqa: E731
                      + "".join(f'<path d="M{x} 68 V84" stroke="{WAFFLE_DARK}" stroke-width="2.5"/>'
                                for x in range(40, 100, 14)))
    svg(f"{O}/waffle_iron", 130, 144, iron(open_plate), (0.5, 0.04))
    svg(f"{O}/waffle_iron_cooking", 130, 144, iron(open_plate + cake(BUTTER) + steam(58, 56)), (0.5, 0.04))
    svg(f"{O}/waffle_iron_ready", 130, 144, iron(open_plate + cake(WAFFLE) + steam(58, 56)
                                                 + f'<circle cx="112" cy="20" r="8" {st(MARIGOLD, 2)}/>'),
        (0.5, 0.04))
    svg(f"{O}/waffle_iron_burnt", 130, 144, iron(open_plate + cake("#3b2a20")
                                                 + '<circle cx="56" cy="40" r="10" fill="#8d99ae" opacity="0.8"/>'
                                                 '<circle cx="74" cy="30" r="8" fill="#8d99ae" opacity="0.7"/>'),
        (0.5, 0.04))
    svg(f"{O}/batter_jug", 90, 100, shadow(45, 94, 36)
        + f'<path d="M20 24 H66 L72 94 H14 Z" {st(IRON, 4)}/>'
        + f'<path d="M66 34 Q88 40 76 70" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
        + f'<path d="M20 24 L8 16" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>'
        + f'<path d="M18 30 H68" stroke="{BUTTER}" stroke-width="6"/>'
        + petals(43, 62, 8, ROSE, size=5), (0.5, 0.05))
    svg(f"{O}/compost_bin", 90, 100, shadow(45, 94, 36)
        + f'<path d="M12 34 H78 L72 94 H18 Z" {st(LEAF_DARK, 4)}/>'
        + "".join(f'<path d="M{x} 42 V88" stroke="{LEAF}" stroke-width="4"/>' for x in (28, 45, 62))
        + f'<rect x="8" y="26" width="74" height="10" rx="4" {st("#4e7a45", 3)}/>'
        + f'<path d="M30 26 Q45 12 60 26" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.05))
    svg(f"{O}/scone_tin", 110, 90, shadow(55, 84, 50)
        + "".join(f'<path d="M{x} 44 Q{x} 26 {x + 15} 26 Q{x + 30} 26 {x + 30} 44 Z" {st(SCONE, 2.5)}/>'
                  for x in (12, 40, 68))
        + f'<rect x="6" y="42" width="98" height="40" rx="8" {st("#7fb7a4", 4)}/>'
        + "".join(f'<circle cx="{x}" cy="62" r="6" {st(CREAM, 1.5)}/>' for x in (26, 55, 84)), (0.5, 0.05))
    svg(f"{O}/cream_pot", 90, 90, shadow(45, 84, 36)
        + f'<path d="M20 36 Q28 14 45 22 Q62 12 70 36 Z" fill="#fffdf5" stroke="{OUTLINE}" stroke-width="3"/>'
        + f'<path d="M10 36 H80 Q80 84 45 84 Q10 84 10 36 Z" {st(IRON, 4)}/>'
        + f'<path d="M14 50 H76" stroke="{LILAC}" stroke-width="5"/>', (0.5, 0.05))
    svg(f"{O}/jam_jar", 80, 100, shadow(40, 94, 30)
        + f'<rect x="12" y="30" width="56" height="64" rx="10" {st(JAM, 4)}/>'
        + f'<path d="M8 22 H72 L66 36 H14 Z" {st("#f2e9dc", 3)}/>'
        + "".join(f'<path d="M{x} 30 l4 6 l4 -6" fill="{ROSE_LIGHT}"/>' for x in range(14, 66, 10))
        + f'<rect x="20" y="52" width="40" height="22" rx="3" {st(CREAM, 2)}/>'
        + f'<circle cx="40" cy="63" r="5" fill="{JAM}"/>', (0.5, 0.05))
    svg(f"{O}/scone_board", 130, 60, shadow(65, 52, 56)
        + f'<ellipse cx="62" cy="34" rx="58" ry="16" {st(WOOD_LIGHT, 4)}/>'
        + f'<ellipse cx="62" cy="32" rx="44" ry="9" fill="{CREAM}" stroke="{ROSE_LIGHT}" stroke-width="3" '
          f'stroke-dasharray="4 3"/>', (0.5, 0.3))
    svg(f"{O}/cordial_tap", 110, 140, shadow(55, 134, 48)
        + f'<rect x="14" y="124" width="82" height="12" rx="4" {st(WOOD, 3)}/>'
        + f'<path d="M22 30 Q16 80 30 100 H80 Q94 80 88 30 Z" {st(GLASS_LIGHT, 4)}/>'
        + f'<path d="M24 50 Q20 82 32 98 H78 Q90 82 86 50 Z" fill="{ELDER}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" stroke="{LEAF}" stroke-width="1.5"/>'
                  for x, y in ((40, 66), (50, 76), (62, 64), (70, 80), (46, 88), (60, 90)))
        + f'<rect x="30" y="18" width="50" height="14" rx="5" {st(IRON, 3)}/>'
        + f'<path d="M55 100 V110 H74" fill="none" stroke="{OUTLINE}" stroke-width="6"/>'
        + f'<rect x="70" y="104" width="10" height="12" rx="2" {st(MARIGOLD, 2)}/>'
        + f'<path d="M36 112 H58 L56 124 H38 Z" {st("#ffffff", 2.5)}/>', (0.5, 0.04))
    svg(f"{O}/macaron_stand", 130, 140, shadow(65, 134, 56)
        + f'<path d="M65 10 V130" stroke="{MARIGOLD}" stroke-width="6"/>'
        + f'<circle cx="65" cy="10" r="6" {st(MARIGOLD, 2.5)}/>'
        + f'<ellipse cx="65" cy="128" rx="34" ry="6" {st(MARIGOLD, 3)}/>'
        + f'<ellipse cx="65" cy="104" rx="60" ry="12" {st(CREAM, 4)}/>'
        + f'<ellipse cx="65" cy="60" rx="42" ry="9" {st(CREAM, 4)}/>'
        + "".join(f'<circle cx="{65 + dx}" cy="{y}" r="2.5" fill="{ROSE}"/>' for dx in (-50, -25, 0, 25, 50)
                  for y in (110,)), (0.5, 0.04))
    spots = [(30, 92), (56, 94), (82, 92), (46, 48)]
    for n in range(1, 5):
        sweets = "".join(f'<rect x="{x}" y="{y}" width="22" height="13" rx="6" {st(MACARONS[i], 2)}/>'
                         f'<path d="M{x + 1} {y + 6.5} H{x + 21}" stroke="{CREAM}" stroke-width="2"/>'
                         for i, (x, y) in enumerate(spots[:n]))
        svg(f"{O}/macarons_{n}", 130, 140, sweets, (0.5, 0.04))
    svg(f"{O}/florist_stand", 110, 110, shadow(55, 104, 48)
        + f'<path d="M16 104 L22 54 M94 104 L88 54" stroke="{WOOD_DARK}" stroke-width="7" stroke-linecap="round"/>'
        + "".join(f'<path d="M{x} 54 L{x - 4 + i * 4} 20" stroke="{LEAF_DARK}" stroke-width="3"/>'
                  for i, x in enumerate((30, 44, 58, 72, 84)))
        + petals(26, 20, 6, ROSE) + petals(46, 14, 6, MARIGOLD) + petals(64, 18, 6, LILAC)
        + petals(84, 22, 6, ROSE_LIGHT)
        + f'<rect x="8" y="50" width="94" height="22" rx="5" {st(WOOD, 4)}/>'
        + f'<path d="M8 60 H102" stroke="{WOOD_LIGHT}" stroke-width="3"/>'
        + "".join(f'<path d="M{x} 72 L{x + 6} 94 L{x + 12} 72 Z" {st(c, 2)}/>'
                  for x, c in ((26, POT), (48, ROSE_LIGHT), (70, POT))), (0.5, 0.05))
    svg(f"{O}/garden_chair", 80, 80, shadow(40, 74, 30)
        + f'<path d="M18 74 L22 38 M62 74 L58 38" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>'
        + f'<rect x="12" y="34" width="56" height="10" rx="4" {st(IRON, 3)}/>'
        + f'<path d="M18 60 Q40 52 62 60" fill="none" stroke="{OUTLINE}" stroke-width="3"/>', (0.5, 0.5))


# ---------------------------------------------------------------- clips

def make_clips():
    brew = WS.brew_clip("teapot_steep", "The glass teapot over its brewing run: the candle burns and the leaves steep\n"
                        "(0 to 1), then it keeps the tea warm and ready until a cup is poured; the resting\n"
                        "pot shows at 3.", "teapot_brewing", "teapot_ready", "teapot")
    cook = WS.cook_clip("waffle_bake", "The waffle iron over a waffle: the batter puffs and steams (0 to 1), lies\n"
                        "golden while ready (1 to 2) and goes black while it burns (2 to 3); the cold iron\n"
                        "shows at 3.", machine="waffle_iron")
    tap = WS.shake_clip("cordial_pour", "The elderflower cordial jar while the hero draws a glass: it rocks and\n"
                        "settles.")
    return brew, cook, tap


# ---------------------------------------------------------------- prefabs

def make_prefabs(brew, cook, tap):
    WS.brewer("teapot", "Glass teapot on its candle warmer. It steeps a pot of tea by itself (5 s: the candle\n"
              "burns), then keeps it warm until the hero pours a cup: it never spoils. Pouring puts a tea\n"
              "on the tray; the next pot starts 1 s later. The teapot also holds the tray's tea recipes: a\n"
              "pinch from the rose jar makes a tea a rose tea.\n"
              "Waypoint: one about 0.4 below the teapot, nearer to it than to any other object.",
              brew, f"{S5}/teapot_steep", "pot_tea", "rose_petals", ["1_tea", "12_tea_rose"])
    WS.topping("rose_jar", "Rose petal jar. A click scatters rose petals into a tea on the tray and makes it a\n"
               "rose tea; without a tea on the tray the click does nothing. Needs a teapot in the level\n"
               "(it holds the recipe). Worked by a click: no waypoint needed.", "rose_petals", f"{S5}/petals")
    WS.grill("Waffle iron. A ladle from the batter jug bakes into a waffle (6 s), which stays ready\n"
             "for 7 s: click then and the hero takes it to the tray. Left longer it burns (3 s of\n"
             "smoke) and the burnt waffle goes to the overflow object, the compost bin. A level sets\n"
             "ProcessTimer.OverflowObject and the ring's place \"TimeCanvas/TimeBar\" (rect\n"
             "anchoredPosition = [100 x + 72, 100 y + 112] for an iron at x, y); a batter jug's Output\n"
             "points at the iron. Waypoint: one about 0.4 below the iron.", cook, f"{S5}/waffle_hiss",
             "waffle", name="waffle_iron")
    WS.supply("batter_jug", "Batter jug. A click pours a ladle of batter into the waffle iron, which starts\n"
              "baking; while the iron is busy the click does nothing. A level points the jug at its iron:\n"
              "Output.DependedObjects = [\"Kitchen/WaffleIron\"]. Worked by a click: no waypoint needed.",
              "batter", f"{S0}/coffee_pour")
    WS.bin("compost_bin", "Compost bin: shows up to three burnt waffles; a full bin takes no more, and a waffle\n"
           "iron whose overflow goes to it then keeps its burnt waffle. Not clickable.", "burnt_waffle", "Waffle")
    WS.fillings("scone board", "SconeBoard", "puts {} onto the scone board",
                ", which starts a scone;\nthe board refuses a second one.", "\n(after the scone).",
                [("scone_tin", "1_scone", "a warm scone", f"{S0}/box_rustle"),
                 ("cream_pot", "2_cream", "a spoon of clotted cream", f"{S0}/icecream_scoop"),
                 ("jam_jar", "3_jam", "a spoon of strawberry jam", f"{S0}/icecream_scoop")])
    WS.assembler("scone_board", "Scone board. A scone, cream and jam from the pots pointed at it make up a plate\n"
                 "on it: a scone with cream, with jam, or with both and a strawberry (the full cream tea).\n"
                 "A click puts what lies on it onto the tray and clears it. Cream scones are only ordered\n"
                 "when the level has the cream pot, jam scones only with the jam jar. Worked by a click: no\n"
                 "waypoint. Codes of the pictures: 1 scone, 2 cream, 3 jam (the pots' Counts 4, 16, 64).",
                 "1_scone", ["12_scone_cream", "13_scone_jam", "123_scone_full"], ["2_cream", "3_jam", "3_jam"])
    WS.hero_tap("cordial_tap", "Elderflower cordial jar. A click calls the hero, who draws a glass of elderflower\n"
                "cordial for 1.4 s (the jar rocks) and puts it on the tray, then stays 0.5 s longer. With a\n"
                "full tray the hero does not start. It never runs dry. A work-time upgrade on this object\n"
                "changes both times. Waypoint: one about 0.4 below the jar.", "elderflower", tap,
                f"{S5}/cordial_pour", pre_work=1.4)
    WS.shelf("macaron_stand", "Tiered macaron stand. It opens the day empty: the pastry cook brings the first\n"
             "four macarons 12 s after the doors open (UseRegenerator), and four more 12 s after the last\n"
             "one is taken; each click puts a plate of macarons on the tray. Worked by a click: no\n"
             "waypoint needed.", "macarons", "UseRegenerator", 12,
             [f"macarons_{i}" for i in range(1, 5)])
    WS.stand("florist_stand", "Florist's stand. Park visitors come in through the glass door one after another,\n"
             "each in the look of a guest nobody in the glasshouse wears (drawn from the look set of each\n"
             "entry of ManyPeopleUseRegenerator.clientsAnimators), and\n"
             "sit down on the garden chair left of the stand; a click sends the hero to tie them a\n"
             "bouquet: one heart with a \"What a lovely bouquet!\" text, and the visitor walks out again.\n"
             "DeltaTime is the wait before each visitor; when the list has run out no more come.\n"
             "Waypoints: one about 0.4 below the stand (the hero's), one at the customer's spot\n"
             "\"ClientPositions/Seat\" (0.9 left of the stand, 0.45 below), and the door's at\n"
             "\"ClientPositions/Start\" (set it to where visitors come from). Uses the level's guest\n"
             "template (prefabs/setting5/guest).",
             "Heart_Bouquet", f"{S5}/bouquet_rustle", (2.2, 0.9),
             "garden_chair", delta=13)


def main():
    make_goods()
    make_machines()
    make_prefabs(*make_clips())


if __name__ == "__main__":
    main()
