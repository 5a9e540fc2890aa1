#!/usr/bin/env python3
"""The glasshouse tea room in the park: a greenhouse of white-painted iron and glass, the palms
and ferns behind the panes of the back wall, the potting-bench counter, the glass door in the
right-hand wall where guests come in from the park's gravel walk, the mosaic floor and the
arched glass roof above; the client places (the iron bistro tables with their curly chairs,
the rose arbour's long table for groups, the fountain's rim for one, the gardener's handcart
for the park's take-away orders), the waypoint graph and the room prefab every level of the
setting uses."""
from art import (BUTTER, CREAM, GLASS, GLASS_LIGHT, IRON, IRON_SHADE, LEAF, LEAF_DARK, LEAF_LIGHT, LILAC, MARIGOLD,
                 MOSAIC, OUTLINE, POT, POT_DARK, ROSE, ROSE_LIGHT, SKY, STONE, STONE_DARK, TEA, WOOD, WOOD_DARK,
                 WOOD_LIGHT, characters, obj, renderer, shadow, st, svg)
from settings.room import DEPTH, GROUP_SEATS, Graph, pair_place, place, placed, px, py, room, tip_jar

P = "sprites/setting5/place"
AISLE = 0.3
LANE = -0.95  # the front lane the places' paths cross on their way down
# Guests come in from the park through the glass door in the right-hand wall and wait on the
# gravel walk outside, beyond the screen's right edge, between visits.
DOOR = (6.05, 0.3)
OUTSIDE = (7.7, 0.3)
# The counter's machine slots (x, the counter top at y 1.15); each has a waypoint 0.4 below.
SLOTS = [-2.75, -1.7, -0.65, 0.4, 1.45, 2.5, 3.55]
COUNTER = (-3.4, 4.1)
COUNTER_Y = 1.15
FLORIST = (5.5, -0.6)  # the florist's stand, below the door
TABLES = [-2.6, 0.0]
ARBOUR = (2.85, -2.65)
FOUNTAIN = (-5.3, -2.6)  # below the level interface
CART = (5.85, -2.75)  # the gardener's handcart by the right-hand wall
TIP_JAR = (-4.15, -3.2)  # on the plant stand left of the first bistro table
HOME_HERO = (-3.3, 0.75)
HOME_WAITER = (-1.0, -0.35)
HOME_BROTHER = (6.15, -0.45)


