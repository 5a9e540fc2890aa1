#!/usr/bin/env python3
"""The mountain lodge's room: a log cabin whose counter runs in two halves either side of the
front door in the back wall, a panorama of snowy peaks above it, the tiled stove at the bottom
left, the fireplace at the bottom right, the client places (chalet tables, the fondue table,
the stove bench, the sled by the door), the waypoint graph and the room prefab that every level
of the setting uses."""
from art import (CREAM, FIR, GOLD, LOG, OUTLINE, RED, SKY, SNOW, STONE, STONE_DARK, TILE, WOOD, WOOD_DARK,
                 WOOD_LIGHT, characters, obj, renderer, shadow, st, svg)
from settings.room import DEPTH, GROUP_SEATS, Graph, pair_place, place, placed, planks, px, py, room, tip_jar

P = "sprites/setting3/place"
AISLE = 0.3
# Guests come down the path from the slopes, through the front door in the middle of the back
# wall, and wait outside (above the screen) between visits.
DOOR = (0.0, 1.45)
OUTSIDE = (0.0, 4.4)
# The counter's machine slots: three left of the door, four right of it (the counter top at
# y 1.15); each has a waypoint 0.4 below. The level interface covers the top left of a wide
# screen (x below -3.9), so the left half starts right of it; the right half's first machine
# stands clear of the door piece.
SLOTS = [-3.3, -2.25, -1.2, 1.35, 2.4, 3.45, 4.5]
LEFT_COUNTER = (-3.95, -0.7)
RIGHT_COUNTER = (0.7, 5.1)
COUNTER_Y = 1.15
DOOR_HEIGHT = 236
DOOR_MIDDLE = 1.24 + DOOR_HEIGHT / 200
SKI_BENCH = (5.6, -0.75)  # on the floor right of the counter
SLED = (5.9, 0.9)


# ---------------------------------------------------------------- pictures

def logs(x0, y0, w, h, step=34):
    """A wall of round logs lying one on the other."""
    out = planks(x0, y0, w, h, ["#a86a3d", "#9c6136"], step, vertical=False)
    out += "".join(f'<path d="M{x0} {y} H{x0 + w}" stroke="#7b4a2c" stroke-width="3"/>'
                   f'<path d="M{x0} {y + 8} H{x0 + w}" stroke="#c28150" stroke-width="3" opacity="0.6"/>'
                   for y in range(y0 + step, y0 + h, step))
    return out


def peaks(x0, y0, w, h):
    """Snowy mountains under a clear sky, seen through a window from x0, y0."""
    s = w / 300
    return (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{SKY}"/>'
            f'<path d="M{x0} {y0 + h} L{x0 + 70 * s} {y0 + h * 0.35} L{x0 + 120 * s} {y0 + h * 0.6} '
            f'L{x0 + 190 * s} {y0 + h * 0.15} L{x0 + 260 * s} {y0 + h * 0.55} L{x0 + w} {y0 + h * 0.4} '
            f'V{y0 + h} Z" fill="#8e9fb3"/>'
            f'<path d="M{x0 + 50 * s} {y0 + h * 0.5} L{x0 + 70 * s} {y0 + h * 0.35} L{x0 + 88 * s} {y0 + h * 0.48} '
            f'L{x0 + 78 * s} {y0 + h * 0.46} L{x0 + 70 * s} {y0 + h * 0.52} Z" fill="{SNOW}"/>'
            f'<path d="M{x0 + 165 * s} {y0 + h * 0.32} L{x0 + 190 * s} {y0 + h * 0.15} L{x0 + 214 * s} '
            f'{y0 + h * 0.32} L{x0 + 200 * s} {y0 + h * 0.3} L{x0 + 190 * s} {y0 + h * 0.38} L{x0 + 178 * s} '
            f'{y0 + h * 0.3} Z" fill="{SNOW}"/>'
            f'<rect x="{x0}" y="{y0 + h * 0.82}" width="{w}" height="{h * 0.18}" fill="{SNOW}"/>'
            + "".join(f'<path d="M{x0 + x * s} {y0 + h * 0.86} l8 -22 l8 22 Z" fill="{FIR}"/>'
                      for x in (20, 44, 230, 256, 278)))


