#!/usr/bin/env python3
"""The Feska tea house's room under the bazaar's arcade: the tiled back wall with the glass
shelves in a niche behind the counter, the lattice windows, the stone floor with its carpet and
the runner guests walk in on from the alley at the bottom of the screen, the arches above and
the alley's cobbles below; the client places (the copper tray tables with their stools, the
carpeted sedir platform for groups, the lattice nook for one, the tray hook for the
shopkeepers' tea), the waypoint graph and the room prefab every level of the setting uses."""
from art import (BRASS, BRASS_LIGHT, CLAY, CREAM, INDIGO, LEAF, OUTLINE, PLUM, PLUM_LIGHT, ROSE, SAFFRON, STONE,
                 STONE_DARK, TEA_RED, TERRACOTTA, TERRACOTTA_DARK, TILE, TILE_LIGHT, TURQUOISE, WOOD, WOOD_DARK,
                 WOOD_LIGHT, characters, obj, renderer, shadow, st, svg)
from settings.room import DEPTH, Graph, place, placed, px, py, room, tip_jar

P = "sprites/setting4/place"
AISLE = 0.3
LANE = -0.95  # the front lane the places' paths cross on their way down
# Guests come in from the bazaar's alley at the bottom of the screen, up the runner, and wait
# out of sight below the screen's edge between visits (at 4:3 the camera shows 0.6 more below).
DOOR = (1.9, -3.3)
OUTSIDE = (1.9, -5.6)
# The counter's machine slots (x, the counter top at y 1.15); each has a waypoint 0.4 below.
SLOTS = [-2.75, -1.7, -0.65, 0.4, 1.45, 2.5, 3.55]
COUNTER = (-3.4, 4.0)
COUNTER_Y = 1.15
FORTUNE = (5.5, -0.9)  # the fortune teller's table, right of the sedir
TABLES = [-2.6, 0.0]
SEDIR = (3.9, -2.6)
NOOK = (-5.4, -2.6)  # below the level interface
TRAY_HOOK = (1.15, -3.1)  # by the runner, where the shopkeepers' boy comes in
TIP_JAR = (-3.9, -2.95)  # on the side table left of the first tray table
HOME_HERO = (-3.3, 0.75)
HOME_WAITER = (-1.3, -0.35)
HOME_BROTHER = (6.1, -0.55)


def arch(x, y, w, h, fill, width=4):
    """A horseshoe arch whose opening's foot is at x, y (left) and is w wide, h high."""
    r = w / 2
    return (f'<path d="M{x} {y} V{y - h + r} A{r} {r} 0 1 1 {x + w} {y - h + r} V{y} Z" '
            f'fill="{fill}" stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"/>')


def lattice(x, y, w, h):
    """A wooden lattice screen (the tea house's window grilles)."""
    bars = "".join(f'<path d="M{x + i} {y} L{x + i + h} {y + h} M{x + i + h} {y} L{x + i} {y + h}" '
                   f'stroke="{WOOD_DARK}" stroke-width="4"/>' for i in range(-h, w, 18))
    return (f'<clipPath id="l{x}{y}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ffe8b0"/>'
            f'<g clip-path="url(#l{x}{y})">{bars}</g>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="{WOOD_DARK}" stroke-width="6"/>')


def lantern(x, y, glass=SAFFRON, size=1.0):
    k = size
    return (f'<path d="M{x} {y - 40 * k} V{y - 18 * k}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M{x - 8 * k} {y - 18 * k} H{x + 8 * k} L{x + 14 * k} {y} L{x} {y + 20 * k} L{x - 14 * k} {y} Z" '
            f'{st(glass, 2.5)}/>'
            f'<path d="M{x - 14 * k} {y} H{x + 14 * k}" stroke="{BRASS}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y + 4 * k}" r="{4 * k}" fill="#fff3b0"/>')


