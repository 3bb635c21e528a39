#!/usr/bin/env python3
"""Writes assets/scenes/SANDSOFVELDRABOSS.tmj, the Wind God's fight over the
Sands of Doom, and its loader WINDGODBOSSLOADER: one screen of the same
desert with LOADERNEXTLEV, which goes on to the fight 300 steps later.

Two screens high and two wide. The god's sequence flies it between fixed
scene points that zigzag down from the row at y 202 to the row at y 882 and
climb straight back at x 120; the scene reaches past the farthest of them
(1160, 882) by the god's half size. The one floor is the sand at the bottom,
BOSSFLOOR, on which the god lands whenever its fall along the bottom row
meets it and on which the warrior walks. No floor stands across the flight
lines above it, so nothing but its sequence and gravity turns the god.

The god starts at the bottom row's west end, where each lap ends. The
warrior starts at the east wall, past the row's east end, facing west: its
throws fly along the bottom row as the god sweeps down to it and away west.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1280, 960
SAND = 934  # the sand's top, below the bottom row's boxes

ART = sprite_sizes("bosses_sands.json")
(GOD_W, GOD_H), (GOD_OX, GOD_OY) = ART["windgodattackR"]
GOD_X, GOD_Y = 120, 882

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("BOSSMUS", 32, 0, 32, 32)
put("BOSSFLOOR", 0, SAND, WIDTH, HEIGHT - SAND)
solid(0, 0, 16, SAND)
solid(WIDTH - 16, 0, 16, SAND)

put("WINDGODBOSS", GOD_X - GOD_OX, GOD_Y - GOD_OY, GOD_W, GOD_H)

put("PLAYERDUMMY", 1240 - 20, SAND - 64, 40, 64)
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

DESERT = [
    {"name": "bg0_image", "type": "string", "value": "backdropsands"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "bg0_tile_v", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#fff8d890"},
]
scene.write("SANDSOFVELDRABOSS", "#f8d890", view_props("PLAYERDUMMY", hborder=280) + DESERT)

loader = Scene(640, 480)
loader.put("LOADERNEXTLEV", 32, 0, 16, 16)
# The card naming the god and the land's music (cards_and_exits.py).
from cards_and_exits import dress_loader

dress_loader(loader, "WINDGODBOSSLOADER")
loader.write("WINDGODBOSSLOADER", "#f8d890", DESERT)