def room_svg():
    wall = logs(0, 0, 1280, 250)
    # The panorama windows above each half of the counter, with red shutters.
    windows = ""
    for x0, w in ((px(-3.7), 260), (px(1.4), 300)):
        windows += (f'<rect x="{x0 - 8}" y="26" width="{w + 16}" height="150" rx="6" {st(WOOD_DARK, 5)}/>'
                    + peaks(x0, 34, w, 134)
                    + f'<path d="M{x0 + w / 2} 34 V168 M{x0} 100 H{x0 + w}" stroke="{WOOD_DARK}" stroke-width="7"/>'
                    + f'<rect x="{x0 - 40}" y="24" width="30" height="154" rx="4" {st(RED, 3)}/>'
                    + f'<rect x="{x0 + w + 10}" y="24" width="30" height="154" rx="4" {st(RED, 3)}/>'
                    + "".join(f'<path d="M{sx + 6} {y} h18" stroke="#8f1d2c" stroke-width="4"/>'
                              for sx in (x0 - 40, x0 + w + 10) for y in range(40, 170, 18))
                    + f'<path d="M{x0 - 4} 176 Q{x0 + w / 2} 190 {x0 + w + 4} 176" fill="none" stroke="{SNOW}" '
                    f'stroke-width="8" stroke-linecap="round"/>')
    # A cuckoo clock on the right-hand wall.
    cx = px(5.75)
    clock = (f'<path d="M{cx - 34} 70 L{cx} 40 L{cx + 34} 70 Z" {st(WOOD_DARK, 3)}/>'
             f'<rect x="{cx - 28}" y="68" width="56" height="60" rx="4" {st(WOOD, 3)}/>'
             f'<circle cx="{cx}" cy="98" r="18" {st(CREAM, 3)}/>'
             f'<path d="M{cx} 98 V86 M{cx} 98 H{cx + 10}" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>'
             f'<rect x="{cx - 8}" y="50" width="16" height="14" rx="2" fill="#2b1d18"/>'
             f'<path d="M{cx - 10} 128 V176 M{cx + 10} 128 V164" stroke="{OUTLINE}" stroke-width="2"/>'
             f'<path d="M{cx - 16} 176 l6 -14 h8 l6 14 Z M{cx + 4} 164 l6 -14 h8 l6 14 Z" {st(GOLD, 2)}/>')
    floor = planks(0, 250, 1280, 470, ["#c08552", "#b57b4a"], 47, vertical=False)
    floor_seams = "".join(f'<rect x="{(i * 191) % 1280}" y="{250 + j * 47}" width="4" height="47" '
                          f'fill="#8f5d36" opacity="0.6"/>' for j in range(10) for i in range(j % 2, 12, 2))
    # A long woven runner from the door down the room.
    runner = (f'<rect x="{px(0) - 70}" y="{py(1.2)}" width="140" height="{py(-1.0) - py(1.2)}" {st(RED, 3)}/>'
              + "".join(f'<path d="M{px(0) - 70} {y} h140" stroke="{CREAM}" stroke-width="6"/>'
                        for y in range(py(1.2) + 24, py(-1.0), 36))
              + f'<rect x="{px(0) - 54}" y="{py(1.2)}" width="108" height="{py(-1.0) - py(1.2)}" fill="none" '
              f'stroke="{GOLD}" stroke-width="4"/>')
    top = py(COUNTER_Y)
    counter = ""
    for a, b in (LEFT_COUNTER, RIGHT_COUNTER):
        c0, c1 = px(a), px(b)
        counter += (f'<rect x="{c0 - 6}" y="{top - 8}" width="{c1 - c0 + 12}" height="18" rx="4" {st(WOOD_DARK, 4)}/>'
                    f'<rect x="{c0}" y="{top + 10}" width="{c1 - c0}" height="34" {st(LOG, 4)}/>'
                    + "".join(f'<path d="M{x} {top + 16} q8 10 0 22 M{x + 14} {top + 16} q-8 10 0 22" '
                              f'stroke="{WOOD_LIGHT}" stroke-width="3" fill="none"/>'
                              for x in range(c0 + 24, c1 - 20, 64))
                    + f'<rect x="{c0}" y="{top + 40}" width="{c1 - c0}" height="6" fill="{RED}" opacity="0.8"/>')
    body = (f'<rect width="1280" height="720" fill="#c08552"/>{wall}'
            f'<rect x="0" y="236" width="1280" height="14" fill="{WOOD_DARK}"/>'
            f'{floor}{floor_seams}{runner}{windows}{clock}{counter}')
    return svg(f"{P}/room", 1280, 720, body)


