#!/usr/bin/env python3
"""Writes assets/scenes/WATERFRONTBOSS.tmj, the Sea King's fight at the end
of the Island of the King.

The scene is as large as the Sea King's volleys: its two shot bands reach x
1900 and y 1700, down in the sea that fills the lower half of the scene.
The warrior starts on the island's cliff, whose top (1100) lies above both
bands: the volleys' shots only ever fly down and away, so on the cliff only
the skull that rises under the warrior reaches it. Jump-through ledges climb
back up from the sea floor by the cliff, below the Sea King's flight.

The Sea King flies path 5 back and forth at 12 px a step, starting just off
the cliff at the height the warrior's throws fly (20 px above its feet): a
low leg, a hump over which it climbs and dives (where the volley's attack
sprite shows), and another low leg, all within a throw of the cliff.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1920, 1760
CLIFF_TOP, CLIFF_RIGHT = 1100, 260
SEA_FLOOR = 1720
KING_X, KING_Y = 300, CLIFF_TOP - 20  # its start, where path 5 is laid from

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("PARADISEBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, CLIFF_TOP)
solid(WIDTH - 16, 0, 16, SEA_FLOOR)
solid(0, CLIFF_TOP, CLIFF_RIGHT, HEIGHT - CLIFF_TOP)
solid(CLIFF_RIGHT, SEA_FLOOR, WIDTH - CLIFF_RIGHT, HEIGHT - SEA_FLOOR)

# Ledges from the sea floor back up to the cliff, 100 px apart, the highest
# 120 px below the cliff top: none lies on the Sea King's flight, where the
# floor-follow step of its row would stand it on the ledge.
for n, top in enumerate(range(SEA_FLOOR - 100, CLIFF_TOP + 100, -100)):
    put("MAINFLOOR", CLIFF_RIGHT + (20 if n % 2 == 0 else 140), top, 120, 16)

(w, h), (ox, oy) = sprite_sizes("bosses_waterfront.json")["kingofseasL"]
put("DEO", KING_X - ox, KING_Y - oy, w, h)

put("PLAYERDUMMY", 100 - 20, CLIFF_TOP - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0a1c24"},
]
scene.write("WATERFRONTBOSS", "#0a1c24", props)
