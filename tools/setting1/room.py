#!/usr/bin/env python3
"""The saloon's room: the back bar with its counter, the batwing doors on the right, the plank
floor, the client places (booths, the poker table, the barrel table, the saddlebag on the
hitching rail), the waypoint graph and the room prefab that every level of the setting uses."""
from art import CREAM, FELT, GOLD, GREEN, OUTLINE, RED, SAND, TEAL, WOOD, WOOD_DARK, WOOD_LIGHT, characters, \
    obj, renderer, shadow, st, svg
from settings.room import DEPTH, GROUP_SEATS, Graph, pair_place, place, placed, planks, px, py, room, tip_jar

P = "sprites/setting1/place"
AISLE = 0.3
DOOR = (4.8, 1.45)
OUTSIDE = (4.8, 4.4)
# The counter's machine slots (x, the counter top at y 1.15); each has a waypoint 0.4 below.
# The level interface covers the top left of a wide screen (x below -3.9), so the counter
# starts right of it.
SLOTS = [-3.2, -2.15, -1.1, -0.05, 1.0, 2.05, 3.1]
COUNTER = (-3.95, 3.65)
COUNTER_Y = 1.15
SHOESHINE = (5.5, -0.9)  # on the floor by the doors
# The door piece reaches from the floor line (y 1.24) to the top of the room and hides riders
# until they step in.
DOOR_HEIGHT = 236
DOOR_MIDDLE = 1.24 + DOOR_HEIGHT / 200
SADDLEBAG = (5.85, 0.95)


# ---------------------------------------------------------------- pictures

def bottle(x, y, colour, tall=46):
    return (f'<rect x="{x - 4}" y="{y - tall}" width="8" height="14" rx="3" {st(colour, 2)}/>'
            f'<rect x="{x - 10}" y="{y - tall + 12}" width="20" height="{tall - 12}" rx="6" {st(colour, 2.5)}/>'
            f'<rect x="{x - 7}" y="{y - tall + 22}" width="14" height="12" rx="2" fill="{CREAM}" opacity="0.85"/>')


