"""The beach shack's palette, with the shared drawing and JSON helpers (tools/settings/art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.art import characters, click_fx, dump, obj, outlined, renderer, shadow, svg  # noqa: E402,F401

OUTLINE = "#3d4a5c"
WOOD = "#c9a27a"
WOOD_DARK = "#9c7a58"
WOOD_LIGHT = "#e3c9a6"
SAND = "#f7e3b5"
CREAM = "#fffaf0"
RED = "#ef6f6c"
TEAL = "#2ec4b6"
GOLD = "#ffd166"
GREEN = "#7cb518"
SEA = "#3fa7d6"
SEA_DARK = "#2a7fb0"
CORAL = "#ff8c61"

st = outlined(OUTLINE)
