"""The Feska tea house's palette (terracotta walls, turquoise tiles, saffron and brass, plum
carpets, the cream of the arches), with the shared drawing and JSON helpers
(tools/settings/art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.art import characters, click_fx, dump, obj, outlined, renderer, shadow, svg  # noqa: E402,F401

OUTLINE = "#3d4a5c"
TERRACOTTA = "#c8553d"
TERRACOTTA_DARK = "#9e3f2d"
CLAY = "#e9a178"
TILE = "#2a9d8f"
TILE_LIGHT = "#8fd3c7"
TURQUOISE = "#48cae4"
INDIGO = "#264653"
SAFFRON = "#f4a259"
BRASS = "#d4a017"
BRASS_LIGHT = "#f1c75b"
PLUM = "#6d2e46"
PLUM_LIGHT = "#a26769"
ROSE = "#e56b6f"
CREAM = "#fdf0d5"
STONE = "#e8d8bd"
STONE_DARK = "#cbb592"
WOOD = "#b07d56"
WOOD_DARK = "#7f5539"
WOOD_LIGHT = "#d9b48f"
LEMON = "#ffd23f"
LEAF = "#6a994e"
TEA_RED = "#b5452b"
POMEGRANATE = "#b5173a"

st = outlined(OUTLINE)