def room_svg():
    wall = planks(0, 0, 1280, 250, ["#c98b52", "#bd7f48"], 42)
    seams = "".join(f'<rect x="{x}" y="0" width="3" height="250" fill="#a86a3a" opacity="0.6"/>'
                    for x in range(42, 1280, 42))
    floor = planks(0, 250, 1280, 470, ["#b47a4a", "#a86f41"], 47, vertical=False)
    floor_seams = "".join(f'<rect x="{(i * 173) % 1280}" y="{250 + j * 47}" width="4" height="47" '
                          f'fill="#8f5d36" opacity="0.7"/>' for j in range(10) for i in range(j % 3, 12, 3))
    nails = "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#6d4528"/>'
                    for x in range(30, 1280, 120) for y in (272, 366, 460, 554, 648))
    # The back bar: shelves of bottles, a mirror in the middle, lanterns.
    shelves = ""
    for sy in (92, 168):
        shelves += f'<rect x="40" y="{sy}" width="820" height="12" rx="3" {st(WOOD_DARK, 3)}/>'
    colours = ["#e9a23b", "#6a994e", "#c44536", "#7d5ba6", "#e9a23b", "#3d8eb9", "#c44536", "#6a994e"]
    for i, bx in enumerate(list(range(70, 330, 36)) + list(range(580, 850, 36))):
        shelves += bottle(bx, 92, colours[i % len(colours)], 40 + (i % 3) * 6)
        shelves += bottle(bx + 12, 168, colours[(i + 3) % len(colours)], 38 + (i % 2) * 8)
    mirror = (f'<rect x="350" y="30" width="210" height="140" rx="18" {st("#8a4f2a", 5)}/>'
              f'<rect x="362" y="42" width="186" height="116" rx="12" fill="#bfe3e8"/>'
              f'<path d="M380 140 L440 52 L462 52 L402 140 Z" fill="#ffffff" opacity="0.5"/>'
              f'<path d="M420 140 L470 66 L482 66 L432 140 Z" fill="#ffffff" opacity="0.35"/>'
              f'<path d="M420 30 Q455 4 490 30" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
              f'<circle cx="455" cy="14" r="8" {st(GOLD, 3)}/>')
    lantern = ""
    for lx in (300, 620, 1000):
        lantern += (f'<path d="M{lx} 0 V26" stroke="{OUTLINE}" stroke-width="3"/>'
                    f'<rect x="{lx - 13}" y="26" width="26" height="34" rx="6" {st("#ffe08a", 3)}/>'
                    f'<circle cx="{lx}" cy="44" r="7" fill="#ffb347"/>'
                    f'<rect x="{lx - 16}" y="58" width="32" height="7" rx="3" {st("#6d4528", 2)}/>')
    # Horns over the doorway's left and a wanted poster on the right-hand wall.
    horns = (f'<path d="M890 96 Q860 70 842 84 Q868 92 884 108 Z" {st("#fdf0d5", 3)}/>'
             f'<path d="M950 96 Q980 70 998 84 Q972 92 956 108 Z" {st("#fdf0d5", 3)}/>'
             f'<path d="M900 92 H940 L932 138 Q920 150 908 138 Z" {st("#e6c79c", 3)}/>'
             f'<circle cx="912" cy="110" r="4" fill="{OUTLINE}"/><circle cx="928" cy="110" r="4" fill="{OUTLINE}"/>')
    poster = (f'<rect x="1198" y="60" width="70" height="92" rx="4" {st("#f3e1b6", 3)} '
              f'transform="rotate(4 1233 106)"/>'
              f'<rect x="1210" y="84" width="46" height="40" rx="4" fill="#c9a46c" transform="rotate(4 1233 106)"/>'
              f'<circle cx="1233" cy="100" r="11" fill="#8a4f2a" transform="rotate(4 1233 106)"/>'
              f'<rect x="1210" y="68" width="46" height="8" rx="3" fill="{RED}" transform="rotate(4 1233 106)"/>'
              f'<rect x="1212" y="132" width="42" height="6" rx="3" fill="{OUTLINE}" opacity="0.6" '
              f'transform="rotate(4 1233 106)"/>')
    # The counter the machines stand on (its top at y 1.15) and its front with panels.
    top = py(COUNTER_Y)
    c0, c1 = px(COUNTER[0]), px(COUNTER[1])
    counter = (f'<rect x="{c0 - 6}" y="{top - 8}" width="{c1 - c0 + 12}" height="18" rx="4" {st("#7a4424", 4)}/>'
               f'<rect x="{c0}" y="{top + 10}" width="{c1 - c0}" height="32" {st(WOOD_DARK, 4)}/>'
               + "".join(f'<rect x="{x}" y="{top + 16}" width="86" height="20" rx="4" fill="#9b5c33" '
                         f'stroke="#6d4528" stroke-width="2"/>' for x in range(c0 + 14, c1 - 90, 104))
               + f'<rect x="{c0}" y="{top + 40}" width="{c1 - c0}" height="6" fill="{GOLD}" opacity="0.8"/>')
    doorway = ""  # the door piece in front shows the doorway
    rug = (f'<ellipse cx="{px(2.2)}" cy="{py(-1.95)}" rx="230" ry="70" {st("#fdf0d5", 4)}/>'
           f'<path d="M{px(2.2) - 120} {py(-1.95) - 30} q30 -20 60 0 q-10 30 -50 20 z" fill="#5b3a30"/>'
           f'<path d="M{px(2.2) + 60} {py(-1.95) + 10} q40 -30 80 -4 q-20 36 -70 24 z" fill="#5b3a30"/>'
           f'<path d="M{px(2.2) - 20} {py(-1.95) + 30} q20 -14 44 0 q-8 18 -36 14 z" fill="#5b3a30"/>')
    body = (f'<rect width="1280" height="720" fill="#b47a4a"/>{wall}{seams}'
            f'<rect x="0" y="0" width="1280" height="14" fill="#7a4424"/>'
            f'<rect x="0" y="236" width="1280" height="14" fill="#7a4424"/>'
            f'{floor}{floor_seams}{nails}{rug}{shelves}{mirror}{lantern}{horns}{poster}{doorway}{counter}')
    return svg(f"{P}/room", 1280, 720, body)


def wall_above_svg():
    body = (planks(0, 0, 1280, 300, ["#c98b52", "#bd7f48"], 42)
            + f'<rect x="0" y="286" width="1280" height="14" fill="#7a4424"/>'
            + f'<rect x="0" y="200" width="1280" height="12" fill="#7a4424"/>'
            + f'<rect x="460" y="60" width="360" height="110" rx="16" {st(WOOD_DARK, 5)}/>'
            + f'<rect x="474" y="74" width="332" height="82" rx="10" fill="{SAND}"/>'
            + "".join(f'<circle cx="{x}" cy="115" r="14" {st(RED if i % 2 else GOLD, 3)}/>'
                      for i, x in enumerate(range(520, 780, 52))))
    return svg(f"{P}/wall_above", 1280, 300, body)