def wall_above_svg():
    # The log wall and the roof beams over the lodge.
    body = (logs(0, 0, 1280, 300)
            + f'<rect x="0" y="270" width="1280" height="30" fill="{WOOD_DARK}"/>'
            + "".join(f'<rect x="{x}" y="0" width="40" height="300" {st(WOOD_DARK, 3)}/>' for x in (180, 600, 1040)))
    return svg(f"{P}/wall_above", 1280, 300, body)


def floor_apron_svg():
    body = (planks(0, 0, 1280, 300, ["#c08552", "#b57b4a"], 47, vertical=False)
            + "".join(f'<rect x="{(i * 191) % 1280}" y="{j * 47}" width="4" height="47" fill="#8f5d36" '
                      f'opacity="0.6"/>' for j in range(7) for i in range(j % 2, 12, 2)))
    return svg(f"{P}/floor_apron", 1280, 300, body)


def door_svg():
    # 160 x 236, from the floor line (y 1.24) up to the top of the screen: the front door stands
    # open on the snowy path, and guests come in from it out of sight.
    h = DOOR_HEIGHT
    wall = logs(0, 0, 160, h)
    outside = (f'<rect x="18" y="50" width="124" height="{h - 50}" fill="{SKY}"/>'
               f'<path d="M18 130 L60 84 L92 110 L118 92 L142 112 V{h} H18 Z" fill="#8e9fb3"/>'
               f'<path d="M50 96 L60 84 L70 95 Z M110 98 L118 92 L126 100 Z" fill="{SNOW}"/>'
               f'<path d="M18 160 Q80 140 142 160 V{h} H18 Z" fill="{SNOW}"/>'
               f'<path d="M64 {h} Q80 190 90 160 Q96 190 100 {h} Z" fill="#dde6ee"/>'
               + "".join(f'<path d="M{x} 168 l9 -26 l9 26 Z" {st(FIR, 2)}/>' for x in (26, 118)))
    frame = (f'<rect x="0" y="40" width="18" height="{h - 40}" {st(WOOD_DARK, 3)}/>'
             f'<rect x="142" y="40" width="18" height="{h - 40}" {st(WOOD_DARK, 3)}/>'
             f'<path d="M-4 44 L80 8 L164 44 Z" {st(WOOD_DARK, 3)}/>'
             f'<path d="M30 40 L80 18 L130 40 Z" fill="{RED}"/>')
    door = (f'<path d="M142 60 L156 54 V{h - 6} L142 {h} Z" {st(WOOD_LIGHT, 3)}/>'
            f'<circle cx="150" cy="150" r="3" fill="{GOLD}"/>')
    return svg(f"{P}/door_wall", 160, h, wall + outside + frame + door)


