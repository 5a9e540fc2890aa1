#!/usr/bin/env python3
"""The beach shack's room: the thatched shack with its serving counter along the top right, the
sea and the palm on the left, the boardwalk guests come along from the left, the sand, the
client places (parasol tables, the beach blanket, the surfboard bar, the cooler on the
boardwalk), the waypoint graph and the room prefab that every level of the setting uses."""
from art import CORAL, CREAM, GOLD, GREEN, OUTLINE, RED, SAND, SEA, SEA_DARK, TEAL, WOOD, WOOD_DARK, \
    characters, obj, renderer, shadow, st, svg
from settings.room import DEPTH, GROUP_SEATS, Graph, pair_place, place, placed, planks, px, py, room, tip_jar

P = "sprites/setting2/place"
AISLE = 0.3
# Guests come along the boardwalk from the left, out of sight past the screen's edge (at 4:3
# the camera shows the same width), and wait there between visits.
DOOR = (-5.9, 0.3)
OUTSIDE = (-7.6, 0.3)
# The counter's machine slots (x, the counter top at y 1.15); each has a waypoint 0.4 below.
# The shack stands right of the sea view, so the counter runs further right than the saloon's.
SLOTS = [-2.6, -1.55, -0.5, 0.55, 1.6, 2.65, 3.7]
COUNTER = (-3.3, 4.4)
COUNTER_Y = 1.15
SURF_WAX = (5.5, -0.9)  # on the sand right of the counter
COOLER = (5.85, -2.35)


# ---------------------------------------------------------------- pictures

def palm(x, y, scale=1.0):
    """A palm tree whose trunk foot stands at x, y."""
    s = scale
    trunk = (f'<path d="M{x} {y} Q{x - 10 * s} {y - 90 * s} {x + 14 * s} {y - 180 * s} L{x + 30 * s} {y - 176 * s} '
             f'Q{x + 10 * s} {y - 90 * s} {x + 22 * s} {y} Z" {st("#b08968", 3)}/>'
             + "".join(f'<path d="M{x + 2 * s + i * 1.6 * s} {y - i * 22 * s} h{18 * s}" stroke="{WOOD_DARK}" '
                       f'stroke-width="3"/>' for i in range(1, 8)))
    cx, cy = x + 22 * s, y - 180 * s
    leaves = "".join(f'<path d="M{cx} {cy} q{dx * 0.5} {dy - 30 * s} {dx} {dy} q{-dx * 0.3} {-dy * 0.2 - 10 * s} '
                     f'{-dx} {-dy} Z" {st(GREEN, 3)}/>'
                     for dx, dy in ((-90 * s, 30 * s), (90 * s, 34 * s), (-60 * s, -30 * s), (70 * s, -24 * s),
                                    (-10 * s, 60 * s)))
    nuts = "".join(f'<circle cx="{cx + dx * s}" cy="{cy + 10 * s}" r="{8 * s}" {st("#7f5539", 2)}/>'
                   for dx in (-8, 6))
    return trunk + leaves + nuts