def floor_apron_svg():
    body = (planks(0, 0, 1280, 300, ["#b47a4a", "#a86f41"], 47, vertical=False)
            + "".join(f'<rect x="{(i * 173) % 1280}" y="{j * 47}" width="4" height="47" fill="#8f5d36" '
                      f'opacity="0.7"/>' for j in range(7) for i in range(j % 3, 12, 3)))
    return svg(f"{P}/floor_apron", 1280, 300, body)


def door_svg():
    # 140 x 236, from the floor line (y 1.24) up to the top of the screen, where the wall
    # above the room takes over: riders come in from the street out of sight and step
    # through the batwing doors.
    h = DOOR_HEIGHT
    wall = planks(0, 0, 140, h, ["#c98b52", "#bd7f48"], 42)
    outside = (f'<rect x="14" y="60" width="112" height="{h - 60}" fill="#ffd29a"/>'
               f'<rect x="14" y="60" width="112" height="60" fill="#ffb877"/>'
               f'<circle cx="96" cy="106" r="16" fill="#fff1c1"/>'
               f'<path d="M14 154 L40 132 L58 140 L80 124 L126 146 V{h} H14 Z" fill="#e0925a"/>'
               f'<rect x="14" y="166" width="112" height="{h - 166}" fill="{SAND}"/>'
               f'<path d="M34 186 v-26 a6 6 0 0 1 12 0 v26 M46 172 h6 v-8 a4 4 0 0 1 8 0 v12 h-14" '
               f'{st(GREEN, 2.5)}/>')
    frame = (f'<rect x="0" y="50" width="14" height="{h - 50}" {st(WOOD_DARK, 3)}/>'
             f'<rect x="126" y="50" width="14" height="{h - 50}" {st(WOOD_DARK, 3)}/>'
             f'<rect x="0" y="44" width="140" height="18" rx="3" {st("#7a4424", 3)}/>')
    wing = ""
    for x0, flip in ((16, False), (72, True)):
        top = "Q 34 148 52 156" if not flip else "Q 34 156 52 148"
        wing += (f'<g transform="translate({x0} 0)"><path d="M0 154 {top} L52 222 H0 Z" {st(WOOD_LIGHT, 3)}/>'
                 + "".join(f'<rect x="{6 + i * 12}" y="164" width="6" height="48" rx="2" fill="{WOOD_DARK}"/>'
                           for i in range(4)) + '</g>')
    body = f'{wall}{outside}{frame}{wing}'
    return svg(f"{P}/door_wall", 140, h, body)


def booth_svgs():
    table = (shadow(75, 122, 48, 7)
             + f'<rect x="66" y="52" width="18" height="68" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<path d="M6 30 H144 L136 58 H14 Z" {st(CREAM, 3)}/>'
             + "".join(f'<rect x="{14 + i * 16}" y="32" width="8" height="24" fill="{RED}" opacity="0.8"/>'
                       for i in range(8))
             + f'<rect x="2" y="22" width="146" height="14" rx="6" {st(WOOD, 3)}/>'
             + f'<circle cx="75" cy="18" r="7" {st(GOLD, 2)}/>')
    svg(f"{P}/booth_table", 150, 130, table, (0.5, 0.06))
    bench = (shadow(36, 134, 32, 5)
             + f'<rect x="4" y="6" width="30" height="128" rx="8" {st(WOOD_DARK, 3)}/>'
             + f'<rect x="10" y="14" width="20" height="70" rx="8" {st("#c0392b", 2.5)}/>'
             + f'<rect x="2" y="84" width="68" height="22" rx="8" {st("#c0392b", 3)}/>'
             + f'<rect x="56" y="104" width="12" height="30" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="6" y="104" width="12" height="30" rx="3" {st(WOOD_DARK, 2.5)}/>')
    svg(f"{P}/booth_bench", 72, 140, bench, (0.3, 0.05))