def chalet_table_svgs():
    table = (shadow(75, 122, 50, 7)
             + f'<path d="M40 54 L30 120 M110 54 L120 120" stroke="{WOOD_DARK}" stroke-width="10" stroke-linecap="round"/>'
             + f'<rect x="4" y="30" width="142" height="26" rx="4" {st(CREAM, 3)}/>'
             + "".join(f'<rect x="{8 + i * 18}" y="32" width="9" height="22" fill="{RED}" opacity="0.75"/>'
                       for i in range(8))
             + f'<rect x="0" y="22" width="150" height="14" rx="5" {st(WOOD, 3)}/>'
             + f'<path d="M70 20 q5 -16 10 0 Z" {st(GOLD, 2)}/><rect x="68" y="14" width="14" height="8" rx="2" '
             f'{st(CREAM, 2)}/>')
    svg(f"{P}/chalet_table", 150, 130, table, (0.5, 0.06))
    # The carved chair: a heart cut in its high back.
    chair = (shadow(36, 134, 30, 5)
             + f'<path d="M6 8 Q20 0 34 8 V92 H6 Z" {st(WOOD, 3)}/>'
             + f'<path d="M20 40 c-6 -8 -14 -1 0 11 c14 -12 6 -19 0 -11 Z" fill="{OUTLINE}"/>'
             + f'<rect x="2" y="86" width="64" height="16" rx="5" {st(WOOD_LIGHT, 3)}/>'
             + f'<rect x="54" y="100" width="10" height="34" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="6" y="100" width="10" height="34" rx="3" {st(WOOD_DARK, 2.5)}/>')
    svg(f"{P}/carved_chair", 70, 140, chair, (0.3, 0.05))


def fondue_svgs():
    table = (shadow(140, 122, 104, 8)
             + f'<rect x="66" y="56" width="18" height="64" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<rect x="196" y="56" width="18" height="64" rx="5" {st(WOOD_DARK, 3)}/>'
             + f'<rect x="6" y="30" width="268" height="30" rx="12" {st(WOOD_LIGHT, 4)}/>'
             + f'<path d="M20 44 H260" stroke="{WOOD}" stroke-width="3"/>'
             # The fondue pot over its burner in the middle.
             + f'<rect x="124" y="28" width="32" height="12" rx="3" {st(STONE_DARK, 2)}/>'
             + f'<path d="M112 12 H168 Q166 32 140 34 Q114 32 112 12 Z" {st(RED, 3)}/>'
             + f'<ellipse cx="140" cy="13" rx="26" ry="5" fill="#f7d774" stroke="{OUTLINE}" stroke-width="2"/>'
             + "".join(f'<path d="M{x1} 14 L{x2} 4" stroke="{STONE_DARK}" stroke-width="2.5"/>'
                       for x1, x2 in ((128, 104), (150, 176)))
             + "".join(f'<circle cx="{x}" cy="38" r="6" {st("#f3d79b", 2)}/>' for x in (60, 84, 196, 220)))
    svg(f"{P}/fondue_table", 280, 130, table, (0.5, 0.06))
    stool = (shadow(36, 104, 26, 4)
             + f'<path d="M14 30 L6 104 M58 30 L66 104 M36 30 V104" stroke="{WOOD_DARK}" stroke-width="8" '
             f'stroke-linecap="round"/>'
             + f'<ellipse cx="36" cy="26" rx="34" ry="11" {st(WOOD, 3)}/>'
             + f'<ellipse cx="36" cy="22" rx="22" ry="5" fill="{RED}" opacity="0.8"/>')
    svg(f"{P}/milking_stool", 72, 110, stool, (0.5, 0.05))


def stove_bench_svg():
    # The tiled stove in the corner, and the wooden bench a guest warms up on beside it.
    tiles = "".join(f'<rect x="{16 + i * 22}" y="{16 + j * 22}" width="20" height="20" rx="3" '
                    f'fill="{TILE if (i + j) % 2 else "#e8f1f6"}" stroke="{OUTLINE}" stroke-width="1.5"/>'
                    for i in range(4) for j in range(4))
    stove = (shadow(60, 120, 50, 6)
             + f'<rect x="10" y="8" width="100" height="106" rx="10" {st("#e8f1f6", 4)}/>' + tiles
             + f'<rect x="4" y="2" width="112" height="12" rx="5" {st(STONE_DARK, 3)}/>'
             + f'<rect x="34" y="100" width="52" height="20" rx="4" fill="#2b1d18" stroke="{OUTLINE}" stroke-width="3"/>'
             + f'<path d="M44 116 q8 -14 16 0 q8 -14 16 0" fill="#ff9f1c"/>')
    svg(f"{P}/tiled_stove", 120, 126, stove, (0.5, 0.05))
    bench = (shadow(35, 104, 28, 4)
             + f'<rect x="8" y="22" width="10" height="82" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="52" y="22" width="10" height="82" rx="3" {st(WOOD_DARK, 2.5)}/>'
             + f'<rect x="2" y="12" width="66" height="14" rx="4" {st(WOOD, 3)}/>'
             + f'<path d="M14 66 H56" stroke="{WOOD_DARK}" stroke-width="5"/>'
             + f'<rect x="10" y="6" width="50" height="8" rx="3" {st(RED, 2)}/>')
    svg(f"{P}/stove_seat", 70, 110, bench, (0.5, 0.05))


