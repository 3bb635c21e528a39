#!/usr/bin/env python3
"""Writes assets/art/bosses_darkthrone_words.json: the sprites that carry
the throne scene's words (the three lines of the exchange), lettered in the
kit's shapes from a small block alphabet.

Each panel is a dark plate with a bright rim, its origin at its centre; a
line of Draconan's is gold on crimson, the warrior's white on night blue.
Each lit pixel of a letter run is one rectangle, drawn at twice size."""
import json
import os

from block_letters import ADVANCE, PIXEL, ROW, letters

ART = os.path.join(os.path.dirname(__file__), "..", "assets", "art")

DRACONAN = {"plate": "#2a0608e8", "rim": "#d8a030", "ink": "#ffd860", "shade": "#5a1010"}
WARRIOR = {"plate": "#0a1438e8", "rim": "#a0c8ff", "ink": "#ffffff", "shade": "#203060"}

PANELS = [
    # sprite, colours, its rows of words
    ("dracwordone", DRACONAN, ["SO, A LITTLE WARRIOR CLIMBS TO MY THRONE.", "KNEEL, AND I MAY LET YOU SERVE ME."]),
    ("mercwordone", WARRIOR, ["I KNEEL TO NO TYRANT, DRACONAN.", "VELDRA WILL BE FREE BEFORE DAWN!"]),
    ("dracwordtwo", DRACONAN, ["THEN COME, AND MEET YOUR END!", "THE DARKTHRONE HUNGERS FOR YOU."]),
]
WIDTH, HEIGHT = 560, 64


def panel(name, colours, rows):
    shapes = [{"rect": [0, 0, WIDTH, HEIGHT], "color": "rim"},
              {"rect": [3, 3, WIDTH - 6, HEIGHT - 6], "color": "plate"},
              {"rect": [3, HEIGHT - 9, WIDTH - 6, 6], "color": "shade"}]
    top = (HEIGHT - (len(rows) * ROW - 2 * PIXEL)) // 2
    for n, text in enumerate(rows):
        assert len(text) * ADVANCE <= WIDTH - 24, text
        left = (WIDTH - (len(text) * ADVANCE - PIXEL)) // 2
        shapes += letters(text, left, top + n * ROW, PIXEL)
    return {"name": name, "size": [WIDTH, HEIGHT], "origin": [WIDTH // 2, HEIGHT // 2],
            "palette": dict(colours), "shapes": shapes}


doc = {"sprites": [panel(*p) for p in PANELS]}
with open(os.path.join(ART, "bosses_darkthrone_words.json"), "w") as f:
    json.dump(doc, f, separators=(",", ":"))
    f.write("\n")