def poker_svgs():
    table = (shadow(140, 122, 100, 8)
             + f'<rect x="70" y="56" width="16" height="64" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<rect x="194" y="56" width="16" height="64" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<ellipse cx="140" cy="44" rx="136" ry="34" {st(WOOD, 4)}/>'
             + f'<ellipse cx="140" cy="40" rx="118" ry="25" fill="{FELT}"/>'
             + f'<rect x="112" y="30" width="18" height="24" rx="3" {st(CREAM, 2)} transform="rotate(-12 121 42)"/>'
             + f'<rect x="134" y="30" width="18" height="24" rx="3" {st(CREAM, 2)} transform="rotate(10 143 42)"/>'
             + f'<circle cx="142" cy="40" r="3" fill="{RED}"/>'
             + "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="8" ry="4" {st(c, 2)}/>'
                       for cx, cy, c in ((60, 44, RED), (66, 38, TEAL), (218, 46, GOLD), (212, 40, RED))))
    svg(f"{P}/poker_table", 280, 130, table, (0.5, 0.06))
    chair = (shadow(40, 104, 30, 5)
             + f'<rect x="6" y="8" width="14" height="92" rx="4" {st(WOOD_DARK, 3)}/>'
             + f'<rect x="8" y="14" width="28" height="8" rx="3" {st(WOOD, 2)}/>'
             + f'<rect x="8" y="34" width="28" height="8" rx="3" {st(WOOD, 2)}/>'
             + f'<rect x="4" y="58" width="70" height="14" rx="5" {st(WOOD, 3)}/>'
             + f'<rect x="62" y="70" width="9" height="32" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="12" y="70" width="9" height="32" rx="3" {st(WOOD_DARK, 2.5)}/>')
    svg(f"{P}/chair", 80, 110, chair, (0.5, 0.05))


def barrel_svgs():
    barrel = (shadow(60, 120, 50, 6)
              + f'<path d="M14 10 Q4 64 14 118 H106 Q116 64 106 10 Z" {st(WOOD, 4)}/>'
              + "".join(f'<path d="M{x} 12 Q{x - 6 if x < 60 else x + 6} 64 {x} 116" stroke="{WOOD_DARK}" '
                        f'stroke-width="3" fill="none"/>' for x in (38, 60, 82))
              + f'<rect x="8" y="30" width="104" height="9" rx="3" {st("#7d8597", 2.5)}/>'
              + f'<rect x="8" y="88" width="104" height="9" rx="3" {st("#7d8597", 2.5)}/>'
              + f'<ellipse cx="60" cy="10" rx="48" ry="8" {st(WOOD_LIGHT, 3)}/>')
    svg(f"{P}/barrel_table", 120, 126, barrel, (0.5, 0.05))
    stool = (shadow(35, 104, 24, 4)
             + f'<rect x="12" y="22" width="9" height="82" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="49" y="22" width="9" height="82" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="14" y="66" width="42" height="6" rx="3" fill="{WOOD_DARK}"/>'
             + f'<ellipse cx="35" cy="18" rx="32" ry="10" {st(WOOD, 3)}/>')
    svg(f"{P}/stool", 70, 110, stool, (0.5, 0.05))


def saddlebag_svg():
    body = (shadow(65, 114, 56, 5)
            + f'<rect x="10" y="20" width="12" height="94" rx="3" {st(WOOD_DARK, 3)}/>'
            + f'<rect x="108" y="20" width="12" height="94" rx="3" {st(WOOD_DARK, 3)}/>'
            + f'<rect x="2" y="16" width="126" height="14" rx="5" {st(WOOD, 3)}/>'
            + f'<path d="M26 30 H58 V86 Q42 100 26 86 Z" {st("#a0522d", 3)}/>'
            + f'<path d="M72 30 H104 V86 Q88 100 72 86 Z" {st("#a0522d", 3)}/>'
            + f'<path d="M26 30 H58 V52 Q42 60 26 52 Z" {st("#8a4f2a", 2.5)}/>'
            + f'<path d="M72 30 H104 V52 Q88 60 72 52 Z" {st("#8a4f2a", 2.5)}/>'
            + f'<circle cx="42" cy="56" r="4" {st(GOLD, 2)}/><circle cx="88" cy="56" r="4" {st(GOLD, 2)}/>')
    svg(f"{P}/saddlebag", 130, 120, body, (0.5, 0.05))


def dish_svg():
    body = (f'<ellipse cx="45" cy="28" rx="40" ry="12" {st("#c0c7cf", 3)}/>'
            f'<ellipse cx="45" cy="26" rx="28" ry="7" fill="#e8ecf0"/>'
            f'<ellipse cx="38" cy="24" rx="10" ry="4" fill="#a0522d"/>'
            f'<ellipse cx="54" cy="25" rx="8" ry="3" fill="#e07a3f"/>')
    svg(f"{P}/dish", 90, 44, body)