def sled_svg():
    body = (shadow(65, 114, 56, 5)
            + f'<path d="M6 98 Q2 112 16 112 H118 Q128 112 126 100" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="8" stroke-linecap="round"/>'
            + f'<path d="M6 98 Q2 112 16 112 H118 Q128 112 126 100" fill="none" stroke="{STONE}" '
            f'stroke-width="4" stroke-linecap="round"/>'
            + f'<path d="M24 84 V110 M104 84 V110" stroke="{WOOD_DARK}" stroke-width="7"/>'
            + f'<rect x="12" y="74" width="108" height="14" rx="5" {st(RED, 3)}/>'
            + f'<rect x="26" y="30" width="80" height="46" rx="8" {st("#c49a6c", 3)}/>'
            + f'<path d="M26 44 H106 M66 30 V76" stroke="#8c6239" stroke-width="3"/>'
            + f'<path d="M40 30 Q66 6 92 30" fill="none" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<rect x="58" y="48" width="16" height="10" rx="3" {st(GOLD, 2)}/>')
    svg(f"{P}/sled", 130, 120, body, (0.5, 0.05))


def dish_svg():
    body = (f'<ellipse cx="45" cy="28" rx="40" ry="12" {st("#e8e2d6", 3)}/>'
            f'<ellipse cx="45" cy="26" rx="28" ry="7" fill="#f8f4ec"/>'
            f'<ellipse cx="36" cy="24" rx="11" ry="4" fill="#f3c55b"/>'
            f'<ellipse cx="54" cy="25" rx="8" ry="3" fill="#b0603a"/>')
    svg(f"{P}/dish", 90, 44, body)


def fireplace_svg():
    stones = "".join(f'<rect x="{6 + i * 34 + (j % 2) * 17}" y="{10 + j * 24}" width="32" height="22" rx="6" '
                     f'fill="{STONE if (i + j) % 3 else "#b9bec3"}" stroke="{OUTLINE}" stroke-width="2"/>'
                     for j in range(6) for i in range(5) if 6 + i * 34 + (j % 2) * 17 < 170)
    body = (shadow(95, 156, 88, 6)
            + stones
            + f'<path d="M40 150 V90 Q95 50 150 90 V150 Z" fill="#2b1d18" stroke="{OUTLINE}" stroke-width="4"/>'
            + f'<path d="M60 146 L130 146" stroke="{WOOD_DARK}" stroke-width="10" stroke-linecap="round"/>'
            + f'<path d="M72 140 q10 -40 24 -12 q8 -30 20 4 q6 -14 10 8 Z" fill="#ff9f1c" stroke="#e85d04" '
            f'stroke-width="3"/>'
            + f'<path d="M86 140 q8 -18 14 -2 q6 -12 10 2 Z" fill="#ffe066"/>'
            + f'<rect x="0" y="0" width="190" height="14" rx="4" {st(WOOD, 3)}/>'
            + f'<rect x="4" y="150" width="182" height="10" rx="3" {st(STONE_DARK, 2)}/>')
    svg(f"{P}/fireplace", 190, 162, body, (0.5, 0.04))