def room_svg():
    c0, c1 = px(COUNTER[0]), px(COUNTER[1])
    sky = (f'<rect x="0" y="0" width="1280" height="250" fill="#9ad9f2"/>'
           f'<circle cx="150" cy="60" r="34" fill="#fff1a8"/>'
           f'<rect x="0" y="150" width="1280" height="100" fill="{SEA}"/>'
           + "".join(f'<path d="M{x} {y} q12 -8 24 0" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.7"/>'
                     for x, y in ((40, 178), (150, 200), (240, 172), (90, 226), (220, 236)))
           + f'<rect x="0" y="150" width="1280" height="8" fill="{SEA_DARK}" opacity="0.5"/>')
    sail = (f'<path d="M200 140 L200 96 L232 138 Z" {st(CREAM, 2)}/>'
            f'<path d="M184 140 H240 L232 150 H192 Z" {st(CORAL, 2)}/>')
    # The shack: bamboo wall behind the counter, a window hatch with shutters, a menu board.
    wall = (planks(c0 - 30, 0, 1280 - c0 + 30, 250, ["#e3c9a6", "#d8b98f"], 26)
            + "".join(f'<rect x="{x}" y="0" width="3" height="250" fill="#b89468" opacity="0.7"/>'
                      for x in range(c0 - 30, 1280, 26))
            + f'<rect x="{c0 - 34}" y="0" width="12" height="250" {st(WOOD_DARK, 3)}/>')
    hatch = (f'<rect x="{c0 + 330}" y="40" width="260" height="120" rx="6" {st("#fef3c7", 5)}/>'
             f'<rect x="{c0 + 342}" y="52" width="236" height="96" fill="#bde4f4"/>'
             f'<path d="M{c0 + 342} 130 q60 -20 118 0 t118 0 V148 H{c0 + 342} Z" fill="{SEA}"/>'
             f'<rect x="{c0 + 290}" y="36" width="40" height="128" rx="4" {st(TEAL, 3)}/>'
             f'<rect x="{c0 + 590}" y="36" width="40" height="128" rx="4" {st(TEAL, 3)}/>')
    board = (f'<rect x="{c0 + 40}" y="40" width="180" height="130" rx="8" {st("#3d4a5c", 5)}/>'
             + "".join(f'<rect x="{c0 + 60}" y="{62 + i * 26}" width="{140 - (i % 2) * 40}" height="8" rx="4" '
                       f'fill="{c}"/>' for i, c in enumerate((GOLD, CREAM, CORAL, CREAM)))
             + f'<circle cx="{c0 + 196}" cy="66" r="9" {st(CORAL, 2)}/>')
    buoy = (f'<circle cx="{c1 - 70}" cy="100" r="36" {st(CREAM, 4)}/>'
            f'<circle cx="{c1 - 70}" cy="100" r="18" fill="#d8b98f" stroke="{OUTLINE}" stroke-width="3"/>'
            + "".join(f'<path d="M{c1 - 70} 100 L{c1 - 70 + 40 * dx} {100 + 40 * dy}" stroke="{RED}" stroke-width="10"/>'
                      for dx, dy in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
            + f'<circle cx="{c1 - 70}" cy="100" r="18" fill="#d8b98f" stroke="{OUTLINE}" stroke-width="3"/>')
    sand = (f'<rect x="0" y="250" width="1280" height="470" fill="{SAND}"/>'
            + "".join(f'<path d="M{x} {y} q10 -5 20 0" stroke="#e8cc92" stroke-width="3" fill="none"/>'
                      for x in range(20, 1280, 110) for y in range(300, 720, 90))
            + "".join(f'<circle cx="{(x * 37) % 1280}" cy="{300 + (x * 53) % 400}" r="3" fill="#e8cc92"/>'
                      for x in range(40)))
    # The boardwalk along the aisle, from the left edge to the counter's front.
    top = py(COUNTER_Y)
    deck = (planks(0, py(AISLE) - 40, 1280, 104, ["#c9a27a", "#bf966c"], 44)
            + f'<rect x="0" y="{py(AISLE) - 44}" width="1280" height="6" fill="{WOOD_DARK}"/>'
            + f'<rect x="0" y="{py(AISLE) + 62}" width="1280" height="6" fill="{WOOD_DARK}"/>'
            + "".join(f'<circle cx="{x}" cy="{py(AISLE) - 30}" r="2" fill="#7f5539"/>'
                      f'<circle cx="{x}" cy="{py(AISLE) + 52}" r="2" fill="#7f5539"/>' for x in range(22, 1280, 44)))
    counter = (f'<rect x="{c0 - 6}" y="{top - 8}" width="{c1 - c0 + 12}" height="18" rx="4" {st("#8d6a4a", 4)}/>'
               f'<rect x="{c0}" y="{top + 10}" width="{c1 - c0}" height="34" {st(WOOD, 4)}/>'
               + "".join(f'<path d="M{x} {top + 10} v34" stroke="{WOOD_DARK}" stroke-width="3"/>'
                         for x in range(c0 + 20, c1, 20))
               + f'<path d="M{c0} {top + 44} ' + "".join(f'l10 10 l10 -10 ' for _ in range((c1 - c0) // 20))
               + f'" {st("#d4a373", 2)}/>')
    shells = (f'<path d="M{px(1.2)} {py(-3.3)} q14 -22 28 0 z" {st("#ffc4b8", 2)}/>'
              f'<path d="M{px(-1.9)} {py(-3.0)} l8 -14 l8 14 l-8 -4 z" {st(CORAL, 2)}/>'
              f'<path d="M{px(4.6)} {py(-1.9)} q10 -16 20 0 z" {st("#ffe5d9", 2)}/>')
    body = (f'{sky}{sail}{wall}{hatch}{board}{buoy}{sand}{deck}{shells}'
            f'{palm(60, 250, 0.9)}{counter}')
    return svg(f"{P}/room", 1280, 720, body)


def wall_above_svg():
    # The shack's thatched roof over the counter and the open sky over the sea.
    c0 = px(COUNTER[0])
    thatch = "".join(f'<path d="M{x} 300 l14 -60 l14 60 z" fill="{c}"/>'
                     for i, x in enumerate(range(c0 - 60, 1280, 22))
                     for c in (("#e9c46a" if i % 2 else "#d4a373"),))
    body = (f'<rect x="0" y="0" width="1280" height="300" fill="#9ad9f2"/>'
            f'<rect x="{c0 - 60}" y="0" width="{1280 - c0 + 60}" height="270" fill="#d4a373"/>'
            + "".join(f'<path d="M{c0 - 60} {y} H1280" stroke="#b08968" stroke-width="4"/>' for y in range(40, 270, 46))
            + thatch
            + f'<ellipse cx="220" cy="120" rx="90" ry="26" fill="#ffffff" opacity="0.9"/>'
            + f'<ellipse cx="300" cy="140" rx="60" ry="20" fill="#ffffff" opacity="0.9"/>')
    return svg(f"{P}/wall_above", 1280, 300, body)


def floor_apron_svg():
    body = (f'<rect width="1280" height="300" fill="{SAND}"/>'
            + "".join(f'<path d="M{x} {y} q10 -5 20 0" stroke="#e8cc92" stroke-width="3" fill="none"/>'
                      for x in range(60, 1280, 110) for y in range(40, 300, 90)))
    return svg(f"{P}/floor_apron", 1280, 300, body)


def parasol_svgs():
    # A small round table under a striped parasol; the deck chairs stand either side.
    canopy = "".join(f'<path d="M75 10 L{-5 + i * 32} 56 L{27 + i * 32} 56 Z" fill="{c}" stroke="{OUTLINE}" '
                     f'stroke-width="2.5" stroke-linejoin="round"/>'
                     for i, c in enumerate((RED, CREAM, RED, CREAM, RED)))
    table = (shadow(75, 196, 52, 8)
             + f'<rect x="72" y="10" width="6" height="186" rx="3" {st(CREAM, 2)}/>'
             + canopy
             + f'<path d="M-5 56 Q75 70 155 56" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
             + f'<rect x="62" y="130" width="26" height="64" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<ellipse cx="75" cy="126" rx="62" ry="14" {st(TEAL, 3)}/>'
             + f'<ellipse cx="75" cy="122" rx="50" ry="8" fill="#8fe3da"/>')
    svg(f"{P}/parasol_table", 150, 204, f'<g transform="translate(0 0)">{table}</g>', (0.5, 0.04))
    chair = (shadow(40, 112, 34, 5)
             + f'<path d="M6 14 L26 96 H70 L58 80 H34 L20 14 Z" {st(WOOD, 3)}/>'
             + "".join(f'<path d="M{10 + i * 4} {22 + i * 18} L{40 + i * 6} {22 + i * 18}" stroke="{c}" '
                       f'stroke-width="10"/>' for i, c in enumerate((TEAL, CREAM, TEAL, CREAM)))
             + f'<path d="M8 14 L28 94" stroke="{OUTLINE}" stroke-width="3"/>'
             + f'<rect x="22" y="94" width="8" height="18" rx="3" {st(WOOD_DARK, 2)}/>'
             + f'<rect x="62" y="80" width="8" height="32" rx="3" {st(WOOD_DARK, 2)}/>')
    svg(f"{P}/deck_chair", 80, 118, chair, (0.3, 0.05))


def blanket_svgs():
    # The beach blanket for groups: a checked blanket on the sand with a low crate in the middle.
    checks = "".join(f'<rect x="{14 + i * 28}" y="{60 + j * 14}" width="28" height="14" fill="{c}"/>'
                     for i in range(9) for j in range(4)
                     for c in ((CORAL if (i + j) % 2 else CREAM),))
    blanket = (f'<path d="M14 60 H266 L276 116 H4 Z" {st(CREAM, 3)}/>'
               f'<clipPath id="b"><path d="M14 60 H266 L276 116 H4 Z"/></clipPath>'
               f'<g clip-path="url(#b)">{checks}</g>'
               f'<path d="M14 60 H266 L276 116 H4 Z" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
               f'<rect x="104" y="36" width="72" height="50" rx="5" {st(WOOD, 3)}/>'
               f'<path d="M106 54 H174 M106 70 H174" stroke="{WOOD_DARK}" stroke-width="3"/>'
               f'<circle cx="126" cy="32" r="9" {st("#7f5539", 2)}/>'
               f'<path d="M150 8 L160 30 L140 30 Z" {st(GOLD, 2)}/>')
    svg(f"{P}/beach_blanket", 280, 124, blanket, (0.5, 0.06))
    cushion = (shadow(38, 62, 30, 5)
               + f'<rect x="6" y="30" width="64" height="30" rx="12" {st(TEAL, 3)}/>'
               + f'<path d="M12 44 H64" stroke="#8fe3da" stroke-width="4"/>')
    svg(f"{P}/cushion", 76, 68, cushion, (0.5, 0.1))


def surf_bar_svgs():
    # A surfboard laid across two barrels, with one tall stool: a quick drink for one.
    bar = (shadow(60, 120, 54, 6)
           + f'<rect x="14" y="40" width="26" height="80" rx="6" {st(WOOD_DARK, 3)}/>'
           + f'<rect x="80" y="40" width="26" height="80" rx="6" {st(WOOD_DARK, 3)}/>'
           + f'<path d="M2 30 Q60 14 118 30 Q60 46 2 30 Z" {st(CORAL, 3)}/>'
           + f'<path d="M8 30 Q60 22 112 30" stroke="{CREAM}" stroke-width="4" fill="none"/>')
    svg(f"{P}/surf_bar", 120, 126, bar, (0.5, 0.05))
    stool = (shadow(35, 104, 24, 4)
             + f'<rect x="30" y="22" width="10" height="82" rx="3" {st("#b08968", 2.5)}/>'
             + f'<path d="M14 104 L35 70 L56 104" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
             + f'<ellipse cx="35" cy="18" rx="30" ry="10" {st(TEAL, 3)}/>')
    svg(f"{P}/stool", 70, 110, stool, (0.5, 0.05))


def cooler_svg():
    body = (shadow(65, 114, 56, 5)
            + f'<rect x="8" y="40" width="114" height="72" rx="10" {st(SEA, 4)}/>'
            + f'<rect x="4" y="30" width="122" height="20" rx="8" {st(CREAM, 3)}/>'
            + f'<path d="M40 30 Q65 6 90 30" fill="none" stroke="{OUTLINE}" stroke-width="5"/>'
            + f'<rect x="30" y="62" width="70" height="26" rx="5" fill="{CREAM}" opacity="0.85"/>'
            + f'<path d="M40 75 h50" stroke="{CORAL}" stroke-width="4"/>')
    svg(f"{P}/cooler", 130, 120, body, (0.5, 0.05))


def dish_svg():
    body = (f'<ellipse cx="45" cy="28" rx="40" ry="12" {st("#ffffff", 3)}/>'
            f'<ellipse cx="45" cy="26" rx="28" ry="7" fill="#e0f4f1"/>'
            f'<ellipse cx="38" cy="24" rx="10" ry="4" fill="{CORAL}"/>'
            f'<ellipse cx="54" cy="25" rx="8" ry="3" fill="{GREEN}"/>')
    svg(f"{P}/dish", 90, 44, body)


def crate_svg():
    body = (shadow(60, 84, 54, 5)
            + f'<rect x="8" y="14" width="104" height="70" rx="6" {st(WOOD, 4)}/>'
            + f'<path d="M10 38 H110 M10 60 H110" stroke="{WOOD_DARK}" stroke-width="3"/>'
            + f'<path d="M40 30 q20 -10 40 0" stroke="{SEA}" stroke-width="4" fill="none"/>')
    svg(f"{P}/crate", 120, 90, body, (0.5, 0.05))


def surfboards_svg():
    body = (shadow(60, 196, 50, 6)
            + f'<path d="M20 196 Q4 100 34 8 Q60 100 46 196 Z" {st(GOLD, 3)}/>'
            + f'<path d="M33 20 V190" stroke="{CORAL}" stroke-width="4"/>'
            + f'<path d="M62 196 Q52 90 82 20 Q104 100 92 196 Z" {st(TEAL, 3)}/>'
            + f'<path d="M80 30 V190" stroke="{CREAM}" stroke-width="4"/>')
    svg(f"{P}/surfboards", 120, 202, body, (0.5, 0.03))


def make_pictures():
    room_svg()
    wall_above_svg()
    floor_apron_svg()
    parasol_svgs()
    blanket_svgs()
    surf_bar_svgs()
    cooler_svg()
    dish_svg()
    crate_svg()
    surfboards_svg()


# ---------------------------------------------------------------- places

def make_places():
    pair_place("setting2", "parasol_table", "A table for two under a striped parasol, a deck chair either side; the "
               "guests\nsit facing each other. The room sets the bubble's place and ClientCount.",
               "parasol_table", "deck_chair", (0, 1.22), collider=([0, 0.8], [2.4, 1.9]))
    place("setting2", "beach_blanket", "The beach blanket: a checked blanket on the sand round a low crate, with\n"
          "cushions for groups of up to four (the level sets ClientCount).",
          ([0, 0.6], [3.6, 1.6]),
          [obj("Blanket", [0, 0, 0], [characters(f"{P}/beach_blanket")]),
           obj("Cushion0", [-1.5, 0.05, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion1", [1.5, 0.05, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion2", [-0.6, 0.4, 0.03], [characters(f"{P}/cushion")]),
           obj("Cushion3", [0.6, 0.4, 0.03], [characters(f"{P}/cushion")])],
          GROUP_SEATS, (0, 0.95))
    place("setting2", "surf_bar", "The surfboard bar: a board laid across two barrels, with one tall stool; a\n"
          "single swimmer stops for a quick drink, facing the board.",
          ([0, 0.7], [1.6, 1.7]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/surf_bar")]),
           obj("Chair0", [-0.55, 0.3, 0.03], [characters(f"{P}/stool")])],
          [(-0.45, 0.75, False)], (0.1, 1.18))
    place("setting2", "cooler", "The cooler on the boardwalk: sunbathers order drinks and food to take back to\n"
          "their towels without sitting down, and patience does not run down; the waiter fills it.",
          ([0, 0.5], [1.3, 1.2]),
          [obj("Box", [0, 0, 0], [characters(f"{P}/cooler")])], [], None)


# ---------------------------------------------------------------- the graph

def graph():
    g = Graph(AISLE)
    g.entrance(OUTSIDE, DOOR, -5.2)
    g.counter(SLOTS, COUNTER_Y)
    g.stand(HOME_BROTHER, SURF_WAX)
    g.chain(COOLER[0], [-0.95, COOLER[1] - 0.2])
    for cx in PARASOLS:
        g.pair_table(cx, [-0.95, -1.6])
    g.group_table(BLANKET)
    g.single_table(BARREL)
    g.homes(HOME_HERO, HOME_WAITER)
    return g.done()


PARASOLS = [-3.6, -0.6]
TIP_JAR = [4.15, -2.98]  # on the crate by the blanket
BLANKET = (2.2, -2.45)
BARREL = (-5.55, -2.7)  # the surfboard bar, below the level interface
HOME_WAITER = (-4.4, -0.3)
HOME_HERO = (-2.9, 0.75)
HOME_BROTHER = (6.1, -0.55)


# ---------------------------------------------------------------- the room prefab

def make_room():
    # The order bubbles stay right of the level interface, which covers the top left of
    # wide screens: the barrel table's shows by the counter's end, as the café's window
    # counter's does, and the booths' move along to make room.
    b1, b2 = PARASOLS
    places = [
        placed("setting2", "parasol_table", "Parasol1", b1, -2.15, [-90, 10], OUTSIDE),
        placed("setting2", "parasol_table", "Parasol2", b2, -2.15, [90, 10], OUTSIDE),
        placed("setting2", "beach_blanket", "Blanket", BLANKET[0], BLANKET[1], [260, 30], OUTSIDE),
        placed("setting2", "surf_bar", "SurfBar", BARREL[0], BARREL[1], [-305, -5], OUTSIDE),
        placed("setting2", "cooler", "Cooler", COOLER[0], COOLER[1], [round(COOLER[0] * 100 - 60), -90],
               scale=[0.85, 0.85, 1]),
    ]
    decor = [
        obj("Surfboards", [-4.75, 0.75, round(0.75 * DEPTH, 4)], [characters(f"{P}/surfboards")],
            scale=[0.8, 0.8, 1]),
        obj("Crate", [TIP_JAR[0], -3.5, 0], [renderer(f"{P}/crate", "Objects", 1)], scale=[0.8, 0.8, 1]),
        tip_jar(TIP_JAR)]
    slots = ", ".join(f"({x}, {COUNTER_Y})" for x in SLOTS)
    room("setting2", "Shack", "shack",
         "The Sandy Hat beach shack, the room of the third setting's levels: the camera, the room, the\n"
         "waypoint graph, the client places, the guest template, the staff, the shop's pictures and the\n"
         "level interface. Guests come along the boardwalk from the left (and wait there, out of sight,\n"
         "between visits). A level adds its machines, its queues and its times; it switches off the\n"
         "places it does not use.\n"
         "\n"
         "Places (Shack/Places/...): Parasol1 and Parasol2 (two seats each), Blanket (up to four, for\n"
         "groups), SurfBar (one seat at the surfboard bar), Cooler (take-away orders on the boardwalk).\n"
         f"Machine slots on the shack's counter, each with a waypoint 0.4 below it: {slots}.\n"
         f"The surf wax stand goes at {SURF_WAX} (its customer's crate 0.9 to the left, 0.45 below;\n"
         f"customers come along the boardwalk from {OUTSIDE}). Shop items (Shack/Shop/TipJar, Cushions,\n"
         "QuickOven) are switched off; a level switches on the ones it offers. The tips and cushions\n"
         "effects sit on Shack/Places; the quick oven's effect goes on the level's grill.",
         "#f7e3b5", "setting2_shack", graph(), places, decor, OUTSIDE, (HOME_HERO, HOME_WAITER, HOME_BROTHER),
         (TIP_JAR, (PARASOLS[1], -1.6), (SLOTS[0], COUNTER_Y)))


def main():
    make_pictures()
    make_places()
    make_room()


if __name__ == "__main__":
    main()