def piano_svg():
    body = (shadow(90, 156, 84, 6)
            + f'<rect x="8" y="10" width="164" height="128" rx="10" {st("#6d3b22", 4)}/>'
            + f'<rect x="20" y="22" width="140" height="40" rx="6" fill="#8a4f2a"/>'
            + f'<rect x="4" y="78" width="172" height="24" rx="4" {st("#7a4424", 3)}/>'
            + f'<rect x="14" y="80" width="152" height="14" fill="#fffaf0"/>'
            + "".join(f'<rect x="{18 + i * 12}" y="80" width="6" height="8" fill="#2b2d42"/>'
                      for i in range(12) if i % 7 not in (2, 6))
            + f'<rect x="14" y="102" width="12" height="52" rx="3" {st("#6d3b22", 3)}/>'
            + f'<rect x="154" y="102" width="12" height="52" rx="3" {st("#6d3b22", 3)}/>'
            + f'<rect x="60" y="28" width="26" height="30" rx="2" {st(CREAM, 2)}/>'
            + f'<rect x="90" y="26" width="26" height="32" rx="2" {st(CREAM, 2)}/>'
            + f'<rect x="30" y="0" width="12" height="14" rx="3" {st("#ffe08a", 2)}/>')
    svg(f"{P}/piano", 180, 162, body, (0.5, 0.04))


def cactus_svg():
    body = (shadow(45, 146, 34, 5)
            + f'<path d="M38 142 V30 a12 12 0 0 1 24 0 V142 Z" {st(GREEN, 3)}/>'
            + f'<path d="M38 96 H22 a8 8 0 0 1 -8 -8 V56 a7 7 0 0 1 14 0 V82 H38" {st(GREEN, 3)}/>'
            + f'<path d="M62 80 H72 a8 8 0 0 0 8 -8 V46 a7 7 0 0 0 -14 0 V66 H62" {st(GREEN, 3)}/>'
            + f'<path d="M24 116 H76 L70 150 H30 Z" {st("#d9734e", 3)}/>'
            + f'<rect x="20" y="110" width="60" height="12" rx="4" {st("#e58e68", 3)}/>'
            + f'<circle cx="50" cy="20" r="6" {st("#ff7aa2", 2)}/>')
    svg(f"{P}/cactus", 100, 154, body, (0.5, 0.03))


def make_pictures():
    room_svg()
    wall_above_svg()
    floor_apron_svg()
    door_svg()
    booth_svgs()
    poker_svgs()
    barrel_svgs()
    saddlebag_svg()
    dish_svg()
    piano_svg()
    cactus_svg()


# ---------------------------------------------------------------- places

def make_places():
    pair_place("setting1", "booth", "A booth for two: a table with a checked cloth between two high-backed "
               "benches;\nthe guests sit facing each other. The room sets the bubble's place and ClientCount.",
               "booth_table", "booth_bench", (0, 0.95), chair_name="Bench")
    place("setting1", "poker_table", "The poker table: a round green-felt table with four chairs, for groups of up\n"
          "to four (the level sets ClientCount).",
          ([0, 0.8], [3.6, 1.9]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/poker_table")]),
           obj("Chair0", [-1.6, 0.0, 0.03], [characters(f"{P}/chair")]),
           obj("Chair1", [1.6, 0.0, 0.03], [characters(f"{P}/chair", flipX=True)]),
           obj("Chair2", [-0.6, 0.35, 0.03], [characters(f"{P}/chair")]),
           obj("Chair3", [0.6, 0.35, 0.03], [characters(f"{P}/chair", flipX=True)])],
          GROUP_SEATS, (0, 0.95))
    place("setting1", "barrel_table", "A whiskey barrel stood on end as a table, with one tall stool: a single rider\n"
          "takes a quick bite here, facing the barrel.",
          ([0, 0.7], [1.6, 1.7]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/barrel_table")]),
           obj("Chair0", [-0.55, 0.3, 0.03], [characters(f"{P}/stool")])],
          [(-0.45, 0.75, False)], (0.1, 1.18))
    place("setting1", "saddlebag", "The saddlebag on the hitching rail: riders passing by order food for the\n"
          "trail without coming in, and patience does not run down; the waiter packs the bag.",
          ([0, 0.5], [1.3, 1.2]),
          [obj("Bag", [0, 0, 0], [characters(f"{P}/saddlebag")])], [], None)