def skis_svg():
    body = (shadow(40, 150, 30, 4)
            + "".join(f'<path d="M{x} 150 V20 Q{x} 4 {x + 8} 6" fill="none" stroke="{OUTLINE}" stroke-width="12" '
                      f'stroke-linecap="round"/><path d="M{x} 150 V20 Q{x} 4 {x + 8} 6" fill="none" stroke="{c}" '
                      f'stroke-width="7" stroke-linecap="round"/>' for x, c in ((22, RED), (40, GOLD)))
            + f'<path d="M60 150 L66 30 M70 150 L62 30" stroke="{STONE_DARK}" stroke-width="4"/>'
            + f'<circle cx="66" cy="140" r="7" fill="none" stroke="{OUTLINE}" stroke-width="3"/>')
    svg(f"{P}/skis", 80, 156, body, (0.5, 0.03))


def fir_svg():
    body = (shadow(45, 150, 30, 5)
            + f'<path d="M28 118 H62 L58 150 H32 Z" {st(RED, 3)}/>'
            + f'<rect x="40" y="104" width="10" height="16" fill="{WOOD_DARK}"/>'
            + "".join(f'<path d="M{45 - w} {y} L45 {y - 40} L{45 + w} {y} Z" {st(FIR, 3)}/>'
                      for w, y in ((38, 108), (30, 80), (22, 54)))
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{SNOW}"/>' for x, y in ((30, 100), (60, 72), (40, 48))))
    svg(f"{P}/potted_fir", 90, 154, body, (0.5, 0.03))


def make_pictures():
    room_svg()
    wall_above_svg()
    floor_apron_svg()
    door_svg()
    chalet_table_svgs()
    fondue_svgs()
    stove_bench_svg()
    sled_svg()
    dish_svg()
    fireplace_svg()
    skis_svg()
    fir_svg()


# ---------------------------------------------------------------- places

def make_places():
    pair_place("setting3", "chalet_table", "A chalet table for two under a red-checked runner, a carved chair either "
               "side;\nthe guests sit facing each other. The room sets the bubble's place and ClientCount.",
               "chalet_table", "carved_chair", (0, 0.95))
    place("setting3", "fondue_table", "The fondue table: a long table with the cheese pot bubbling in the middle and\n"
          "four milking stools, for groups of up to four (the level sets ClientCount).",
          ([0, 0.8], [3.6, 1.9]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/fondue_table")]),
           obj("Chair0", [-1.6, 0.0, 0.03], [characters(f"{P}/milking_stool")]),
           obj("Chair1", [1.6, 0.0, 0.03], [characters(f"{P}/milking_stool")]),
           obj("Chair2", [-0.6, 0.35, 0.03], [characters(f"{P}/milking_stool")]),
           obj("Chair3", [0.6, 0.35, 0.03], [characters(f"{P}/milking_stool")])],
          GROUP_SEATS, (0, 1.05))
    place("setting3", "stove_bench", "The tiled stove with its bench: one guest warms up here after the slopes, facing\n"
          "the stove's warm tiles; the dish goes on the stove's ledge.",
          ([0, 0.7], [1.6, 1.7]),
          [obj("Table", [0, 0, 0], [characters(f"{P}/tiled_stove")]),
           obj("Chair0", [0.55, 0.3, 0.03], [characters(f"{P}/stove_seat", flipX=True)])],
          [(0.45, 0.75, True)], (-0.1, 1.3))
    place("setting3", "sled", "The sled by the door: skiers on their way up the slope order food and drink to\n"
          "take with them without sitting down, and patience does not run down; the waiter packs the sled.",
          ([0, 0.5], [1.3, 1.2]),
          [obj("Sled", [0, 0, 0], [characters(f"{P}/sled")])], [], None)


# ---------------------------------------------------------------- the graph

def graph():
    g = Graph(AISLE)
    g.entrance(OUTSIDE, DOOR, DOOR[0])
    g.counter(SLOTS, COUNTER_Y)
    g.stand(HOME_BROTHER, SKI_BENCH)
    g.chain(SLED[0], [SLED[1] - 0.2])
    g.group_table(FONDUE)
    for cx in TABLES:
        g.pair_table(cx, [-0.95, -1.85])
    g.single_table(STOVE, seat_dx=0.45)  # the seat right of the stove, away from the screen's edge
    g.homes(HOME_HERO, HOME_WAITER)
    return g.done()


FONDUE = (-2.5, -2.35)  # the fondue table left of the middle, the chalet tables right of it
TABLES = [0.75, 3.45]
STOVE = (-5.55, -2.7)  # the stove bench, below the level interface
TIP_JAR = [5.55, -2.28]  # on the fireplace's mantel
HOME_WAITER = (-0.7, -0.3)
HOME_HERO = (1.87, 0.75)  # between the bread board's and the cheese's slots
HOME_BROTHER = (6.15, -0.4)


# ---------------------------------------------------------------- the room prefab

def make_room():
    # The order bubbles stay right of the level interface, which covers the top left of wide
    # screens: the stove bench's shows by the counter's left end.
    t1, t2 = TABLES
    places = [
        placed("setting3", "chalet_table", "Table1", t1, -2.15, [115, 10], OUTSIDE),
        placed("setting3", "chalet_table", "Table2", t2, -2.15, [385, 10], OUTSIDE),
        placed("setting3", "fondue_table", "Fondue", FONDUE[0], FONDUE[1], [-200, 30], OUTSIDE),
        placed("setting3", "stove_bench", "Stove", STOVE[0], STOVE[1], [-305, -5], OUTSIDE),
        placed("setting3", "sled", "Sled", SLED[0], SLED[1], [round(SLED[0] * 100 - 60), 190],
               scale=[0.85, 0.85, 1]),
    ]
    decor = [
        # The fireplace at the bottom edge stands with the objects, so its tip jar shows on it.
        obj("Fireplace", [5.55, -3.55, 0], [renderer(f"{P}/fireplace", "Objects", 1)], scale=[0.85, 0.85, 1]),
        obj("Skis", [-0.95, 0.75, round(0.75 * DEPTH, 4)], [characters(f"{P}/skis")], scale=[0.8, 0.8, 1]),
        obj("Fir", [-2.95, -3.3, round(-3.3 * DEPTH, 4)], [characters(f"{P}/potted_fir")], scale=[0.75, 0.75, 1]),
        tip_jar(TIP_JAR)]
    slots = ", ".join(f"({x}, {COUNTER_Y})" for x in SLOTS)
    room("setting3", "Lodge", "lodge",
         "The Edelweiss mountain lodge, the room of the fourth setting's levels: the camera, the room, the\n"
         "waypoint graph, the client places, the guest template, the staff, the shop's pictures and the\n"
         "level interface. Skiers come down the path and in through the front door in the middle of the\n"
         "back wall, between the two halves of the counter (and wait outside, out of sight, between\n"
         "visits). A level adds its machines, its queues and its times; it switches off the places it\n"
         "does not use.\n"
         "\n"
         "Places (Lodge/Places/...): Table1 and Table2 (chalet tables, two seats each), Fondue (up to four,\n"
         "for groups), Stove (one seat on the stove bench), Sled (skiers' take-away orders by the door).\n"
         f"Machine slots on the counter, three left of the door and four right, each with a waypoint 0.4\n"
         f"below it: {slots}.\n"
         f"The ski bench goes at {SKI_BENCH} (its customer's stool 0.9 to the left, 0.45 below; the skier\n"
         f"comes in through the door at {OUTSIDE}). Shop items (Lodge/Shop/TipJar, Cushions, QuickOven) are\n"
         "switched off; a level switches on the ones it offers. The tips and cushions effects sit on\n"
         "Lodge/Places; the quick oven's effect goes on the level's grill.",
         "#c08552", "setting3_lodge", graph(), places, decor, OUTSIDE, (HOME_HERO, HOME_WAITER, HOME_BROTHER),
         (TIP_JAR, (TABLES[0], -1.6), (SLOTS[0], COUNTER_Y)),
         fronts=[obj("DoorWall", [DOOR[0], DOOR_MIDDLE, 0], [renderer(f"{P}/door_wall", "Foreground", -10)])])


def main():
    make_pictures()
    make_places()
    make_room()


if __name__ == "__main__":
    main()
