#!/usr/bin/env python3
"""Writes assets/scenes/EMERALDSTONESBOSS.tmj, the Ancient Tribesman's fight
among the emerald stones of Emerald Nights.

One clearing a screen high (ground top 416) and a screen and a half wide,
walled at both ends, on solid ground with a stretch of BEASTFLOOR let into
it: the tribesman starts just above it, lands there under the floor-follow
physics as he sets off to the east at 10 px a step, and then paces at 12
between a right-turn marker at the west end of his walk and a left-turn
marker a screen from the west wall (a thrown weapon is gone once it leaves
the view, so the walk stays within one). Every turn at the west end brings
a volley of thunder shots 20 steps later, flying east along the ground.

The player starts by the west wall, behind the west marker and outside the
walk. The volleys always fly east, away from there; facing east, the
warrior's throws fly along the walk at the height of the tribesman's body.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 960, 480
GROUND = 416
LAIR = (380, 600)  # the BEASTFLOOR let into the ground
LEFT_MARK, RIGHT_MARK = 260, 620
TRIBESMAN_X = 420  # his centre at the start

ART = sprite_sizes("bosses_emerald.json")
(MAN_W, MAN_H), (MAN_OX, MAN_OY) = ART["orospointR"]

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("EMERALDBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)
solid(0, GROUND, LAIR[0], HEIGHT - GROUND)
put("BEASTFLOOR", LAIR[0], GROUND, LAIR[1] - LAIR[0], HEIGHT - GROUND)
# The stones of his ground glow emerald.
scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": "#ff90ffc0"}]
solid(LAIR[1], GROUND, WIDTH - LAIR[1], HEIGHT - GROUND)

scene.marker("TURNRIGHTMARK", LEFT_MARK, GROUND, 64)
scene.marker("TURNLEFTMARK", RIGHT_MARK, GROUND, 64)

# The tribesman 4 px above his floor: he drops onto it as he sets off.
put("ANCIENTEMPEROR", TRIBESMAN_X - MAN_OX, GROUND - 4 - MAN_H, MAN_W, MAN_H)

put("PLAYERDUMMY", 80 - 20, GROUND - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0a1a14"},
]
scene.write("EMERALDSTONESBOSS", "#0a1a14", props)