# ---------------------------------------------------------------- the graph

def graph():
    g = Graph(AISLE)
    g.entrance(OUTSIDE, DOOR, DOOR[0])
    g.counter(SLOTS, COUNTER_Y)
    g.stand(HOME_BROTHER, SHOESHINE)
    g.chain(SADDLEBAG[0], [SADDLEBAG[1] - 0.2])
    for cx in BOOTHS:
        g.pair_table(cx, [-0.95, -1.85])
    g.group_table(POKER)
    g.single_table(BARREL)
    g.homes(HOME_HERO, HOME_WAITER)
    return g.done()


BOOTHS = [-3.9, -0.9]
TIP_JAR = [5.75, -2.12]  # on the piano
POKER = (2.2, -2.3)
BARREL = (-5.55, -2.7)  # below the level interface
HOME_WAITER = (4.15, -0.3)
HOME_HERO = (-3.6, 0.75)
HOME_BROTHER = (6.1, -0.55)


# ---------------------------------------------------------------- the room prefab

def make_room():
    # The order bubbles stay right of the level interface, which covers the top left of
    # wide screens: the barrel table's shows by the counter's end, as the café's window
    # counter's does, and the booths' move along to make room.
    b1, b2 = BOOTHS
    places = [
        placed("setting1", "booth", "Booth1", b1, -2.15, [-120, 10], OUTSIDE),
        placed("setting1", "booth", "Booth2", b2, -2.15, [75, 10], OUTSIDE),
        placed("setting1", "poker_table", "Poker", POKER[0], POKER[1], [260, 30], OUTSIDE),
        placed("setting1", "barrel_table", "Barrel", BARREL[0], BARREL[1], [-305, -5], OUTSIDE),
        placed("setting1", "saddlebag", "Saddlebag", SADDLEBAG[0], SADDLEBAG[1],
               [round(SADDLEBAG[0] * 100 - 60), 190], scale=[0.85, 0.85, 1]),
    ]
    decor = [
        # The piano at the bottom edge stands with the objects, so its tip jar shows on it.
        obj("Piano", [5.75, -3.4, 0], [renderer(f"{P}/piano", "Objects", 1)],
            scale=[0.8, 0.8, 1]),
        obj("Cactus", [-2.4, -0.75, round(-0.75 * DEPTH, 4)], [characters(f"{P}/cactus")],
            scale=[0.75, 0.75, 1]),
        tip_jar(TIP_JAR)]
    slots = ", ".join(f"({x}, {COUNTER_Y})" for x in SLOTS)
    room("setting1", "Saloon", "saloon",
         "The Dusty Spur saloon, the room of the second setting's levels: the camera, the room, the waypoint\n"
         "graph, the client places, the guest template, the staff, the shop's pictures and the level\n"
         "interface. Riders come in from the street through the batwing doors on the right (and wait\n"
         "there, out of sight, between visits). A level adds its machines, its queues and its times; it\n"
         "switches off the places it does not use.\n"
         "\n"
         "Places (Saloon/Places/...): Booth1 and Booth2 (two seats each), Poker (up to four, for groups),\n"
         "Barrel (one seat at the barrel table), Saddlebag (riders' take-away orders on the hitching rail).\n"
         f"Machine slots on the back counter, each with a waypoint 0.4 below it: {slots}.\n"
         f"The shoeshine stand goes at {SHOESHINE} (its customer's chair 0.9 to the left, 0.45 below;\n"
         f"customers come in through the doors at {OUTSIDE}). Shop items (Saloon/Shop/TipJar, Cushions,\n"
         "QuickOven) are switched off; a level switches on the ones it offers. The tips and cushions\n"
         "effects sit on Saloon/Places; the quick oven's effect goes on the level's grill.",
         "#b47a4a", "setting1_saloon", graph(), places, decor, OUTSIDE, (HOME_HERO, HOME_WAITER, HOME_BROTHER),
         (TIP_JAR, (BOOTHS[1], -1.6), (SLOTS[0], COUNTER_Y)),
         fronts=[obj("DoorWall", [DOOR[0], DOOR_MIDDLE, 0], [renderer(f"{P}/door_wall", "Foreground", -10)])])


def main():
    make_pictures()
    make_places()
    make_room()


if __name__ == "__main__":
    main()
