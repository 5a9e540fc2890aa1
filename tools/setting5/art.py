"""The glasshouse tea room's palette (white-painted iron and glass, the green of the palms and
ferns, rose, lilac and marigold flowers, terracotta pots, the pale stone and the mosaic floor),
with the shared drawing and JSON helpers (tools/settings/art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.art import characters, click_fx, dump, obj, outlined, renderer, shadow, svg  # noqa: E402,F401

OUTLINE = "#36454f"
IRON = "#f4f1ea"
IRON_SHADE = "#cfd8d3"
GLASS = "#cdeee6"
GLASS_LIGHT = "#e9f8f3"
SKY = "#bfe3f0"
LEAF = "#5a9e4b"
LEAF_DARK = "#3b7a3a"
LEAF_LIGHT = "#9ccc65"
ROSE = "#e86a92"
ROSE_LIGHT = "#f7b8cb"
LILAC = "#b48ad8"
MARIGOLD = "#f6a623"
BUTTER = "#ffe28a"
POT = "#d9774b"
POT_DARK = "#a9532f"
STONE = "#efe6d6"
STONE_DARK = "#d2c3a8"
MOSAIC = "#7fb7a4"
WOOD = "#b9875a"
WOOD_DARK = "#805a3b"
WOOD_LIGHT = "#dcb68c"
CREAM = "#fffaf0"
TEA = "#c9823a"
ROSE_TEA = "#e78a8a"
ELDER = "#f3efc0"
WAFFLE = "#e3a857"
WAFFLE_DARK = "#b7772f"
JAM = "#c2185b"

st = outlined(OUTLINE)
