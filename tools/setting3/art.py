"""The mountain lodge's palette, with the shared drawing and JSON helpers (tools/settings/art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.art import characters, click_fx, dump, obj, outlined, renderer, shadow, svg  # noqa: E402,F401

OUTLINE = "#45302a"
WOOD = "#a86a3d"
WOOD_DARK = "#7b4a2c"
WOOD_LIGHT = "#d39a62"
LOG = "#8f5a35"
CREAM = "#fff8ec"
RED = "#c8283c"
GREEN = "#3f7d4a"
FIR = "#2f6b4f"
GOLD = "#f2b134"
STONE = "#a3a8ad"
STONE_DARK = "#767d84"
SNOW = "#f3f7fb"
SKY = "#a7d8f0"
TILE = "#3d7fa8"

st = outlined(OUTLINE)