def tiles(x0, y0, w, h, size=30):
    out = [f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{TILE}"/>']
    for i in range(0, w, size):
        for j in range(0, h, size):
            cx, cy = x0 + i + size / 2, y0 + j + size / 2
            out.append(f'<path d="M{cx} {cy - 10} L{cx + 10} {cy} L{cx} {cy + 10} L{cx - 10} {cy} Z" '
                       f'fill="{TILE_LIGHT}"/><circle cx="{cx}" cy="{cy}" r="3" fill="{CREAM}"/>')
    return "".join(out)


def room_svg(counter, counter_y, door_x):
    c0, c1 = px(counter[0]), px(counter[1])
    top = py(counter_y)
    wall = (f'<rect x="0" y="0" width="1280" height="{top}" fill="{TERRACOTTA}"/>'
            + "".join(f'<path d="M0 {y} H1280" stroke="{TERRACOTTA_DARK}" stroke-width="2" opacity="0.5"/>'
                      for y in range(30, top, 34))
            + tiles(0, top - 70, 1280, 70))
    # The big niche behind the counter: shelves of tea glasses and jars under an arch.
    nx0, nx1 = c0 + 60, c1 - 60
    niche = (f'<path d="M{nx0} {top} V60 Q{nx0} 40 {nx0 + 40} 34 Q{(nx0 + nx1) / 2} 20 {(nx0 + nx1) / 2} 6 '
             f'Q{(nx0 + nx1) / 2} 20 {nx1 - 40} 34 Q{nx1} 40 {nx1} 60 V{top} Z" {st("#f6d7b0", 5)}/>'
             f'<path d="M{nx0 + 14} {top} V66 Q{nx0 + 14} 50 {nx0 + 48} 46 Q{(nx0 + nx1) / 2} 34 {(nx0 + nx1) / 2} 22 '
             f'Q{(nx0 + nx1) / 2} 34 {nx1 - 48} 46 Q{nx1 - 14} 50 {nx1 - 14} 66 V{top}" fill="none" '
             f'stroke="{TILE}" stroke-width="6"/>'
             + "".join(f'<rect x="{c0 + 80}" y="{y}" width="{c1 - c0 - 160}" height="8" rx="3" {st(WOOD, 2.5)}/>'
                       for y in (72, 122))
             + "".join(f'<path d="M{x} {y} h12 l-2 -18 q-4 -4 0 -10 h-8 q4 6 0 10 z" {st("#ffffff", 1.5)}/>'
                       f'<rect x="{x + 2}" y="{y - 10}" width="8" height="8" fill="{TEA_RED}"/>'
                       for x in range(c0 + 100, c1 - 100, 34) for y in (72,))
             + "".join(f'<rect x="{x}" y="92" width="22" height="30" rx="5" {st(c, 2)}/>'
                       f'<rect x="{x - 2}" y="88" width="26" height="6" rx="2" {st(BRASS, 1.5)}/>'
                       for i, x in enumerate(range(c0 + 110, c1 - 110, 60))
                       for c in ((TURQUOISE, SAFFRON, ROSE, LEAF)[i % 4],)))
    windows = "".join(arch(x, 150, 120, 130, "#ffe8b0", 5) + lattice(x + 8, 60, 104, 90)
                      + f'<rect x="{x - 6}" y="150" width="132" height="12" rx="3" {st(WOOD_LIGHT, 3)}/>'
                      for x in (30, 1130))
    plates = "".join(f'<circle cx="{x}" cy="40" r="20" {st(CREAM, 3)}/><circle cx="{x}" cy="40" r="12" '
                     f'fill="none" stroke="{TILE}" stroke-width="4"/>' for x in (c0 + 20, c1 - 20))
    # The stone floor, the great carpet in the middle and the runner from the alley's arch.
    floor = (f'<rect x="0" y="{top}" width="1280" height="{720 - top}" fill="{STONE}"/>'
             + "".join(f'<path d="M0 {y} H1280" stroke="{STONE_DARK}" stroke-width="3"/>'
                       for y in range(top + 50, 720, 60))
             + "".join(f'<path d="M{x + (k % 2) * 40} {top + 50 + k * 60} v60" stroke="{STONE_DARK}" '
                       f'stroke-width="3"/>' for x in range(0, 1280, 80) for k in range(8)))
    dx = px(door_x)
    runner = (f'<rect x="{dx - 50}" y="{py(-0.6)}" width="100" height="{720 - py(-0.6)}" {st(PLUM, 3)}/>'
              f'<rect x="{dx - 38}" y="{py(-0.6) + 12}" width="76" height="{720 - py(-0.6)}" fill="none" '
              f'stroke="{SAFFRON}" stroke-width="4"/>'
              + "".join(f'<path d="M{dx} {y} l14 14 l-14 14 l-14 -14 z" fill="{ROSE}"/>'
                        for y in range(py(-0.6) + 30, 720, 60)))
    carpet_y = py(-0.55)
    carpet = (f'<rect x="{px(-3.9)}" y="{carpet_y}" width="{px(1.3) - px(-3.9)}" height="{py(-3.3) - carpet_y}" '
              f'rx="6" {st(TEA_RED, 4)}/>'
              f'<rect x="{px(-3.9) + 16}" y="{carpet_y + 16}" width="{px(1.3) - px(-3.9) - 32}" '
              f'height="{py(-3.3) - carpet_y - 32}" fill="none" stroke="{SAFFRON}" stroke-width="6"/>'
              + "".join(f'<path d="M{x} {carpet_y + 90} l30 40 l-30 40 l-30 -40 z" {st(INDIGO, 2)}/>'
                        f'<circle cx="{x}" cy="{carpet_y + 130}" r="8" fill="{CREAM}"/>'
                        for x in range(px(-3.9) + 90, px(1.3) - 40, 130))
              + "".join(f'<path d="M{x} {carpet_y + 8} l6 6 l-6 6 l-6 -6 z M{x} {py(-3.3) - 20} l6 6 l-6 6 l-6 -6 z" '
                        f'fill="{CREAM}"/>' for x in range(px(-3.9) + 24, px(1.3) - 10, 24)))
    counter_art = (f'<rect x="{c0 - 6}" y="{top - 8}" width="{c1 - c0 + 12}" height="18" rx="4" {st(WOOD_DARK, 4)}/>'
                   f'<rect x="{c0}" y="{top + 10}" width="{c1 - c0}" height="38" {st(CLAY, 4)}/>'
                   + "".join(f'<path d="M{x} {top + 16} l10 13 l-10 13 l-10 -13 z" fill="{TILE}" '
                             f'stroke="{OUTLINE}" stroke-width="2"/>' for x in range(c0 + 24, c1 - 10, 34)))
    body = f"{wall}{niche}{windows}{plates}{floor}{carpet}{runner}{counter_art}"
    return svg(f"{P}/room", 1280, 720, body)


def wall_above_svg():
    # The arcade's vault above the room: a row of pointed arches with lanterns hanging.
    body = (f'<rect x="0" y="0" width="1280" height="300" fill="{TERRACOTTA_DARK}"/>'
            + "".join(f'<path d="M{x} 300 V250 Q{x + 80} 170 {x + 160} 250 V300 Z" fill="{TERRACOTTA}" '
                      f'stroke="{OUTLINE}" stroke-width="4"/>'
                      f'<path d="M{x + 6} 300 V252 Q{x + 80} 180 {x + 154} 252" fill="none" stroke="{CREAM}" '
                      f'stroke-width="6"/>' for x in range(0, 1280, 160))
            + "".join(lantern(x, 276, (SAFFRON, TURQUOISE, ROSE)[i % 3], 0.9)
                      for i, x in enumerate(range(80, 1280, 160))))
    return svg(f"{P}/wall_above", 1280, 300, body)


def floor_apron_svg():
    # The bazaar's alley below the tea house: cobbles.
    body = (f'<rect width="1280" height="300" fill="{STONE_DARK}"/>'
            + "".join(f'<ellipse cx="{x + (j % 2) * 30}" cy="{20 + j * 36}" rx="26" ry="14" fill="{STONE}" '
                      f'stroke="#a89373" stroke-width="2"/>' for x in range(0, 1300, 60) for j in range(9)))
    return svg(f"{P}/floor_apron", 1280, 300, body)


def sedir_svg():
    # A raised wooden platform with a carpet, a brass tray on a low stand in the middle.
    body = (shadow(150, 128, 140, 7)
            + f'<rect x="6" y="64" width="288" height="60" rx="6" {st(WOOD, 4)}/>'
            + "".join(f'<path d="M{x} 84 l12 14 l-12 14 l-12 -14 z" fill="{WOOD_DARK}"/>' for x in range(30, 280, 40))
            + f'<path d="M10 56 H290 L294 70 H6 Z" {st(PLUM, 3)}/>'
            + "".join(f'<path d="M{x} 70 v8" stroke="{SAFFRON}" stroke-width="3"/>' for x in range(14, 292, 10))
            + f'<rect x="126" y="30" width="48" height="28" rx="4" {st(WOOD_DARK, 3)}/>'
            + f'<ellipse cx="150" cy="30" rx="46" ry="10" {st(BRASS, 3)}/>'
            + f'<ellipse cx="150" cy="28" rx="34" ry="5" fill="{BRASS_LIGHT}"/>')
    svg(f"{P}/sedir", 300, 134, body, (0.5, 0.05))
    cushion = (shadow(38, 62, 30, 5)
               + f'<rect x="6" y="28" width="64" height="32" rx="12" {st(PLUM_LIGHT, 3)}/>'
               + f'<path d="M12 44 H64" stroke="{SAFFRON}" stroke-width="4"/>'
               + f'<circle cx="38" cy="44" r="5" {st(BRASS, 1.5)}/>')
    svg(f"{P}/cushion", 76, 68, cushion, (0.5, 0.1))


def tray_table_svgs():
    # A round copper tray on a folding wooden stand; low stools either side.
    table = (shadow(75, 150, 56, 7)
             + f'<path d="M40 80 L110 148 M110 80 L40 148" stroke="{WOOD_DARK}" stroke-width="7" '
               f'stroke-linecap="round"/>'
             + f'<ellipse cx="75" cy="76" rx="66" ry="16" {st("#c7773a", 4)}/>'
             + f'<ellipse cx="75" cy="72" rx="54" ry="10" fill="#e59b5e"/>'
             + "".join(f'<circle cx="{75 + 40 * dx}" cy="{72 + 6 * dy}" r="3" fill="#8c4a1c"/>'
                       for dx, dy in ((1, 0), (-1, 0), (0.5, 1), (-0.5, 1), (0.5, -1), (-0.5, -1))))
    svg(f"{P}/tray_table", 150, 156, table, (0.5, 0.04))
    stool = (shadow(35, 70, 26, 4)
             + f'<path d="M14 70 L22 30 M56 70 L48 30" stroke="{WOOD_DARK}" stroke-width="6" stroke-linecap="round"/>'
             + f'<path d="M18 54 H52" stroke="{WOOD_DARK}" stroke-width="4"/>'
             + f'<rect x="6" y="20" width="58" height="14" rx="5" {st(TILE, 3)}/>'
             + f'<path d="M12 27 H58" stroke="{CREAM}" stroke-width="2" stroke-dasharray="4 4"/>')
    svg(f"{P}/stool", 70, 76, stool, (0.5, 0.05))


def nook_svg():
    # The lattice nook: a cushioned bench behind a carved screen, a side table for one.
    body = (shadow(70, 184, 64, 6)
            + arch(10, 184, 120, 176, "#f6d7b0", 4)
            + lattice(24, 40, 92, 64)
            + f'<rect x="14" y="126" width="112" height="56" rx="6" {st(WOOD, 4)}/>'
            + f'<rect x="18" y="112" width="104" height="22" rx="8" {st(ROSE, 3)}/>'
            + f'<path d="M24 124 H116" stroke="{CREAM}" stroke-width="3"/>')
    svg(f"{P}/nook", 140, 190, body, (0.5, 0.03))
    side = (shadow(30, 76, 22, 4)
            + f'<rect x="24" y="30" width="12" height="46" rx="3" {st(WOOD_DARK, 2.5)}/>'
            + f'<ellipse cx="30" cy="28" rx="26" ry="8" {st(BRASS, 3)}/>')
    svg(f"{P}/side_table", 60, 82, side, (0.5, 0.05))


def tray_hook_svg():
    # The hanging tea tray the shopkeepers' boy carries along the alley: three chains from a
    # ring, on a brass stand by the arch.
    body = (shadow(50, 174, 40, 5)
            + f'<path d="M50 20 V170 M26 170 H74" stroke="{BRASS}" stroke-width="7" stroke-linecap="round"/>'
            + f'<path d="M50 20 H82 V36" fill="none" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
            + f'<circle cx="82" cy="40" r="6" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
            + f'<path d="M82 46 L58 100 M82 46 L82 104 M82 46 L106 100" stroke="{OUTLINE}" stroke-width="2"/>'
            + f'<ellipse cx="82" cy="102" rx="28" ry="7" {st(BRASS_LIGHT, 3)}/>'
            + f'<path d="M74 98 h6 l-1 -12 h-4 z M86 98 h6 l-1 -12 h-4 z" {st(TEA_RED, 1.5)}/>')
    svg(f"{P}/tray_hook", 112, 180, body, (0.45, 0.03))


def dish_svg():
    body = (f'<ellipse cx="45" cy="30" rx="40" ry="11" {st(CREAM, 3)}/>'
            f'<ellipse cx="45" cy="28" rx="28" ry="6" fill="{TILE_LIGHT}"/>'
            f'<path d="M36 28 h8 l-1 -14 h-6 z" {st(TEA_RED, 1.5)}/>'
            f'<rect x="50" y="22" width="10" height="8" rx="2" fill="#f7a1c4"/>')
    svg(f"{P}/dish", 90, 44, body)


def decor_svgs():
    rugs = (shadow(70, 150, 64, 6)
            + "".join(f'<rect x="{10 + i * 4}" y="{40 + i * 36}" width="{120 - i * 8}" height="34" rx="16" '
                      f'{st(c, 3)}/><path d="M{26 + i * 4} {57 + i * 36} H{114 - i * 4}" stroke="{CREAM}" '
                      f'stroke-width="3" stroke-dasharray="6 5"/>'
                      for i, c in enumerate((TEA_RED, INDIGO, PLUM))))
    svg(f"{P}/rugs", 140, 156, rugs, (0.5, 0.04))
    pots = (shadow(60, 96, 54, 5)
            + f'<path d="M14 40 Q4 90 34 94 H50 Q70 90 60 40 Z" {st(BRASS, 3)}/>'
            + f'<path d="M22 40 Q26 24 38 26 Q50 24 54 40" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
            + f'<path d="M64 60 Q60 92 84 94 H96 Q114 90 108 60 Z" {st("#c7773a", 3)}/>'
            + f'<path d="M106 66 Q118 60 114 46" fill="none" stroke="{OUTLINE}" stroke-width="3"/>')
    svg(f"{P}/brass_pots", 120, 100, pots, (0.5, 0.05))
    svg(f"{P}/lantern", 60, 90, lantern(30, 50, TURQUOISE, 1.3), (0.5, 0.9))


def make_pictures():
    room_svg(COUNTER, COUNTER_Y, DOOR[0])
    wall_above_svg()
    floor_apron_svg()
    sedir_svg()
    tray_table_svgs()
    nook_svg()
    tray_hook_svg()
    dish_svg()
    decor_svgs()


# ---------------------------------------------------------------- places

def make_places():
    place("setting4", "tray_table", "A round copper tray on a folding stand, a low stool either side; two guests sit\n"
          "facing each other. The room sets the bubble's place and ClientCount.",
          ([0, 0.75], [2.2, 1.6]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/tray_table")]),
           obj("Chair0", [-0.95, 0.0, 0.03], [characters(f"{P}/stool")]),
           obj("Chair1", [0.95, 0.0, 0.03], [characters(f"{P}/stool")])],
          [(-0.85, 0.45, False), (0.85, 0.45, True)], (0, 0.9))
    place("setting4", "sedir", "The sedir: a raised wooden platform along the floor with a carpet and cushions\n"
          "round a brass tray, for groups of up to four (the level sets ClientCount).",
          ([0, 0.6], [3.6, 1.5]),
          [obj("Platform", [0, 0, 0], [characters(f"{P}/sedir")]),
           obj("Cushion0", [-1.5, 0.05, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion1", [1.5, 0.05, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion2", [-0.6, 0.4, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion3", [0.6, 0.4, 0.03], [characters(f"{P}/cushion")])],
          [(-1.5, 0.45, False), (1.5, 0.45, True), (-0.5, 0.8, False), (0.5, 0.8, True)], (0, 0.98))
    place("setting4", "nook", "The lattice nook: a cushioned bench behind a carved screen with a little brass\n"
          "table; one guest sits there alone over a glass, facing the table.",
          ([0, 0.8], [1.6, 1.8]),
          [obj("Bench", [-0.2, 0, 0.04], [characters(f"{P}/nook")]),
           obj("Table", [0.35, 0, -0.02], [characters(f"{P}/side_table")])],
          [(-0.45, 0.75, False)], (0.35, 0.78))
    place("setting4", "tray_hook", "The tray hook by the alley: the bazaar's shopkeepers send for tea and food to their\n"
          "stalls without coming in, and patience does not run down; the waiter loads the tray.",
          ([0, 0.8], [1.2, 1.7]),
          [obj("Hook", [0, 0, 0], [characters(f"{P}/tray_hook")])], [], None)


# ---------------------------------------------------------------- the graph

def graph():
    g = Graph(AISLE)
    # The runner from the alley meets a lane along the front of the room, where the paths
    # down to the places pass, so guests need not walk up to the counter and back.
    door = g.add(*DOOR)
    g.link(g.add(*OUTSIDE), door)
    g.link(door, g.chain(DOOR[0], [LANE]))
    g.counter(SLOTS, COUNTER_Y)
    g.stand(HOME_BROTHER, FORTUNE)
    g.chain(TRAY_HOOK[0], [LANE, TRAY_HOOK[1] - 0.2])
    for cx in TABLES:
        g.pair_table(cx, [LANE, -1.6])
    g.group_table(SEDIR)
    g.single_table(NOOK)
    g.homes(HOME_HERO, HOME_WAITER)
    g.link_along(LANE)
    return g.done()


# ---------------------------------------------------------------- the room prefab

def make_room():
    # The order bubbles stay right of the level interface, which covers the top left of wide
    # screens: the nook's shows just below it.
    t1, t2 = TABLES
    places = [
        placed("setting4", "tray_table", "Table1", t1, -2.15, [-260, -30], OUTSIDE),
        placed("setting4", "tray_table", "Table2", t2, -2.15, [0, -30], OUTSIDE),
        placed("setting4", "sedir", "Sedir", SEDIR[0], SEDIR[1], [390, -20], OUTSIDE),
        placed("setting4", "nook", "Nook", NOOK[0], NOOK[1], [-500, -150], OUTSIDE),
        placed("setting4", "tray_hook", "TrayHook", TRAY_HOOK[0], TRAY_HOOK[1], [250, -285],
               scale=[0.9, 0.9, 1]),
    ]
    decor = [
        obj("Rugs", [6.0, -3.0, round(-3.0 * DEPTH, 4)], [characters(f"{P}/rugs")], scale=[0.8, 0.8, 1]),
        obj("BrassPots", [-3.7, 0.75, round(0.75 * DEPTH, 4)], [characters(f"{P}/brass_pots")],
            scale=[0.8, 0.8, 1]),
        obj("SideTable", [TIP_JAR[0], TIP_JAR[1] - 0.52, 0], [renderer(f"{P}/side_table", "Objects", 1)]),
        tip_jar(TIP_JAR)]
    slots = ", ".join(f"({x}, {COUNTER_Y})" for x in SLOTS)
    room("setting4", "TeaHouse", "tea_house",
         "The Feska tea house under the old bazaar's arcade, the room of the fifth setting's levels: the\n"
         "camera, the room, the waypoint graph, the client places, the guest template, the staff, the\n"
         "shop's pictures and the level interface. Guests come in from the alley at the bottom of the\n"
         "screen, up the runner (and wait there, out of sight, between visits). A level adds its\n"
         "machines, its queues and its times; it switches off the places it does not use.\n"
         "\n"
         "Places (TeaHouse/Places/...): Table1 and Table2 (two seats each at the copper tray tables),\n"
         "Sedir (up to four, for groups), Nook (one seat in the lattice nook), TrayHook (take-away\n"
         "orders for the bazaar's shopkeepers).\n"
         f"Machine slots on the counter, each with a waypoint 0.4 below it: {slots}.\n"
         f"The fortune teller's table goes at {FORTUNE} (its visitor's cushion 0.9 to the left, 0.45\n"
         f"below; visitors come up the runner from {OUTSIDE}). Shop items (TeaHouse/Shop/TipJar,\n"
         "Cushions, QuickOven) are switched off; a level switches on the ones it offers. The tips and\n"
         "cushions effects sit on TeaHouse/Places; the quick oven's effect goes on the level's mangal.",
         "#e8d8bd", "setting4_tea_house", graph(), places, decor, OUTSIDE, (HOME_HERO, HOME_WAITER, HOME_BROTHER),
         (TIP_JAR, (TABLES[1], -1.6), (SLOTS[0], COUNTER_Y)))


def main():
    make_pictures()
    make_places()
    make_room()


if __name__ == "__main__":
    main()