def flower(cx, cy, colour, r=7):
    return ("".join(f'<circle cx="{cx + dx * r * 0.8:.1f}" cy="{cy + dy * r * 0.8:.1f}" r="{r * 0.6:.1f}" '
                    f'fill="{colour}" stroke="{OUTLINE}" stroke-width="1.2"/>'
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.45:.1f}" fill="{BUTTER}"/>')


def palm(x, y, h, colour=LEAF):
    """A palm's trunk rising from y to y - h and its fronds."""
    top = y - h
    fronds = "".join(f'<path d="M{x} {top} Q{x + dx * 0.5} {top - 30} {x + dx} {top + dy}" fill="none" '
                     f'stroke="{colour}" stroke-width="14" stroke-linecap="round"/>'
                     for dx, dy in ((-70, 10), (-50, 40), (70, 10), (50, 40), (-20, -30), (25, -26)))
    return (f'<path d="M{x - 6} {y} Q{x - 2} {y - h / 2} {x} {top}" stroke="{WOOD}" stroke-width="12" '
            f'fill="none"/>{fronds}')


def fern(x, y, s=1.0, colour=LEAF_DARK):
    return "".join(f'<path d="M{x} {y} Q{x + dx * s * 0.4} {y - 40 * s} {x + dx * s} {y - dy * s}" fill="none" '
                   f'stroke="{colour}" stroke-width="{6 * s:.1f}" stroke-linecap="round"/>'
                   for dx, dy in ((-40, 20), (-26, 44), (0, 54), (26, 44), (40, 20)))


def pot(x, y, w, h, colour=POT):
    return (f'<path d="M{x - w / 2} {y - h} H{x + w / 2} L{x + w / 2 - 6} {y} H{x - w / 2 + 6} Z" {st(colour, 3)}/>'
            f'<rect x="{x - w / 2 - 3}" y="{y - h - 6}" width="{w + 6}" height="9" rx="3" {st(POT_DARK, 2.5)}/>')


def glass_wall(x0, y0, w, h, step=80):
    """Panes of glass in a white iron frame."""
    bars = "".join(f'<path d="M{x} {y0} V{y0 + h}" stroke="{IRON}" stroke-width="8"/>'
                   for x in range(x0, x0 + w + 1, step))
    rails = "".join(f'<path d="M{x0} {y} H{x0 + w}" stroke="{IRON}" stroke-width="6"/>'
                    for y in range(y0, y0 + h, 70))
    shine = "".join(f'<path d="M{x + 14} {y0 + 20} l24 -14" stroke="#ffffff" stroke-width="4" opacity="0.6"/>'
                    for x in range(x0, x0 + w, step * 2))
    return bars + rails + shine


def room_svg(counter, counter_y, door):
    c0, c1 = px(counter[0]), px(counter[1])
    top = py(counter_y)
    # The glass back wall with the garden's palms behind it, a stone plinth at its foot.
    behind = (f'<rect x="0" y="0" width="1280" height="{top}" fill="{SKY}"/>'
              f'<rect x="0" y="{top - 120}" width="1280" height="120" fill="{GLASS}"/>'
              + palm(90, top - 30, 190) + palm(1180, top - 30, 210, LEAF_DARK) + palm(520, top - 40, 150, LEAF_LIGHT)
              + "".join(fern(x, top - 50, 1.3, c) for x, c in ((260, LEAF), (760, LEAF_DARK), (980, LEAF),
                                                                  (1100, LEAF_LIGHT)))
              + f'<rect x="0" y="0" width="1280" height="{top}" fill="{GLASS_LIGHT}" opacity="0.35"/>'
              + glass_wall(0, 0, 1280, top)
              + f'<rect x="0" y="{top - 56}" width="1280" height="56" fill="{STONE_DARK}"/>'
              + "".join(f'<path d="M{x} {top - 56} v56" stroke="{STONE}" stroke-width="3"/>'
                        for x in range(0, 1280, 64)))
    # The tiered plant shelf behind the counter: pots of flowers and herbs.
    shelf = "".join(f'<rect x="{c0 + 60}" y="{y}" width="{c1 - c0 - 120}" height="10" rx="3" {st(IRON, 2.5)}/>'
                    for y in (96, 150))
    shelf += "".join(pot(x, y, 30, 26, (POT, "#e9a178")[i % 2])
                     + flower(x, y - 40, (ROSE, LILAC, MARIGOLD, ROSE_LIGHT)[(i + j) % 4], 8)
                     + f'<path d="M{x} {y - 32} v-10" stroke="{LEAF}" stroke-width="3"/>'
                     for j, y in enumerate((96, 150)) for i, x in enumerate(range(c0 + 100, c1 - 80, 70)))
    # The mosaic floor: pale stone squares, a border of sage, a rosette in the middle.
    floor = (f'<rect x="0" y="{top}" width="1280" height="{720 - top}" fill="{STONE}"/>'
             + "".join(f'<rect x="{x}" y="{y}" width="40" height="40" fill="#e2d6bf"/>'
                       for x in range(0, 1280, 80) for y in range(top + 40 * ((x // 80) % 2), 720, 80)))
    rx, ry = px(1.05), py(-2.45)
    rosette = (f'<ellipse cx="{rx}" cy="{ry}" rx="250" ry="110" fill="{MOSAIC}" stroke="{OUTLINE}" stroke-width="3"/>'
               f'<ellipse cx="{rx}" cy="{ry}" rx="210" ry="86" fill="{CREAM}"/>'
               + "".join(f'<ellipse cx="{rx + dx}" cy="{ry + dy}" rx="30" ry="14" fill="{c}" '
                         f'transform="rotate({r} {rx + dx} {ry + dy})"/>'
                         for dx, dy, r, c in ((-120, 0, 0, ROSE_LIGHT), (120, 0, 0, ROSE_LIGHT), (0, -54, 0, LILAC),
                                              (0, 54, 0, LILAC), (-80, -38, 30, LEAF_LIGHT),
                                              (80, 38, 30, LEAF_LIGHT), (80, -38, -30, MARIGOLD),
                                              (-80, 38, -30, MARIGOLD)))
               + f'<circle cx="{rx}" cy="{ry}" r="22" fill="{ROSE}" stroke="{OUTLINE}" stroke-width="2"/>')
    border = (f'<rect x="0" y="{top}" width="1280" height="14" fill="{MOSAIC}"/>'
              + "".join(f'<path d="M{x} {top + 7} l7 -5 l7 5 l-7 5 z" fill="{CREAM}"/>' for x in range(0, 1280, 28)))
    # The glass door in the right-hand wall, its iron frame and the step down to the park.
    dx, d_top, d_foot = px(door[0]), py(1.75), py(door[1] - 0.2)
    door_art = (f'<path d="M{dx - 40} {d_foot} V{d_top + 30} Q{dx} {d_top - 20} {dx + 40} {d_top + 30} V{d_foot} Z" '
                f'{st(GLASS, 6)}/>'
                f'<path d="M{dx} {d_top + 10} V{d_foot} M{dx - 40} {d_top + 90} H{dx + 40}" stroke="{IRON}" '
                f'stroke-width="6"/>'
                f'<circle cx="{dx - 10}" cy="{(d_top + d_foot) // 2 + 20}" r="5" {st(MARIGOLD, 2)}/>'
                f'<rect x="{dx - 56}" y="{d_foot}" width="112" height="16" rx="4" {st(STONE_DARK, 3)}/>')
    # The flower bed along the foot of the right-hand wall, by the door.
    bed = (f'<rect x="{px(4.3)}" y="{top + 6}" width="{1280 - px(4.3) - 100}" height="26" rx="8" {st(WOOD_DARK, 3)}/>'
           + "".join(flower(x, top + 2, (ROSE, MARIGOLD, LILAC)[i % 3], 7) for i, x in
                     enumerate(range(px(4.3) + 20, 1180, 30))))
    counter_art = (f'<rect x="{c0 - 6}" y="{top - 8}" width="{c1 - c0 + 12}" height="18" rx="4" {st(WOOD, 4)}/>'
                   f'<rect x="{c0}" y="{top + 10}" width="{c1 - c0}" height="40" {st(LEAF_DARK, 4)}/>'
                   + "".join(f'<path d="M{x} {top + 10} v40" stroke="#2f6330" stroke-width="3"/>'
                             for x in range(c0 + 40, c1, 40))
                   + "".join(pot(x, top + 48, 22, 18) + f'<circle cx="{x}" cy="{top + 22}" r="8" fill="{LEAF_LIGHT}"/>'
                             for x in (c0 + 20, c1 - 20)))
    body = f"{behind}{shelf}{floor}{border}{rosette}{bed}{door_art}{counter_art}"
    return svg(f"{P}/room", 1280, 720, body)


def wall_above_svg():
    # The glasshouse's arched roof: iron ribs curving over the panes, hanging baskets of trailing
    # flowers between them.
    ribs = "".join(f'<path d="M{x} 300 Q{x + 80} 150 {x + 160} 300" fill="none" stroke="{IRON}" stroke-width="10"/>'
                   for x in range(-80, 1280, 160))
    baskets = "".join(f'<path d="M{x} 200 V250" stroke="{OUTLINE}" stroke-width="2"/>'
                      f'<path d="M{x - 22} 250 H{x + 22} Q{x + 18} 276 {x} 276 Q{x - 18} 276 {x - 22} 250 Z" '
                      f'{st(WOOD_LIGHT, 2.5)}/>'
                      f'<path d="M{x - 16} 262 q-4 20 2 34 M{x + 14} 262 q6 18 0 30" stroke="{LEAF}" '
                      f'stroke-width="5" fill="none" stroke-linecap="round"/>'
                      + flower(x - 8, 250, (ROSE, LILAC, MARIGOLD)[i % 3], 6) + flower(x + 10, 252, CREAM, 5)
                      for i, x in enumerate(range(160, 1280, 320)))
    body = (f'<rect x="0" y="0" width="1280" height="300" fill="{SKY}"/>'
            f'<rect x="0" y="0" width="1280" height="300" fill="{GLASS_LIGHT}" opacity="0.5"/>'
            + "".join(f'<path d="M{x} 0 V300" stroke="{IRON_SHADE}" stroke-width="4"/>' for x in range(40, 1280, 80))
            + ribs + f'<rect x="0" y="288" width="1280" height="12" fill="{IRON}"/>' + baskets)
    return svg(f"{P}/wall_above", 1280, 300, body)


def floor_apron_svg():
    # The park below the glasshouse: the gravel walk and a lawn edge with daisies.
    body = (f'<rect width="1280" height="300" fill="{STONE_DARK}"/>'
            + "".join(f'<circle cx="{(x * 37) % 1280}" cy="{(x * 53) % 120 + 10}" r="3" fill="#b9a888"/>'
                      for x in range(120))
            + f'<rect x="0" y="140" width="1280" height="160" fill="{LEAF}"/>'
            + "".join(flower((x * 71) % 1280, 160 + (x * 29) % 130, CREAM, 5) for x in range(40)))
    return svg(f"{P}/floor_apron", 1280, 300, body)


def bistro_svgs():
    # A round marble-topped table on a curly white iron foot; iron chairs with a heart back.
    table = (shadow(75, 150, 56, 7)
             + f'<path d="M75 84 V140 M75 140 Q50 140 44 150 M75 140 Q100 140 106 150" fill="none" '
               f'stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
             + f'<path d="M75 84 V140 M75 140 Q50 140 44 150 M75 140 Q100 140 106 150" fill="none" '
               f'stroke="{IRON}" stroke-width="5" stroke-linecap="round"/>'
             + f'<ellipse cx="75" cy="80" rx="64" ry="16" {st("#f7f4ee", 4)}/>'
             + f'<path d="M34 76 q20 8 40 -2 q18 -8 36 4" stroke="{IRON_SHADE}" stroke-width="2" fill="none"/>')
    svg(f"{P}/bistro_table", 150, 156, table, (0.5, 0.04))
    chair = (shadow(40, 104, 30, 5)
             + f'<path d="M18 104 L22 64 M62 104 L58 64" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
             + f'<path d="M20 62 V14 Q20 4 30 4 Q40 4 40 16 Q40 4 50 4 Q60 4 60 14 V62" fill="none" '
               f'stroke="{OUTLINE}" stroke-width="9"/>'
             + f'<path d="M20 62 V14 Q20 4 30 4 Q40 4 40 16 Q40 4 50 4 Q60 4 60 14 V62" fill="none" '
               f'stroke="{IRON}" stroke-width="5"/>'
             + f'<path d="M28 20 Q40 44 52 20" fill="none" stroke="{ROSE}" stroke-width="4"/>'
             + f'<rect x="10" y="58" width="60" height="12" rx="5" {st(ROSE_LIGHT, 3)}/>')
    svg(f"{P}/bistro_chair", 80, 110, chair, (0.5, 0.04))


def arbour_svgs():
    # The rose arbour: a long wooden garden table under an arch of climbing roses, benches
    # either side and behind.
    roses = "".join(flower(x, y, (ROSE, ROSE_LIGHT, CREAM)[i % 3], 8)
                    for i, (x, y) in enumerate(((24, 120), (30, 80), (44, 44), (80, 22), (120, 12), (160, 10),
                                                (200, 14), (240, 26), (268, 50), (282, 86), (286, 124))))
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5" fill="{LEAF}" stroke="{OUTLINE}" '
                     f'stroke-width="1.2" transform="rotate({r} {x} {y})"/>'
                     for x, y, r in ((36, 100, 60), (36, 62, 40), (62, 30, 20), (100, 14, 0), (140, 8, 0),
                                     (180, 10, 0), (220, 18, -20), (256, 36, -40), (278, 68, -60), (286, 104, -70)))
    arch = (f'<path d="M24 200 V120 Q24 10 155 8 Q286 10 286 120 V200" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="12"/>'
            f'<path d="M24 200 V120 Q24 10 155 8 Q286 10 286 120 V200" fill="none" stroke="{IRON}" stroke-width="7"/>'
            + leaves + roses)
    table = (shadow(155, 226, 140, 7)
             + f'<path d="M70 160 V222 M240 160 V222" stroke="{WOOD_DARK}" stroke-width="9" stroke-linecap="round"/>'
             + f'<rect x="40" y="146" width="230" height="22" rx="5" {st(WOOD, 4)}/>'
             + f'<path d="M48 156 H262" stroke="{WOOD_LIGHT}" stroke-width="3"/>')
    svg(f"{P}/arbour", 310, 232, arch + table, (0.5, 0.03))
    bench = (shadow(38, 62, 30, 5)
             + f'<path d="M14 62 V40 M62 62 V40" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>'
             + f'<rect x="4" y="28" width="68" height="14" rx="4" {st(WOOD_LIGHT, 3)}/>'
             + f'<path d="M10 35 H66" stroke="{WOOD}" stroke-width="2"/>')
    svg(f"{P}/garden_bench", 76, 68, bench, (0.5, 0.1))


def fountain_svg():
    # The stone fountain: a round basin whose rim makes a seat, the water spout of a little
    # cherub's urn in the middle; a stone side table for the guest's cup.
    body = (shadow(90, 150, 84, 8)
            + f'<path d="M8 96 Q8 150 90 150 Q172 150 172 96 Z" {st(STONE_DARK, 4)}/>'
            + f'<ellipse cx="90" cy="96" rx="82" ry="22" {st(STONE, 4)}/>'
            + f'<ellipse cx="90" cy="96" rx="68" ry="15" fill="#8fd3e8"/>'
            + f'<path d="M40 96 q10 -4 20 0 M110 100 q10 -4 20 0" stroke="#ffffff" stroke-width="3" fill="none"/>'
            + f'<rect x="80" y="40" width="20" height="56" rx="4" {st(STONE, 3)}/>'
            + f'<path d="M68 44 Q70 20 90 18 Q110 20 112 44 Z" {st(STONE, 3)}/>'
            + f'<path d="M90 18 Q90 0 76 6 Q70 30 60 60 M90 18 Q92 0 104 6 Q110 30 120 60" fill="none" '
              f'stroke="#8fd3e8" stroke-width="4" stroke-linecap="round"/>')
    svg(f"{P}/fountain", 180, 156, body, (0.5, 0.04))
    side = (shadow(30, 76, 22, 4)
            + f'<rect x="22" y="30" width="16" height="46" rx="3" {st(STONE_DARK, 2.5)}/>'
            + f'<ellipse cx="30" cy="28" rx="26" ry="8" {st(STONE, 3)}/>')
    svg(f"{P}/stone_table", 60, 82, side, (0.5, 0.05))


def cart_svg():
    # The gardener's handcart, loaded with pots; the park's gardeners send for their tea and
    # waffles by it and the waiter loads its tray.
    body = (shadow(70, 170, 60, 6)
            + f'<path d="M120 110 L140 40" stroke="{WOOD_DARK}" stroke-width="7" stroke-linecap="round"/>'
            + f'<path d="M14 80 H126 L118 130 H22 Z" {st(WOOD, 4)}/>'
            + f'<path d="M20 98 H122" stroke="{WOOD_LIGHT}" stroke-width="4"/>'
            + pot(40, 82, 28, 22) + flower(40, 50, ROSE, 9) + pot(74, 82, 28, 22, "#e9a178")
            + flower(74, 48, MARIGOLD, 9) + pot(106, 82, 26, 20) + flower(106, 52, LILAC, 8)
            + f'<circle cx="70" cy="146" r="22" {st(WOOD_DARK, 4)}/><circle cx="70" cy="146" r="6" {st(IRON, 2)}/>'
            + f'<path d="M30 130 L26 170 M110 130 L114 170" stroke="{WOOD_DARK}" stroke-width="6"/>')
    svg(f"{P}/handcart", 150, 180, body, (0.45, 0.03))


def dish_svg():
    body = (f'<ellipse cx="45" cy="30" rx="40" ry="11" {st(CREAM, 3)}/>'
            f'<ellipse cx="45" cy="28" rx="28" ry="6" fill="{ROSE_LIGHT}"/>'
            f'<path d="M34 28 h10 l-2 -10 h-6 z" {st(CREAM, 1.5)}/>'
            f'<circle cx="55" cy="24" r="5" fill="{TEA}"/>')
    svg(f"{P}/dish", 90, 44, body)


def decor_svgs():
    svg(f"{P}/potted_palm", 160, 200, shadow(80, 194, 40, 6) + palm(80, 150, 100) + pot(80, 196, 60, 48), (0.5, 0.03))
    svg(f"{P}/lilies", 120, 110, shadow(60, 104, 50, 5)
        + fern(60, 70, 0.9) + flower(40, 28, CREAM, 10) + flower(76, 20, ROSE_LIGHT, 10) + flower(60, 40, LILAC, 9)
        + pot(60, 104, 70, 36, "#7fb7a4"), (0.5, 0.05))
    svg(f"{P}/watering_can", 90, 70, shadow(45, 66, 34, 4)
        + f'<path d="M20 24 H62 L60 62 H22 Z" {st("#7fb7a4", 3)}/>'
        + f'<path d="M60 36 L84 16" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
        + f'<path d="M26 24 Q40 4 56 24" fill="none" stroke="{OUTLINE}" stroke-width="4"/>', (0.5, 0.06))
    svg(f"{P}/plant_stand", 70, 90, shadow(35, 86, 26, 4)
        + f'<path d="M18 86 L26 30 M52 86 L44 30" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
        + f'<path d="M18 86 L26 30 M52 86 L44 30" stroke="{IRON}" stroke-width="3" stroke-linecap="round"/>'
        + f'<ellipse cx="35" cy="28" rx="30" ry="8" {st(IRON, 3)}/>', (0.5, 0.05))


def make_pictures():
    room_svg(COUNTER, COUNTER_Y, DOOR)
    wall_above_svg()
    floor_apron_svg()
    bistro_svgs()
    arbour_svgs()
    fountain_svg()
    cart_svg()
    dish_svg()
    decor_svgs()


# ---------------------------------------------------------------- places

def make_places():
    pair_place("setting5", "bistro_table", "A round marble-topped bistro table on a curly iron foot, an iron chair\n"
               "with a heart in its back either side; two guests sit facing each other. The room sets\n"
               "the bubble's place and ClientCount.", "bistro_table", "bistro_chair", (0, 0.9))
    place("setting5", "arbour", "The rose arbour: a long garden table under an arch of climbing roses, benches\n"
          "either side and behind, for groups of up to four (the level sets ClientCount).",
          ([0, 0.9], [3.6, 2.0]),
          [obj("Arch", [0, 0, 0], [characters(f"{P}/arbour")])]
          + [obj(f"Bench{i}", [x, y, 0.03], [characters(f"{P}/garden_bench")])
             for i, (x, y, _) in enumerate(GROUP_SEATS)],
          GROUP_SEATS, (0, 1.12))
    place("setting5", "fountain", "The fountain's rim: one guest sits on the stone edge of the basin with a cup on\n"
          "the little stone table beside it, facing the table.",
          ([0, 0.7], [1.8, 1.5]),
          [obj("Basin", [-0.35, 0, 0.04], [characters(f"{P}/fountain")]),
           obj("Table", [0.35, 0, -0.02], [characters(f"{P}/stone_table")])],
          [(-0.45, 0.75, False)], (0.35, 0.78))
    place("setting5", "handcart", "The gardener's handcart by the right-hand wall: the park's gardeners send for tea\n"
          "and cakes without coming in, and patience does not run down; the waiter loads the cart.",
          ([0, 0.8], [1.4, 1.7]),
          [obj("Cart", [0, 0, 0], [characters(f"{P}/handcart")])], [], None)


# ---------------------------------------------------------------- the graph

def graph():
    g = Graph(AISLE)
    # The glass door opens onto the aisle's right end; a lane along the front of the room
    # carries the paths down to the places.
    g.entrance(OUTSIDE, DOOR, DOOR[0])
    g.counter(SLOTS, COUNTER_Y)
    g.stand(HOME_BROTHER, FLORIST)
    g.chain(CART[0], [LANE, CART[1] - 0.2])
    for cx in TABLES:
        g.pair_table(cx, [LANE, -1.6])
    g.group_table(ARBOUR)
    g.single_table(FOUNTAIN)
    g.homes(HOME_HERO, HOME_WAITER)
    g.link_along(LANE)
    return g.done()


# ---------------------------------------------------------------- the room prefab

def make_room():
    # The order bubbles stay right of the level interface, which covers the top left of wide
    # screens: the fountain's shows just below it.
    t1, t2 = TABLES
    places = [
        placed("setting5", "bistro_table", "Table1", t1, -2.15, [-260, -30], OUTSIDE),
        placed("setting5", "bistro_table", "Table2", t2, -2.15, [0, -30], OUTSIDE),
        placed("setting5", "arbour", "Arbour", ARBOUR[0], ARBOUR[1], [285, 0], OUTSIDE),
        placed("setting5", "fountain", "Fountain", FOUNTAIN[0], FOUNTAIN[1], [-430, -115], OUTSIDE),
        placed("setting5", "handcart", "Handcart", CART[0], CART[1], [550, -130], scale=[0.8, 0.8, 1]),
    ]
    decor = [
        obj("PottedPalm", [-3.85, 0.55, round(0.55 * DEPTH, 4)], [characters(f"{P}/potted_palm")],
            scale=[0.75, 0.75, 1]),
        obj("Lilies", [4.6, 0.6, round(0.6 * DEPTH, 4)], [characters(f"{P}/lilies")], scale=[0.8, 0.8, 1]),
        obj("WateringCan", [-1.0, -3.35, round(-3.35 * DEPTH, 4)], [characters(f"{P}/watering_can")],
            scale=[0.8, 0.8, 1]),
        obj("PlantStand", [TIP_JAR[0], TIP_JAR[1] - 0.5, 0], [renderer(f"{P}/plant_stand", "Objects", 1)]),
        tip_jar(TIP_JAR)]
    slots = ", ".join(f"({x}, {COUNTER_Y})" for x in SLOTS)
    room("setting5", "Glasshouse", "glasshouse",
         "The glasshouse tea room in the park, the room of the sixth setting's levels: the camera, the\n"
         "room, the waypoint graph, the client places, the guest template, the staff, the shop's\n"
         "pictures and the level interface. Guests come in from the park's gravel walk through the\n"
         "glass door in the right-hand wall (and wait outside, out of sight, between visits). A level\n"
         "adds its machines, its queues and its times; it switches off the places it does not use.\n"
         "\n"
         "Places (Glasshouse/Places/...): Table1 and Table2 (two seats each at the bistro tables),\n"
         "Arbour (up to four, for groups), Fountain (one seat on the fountain's rim), Handcart\n"
         "(take-away orders for the park's gardeners).\n"
         f"Machine slots on the counter, each with a waypoint 0.4 below it: {slots}.\n"
         f"The florist's stand goes at {FLORIST} (its customer's chair 0.9 to the left, 0.45 below;\n"
         f"visitors come in from {OUTSIDE}). Shop items (Glasshouse/Shop/TipJar, Cushions, QuickOven)\n"
         "are switched off; a level switches on the ones it offers. The tips and cushions effects sit\n"
         "on Glasshouse/Places; the quick oven's effect goes on the level's waffle iron.",
         "#efe6d6", "setting5_glasshouse", graph(), places, decor, OUTSIDE, (HOME_HERO, HOME_WAITER, HOME_BROTHER),
         (TIP_JAR, (TABLES[1], -1.6), (SLOTS[0], COUNTER_Y)))


def main():
    make_pictures()
    make_places()
    make_room()


if __name__ == "__main__":
    main()
