"""The saloon's palette, with the shared drawing and JSON helpers (tools/settings/art.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from settings.art import characters, click_fx, dump, obj, outlined, renderer, shadow, svg  # noqa: E402,F401

OUTLINE = "#5b3a30"
WOOD = "#b5713c"
WOOD_DARK = "#8a4f2a"
WOOD_LIGHT = "#d99a5b"
SAND = "#f4d6a0"
CREAM = "#fff4e0"
RED = "#d64541"
TEAL = "#2a9d8f"
GOLD = "#f6c453"
GREEN = "#6a994e"
FELT = "#3f8f5a"

st = outlined(OUTLINE)
