#!/usr/bin/env python3
"""Writes assets/scenes/STONEHEIGHTSBOSS.tmj, the Blind Ice Man's fight on
the heights of Stone Heights.

One screen high (ground top 416) and a screen and a half wide, walled at
both ends. The Ice Man never falls: he walks at 6 px a step along an ice
shelf (ICEMANFLOOR) half way up, between a right-turn marker at the west end
of his walk and a left-turn marker half way along the shelf. His drop
sequence lets ice balls fall from him, through the shelf, onto the solid
ground below, and from a point 250 px ahead of him and 140 px lower, so the
ground under the shelf is no place to stand. The shelf runs on to the east
wall, but his walk stays within a screen of the player's ledge: a thrown
weapon is gone once it leaves the view.

The player starts on a jump-through ledge (LEDGEFLOOR) by the west wall, at
the shelf's height and outside the Ice Man's walk; a gap between the ledge
and the shelf drops to the ground. Standing there, facing east, the
warrior's throws fly along the shelf at the height of the Ice Man's body.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 960, 480
GROUND = 416
SHELF_TOP = 232
SHELF_LEFT = 260
LEDGE_RIGHT = 200
LEFT_MARK, RIGHT_MARK = 300, 600
ICEMAN_X = 440  # his centre at the start

ART = sprite_sizes("bosses_stoneheights.json")
(MAN_W, MAN_H), (MAN_OX, MAN_OY) = ART["wiseicemanR"]

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("HEIGHTSBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)
solid(0, GROUND, WIDTH, HEIGHT - GROUND)

# The Ice Man's shelf, frosted, from the gap to the east wall.
put("ICEMANFLOOR", SHELF_LEFT, SHELF_TOP, WIDTH - 16 - SHELF_LEFT, 16)
scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": "#ffd8f0ff"}]
put("LEDGEFLOOR", 16, SHELF_TOP, LEDGE_RIGHT - 16, 16)

scene.marker("TURNRIGHTMARK", LEFT_MARK, SHELF_TOP, 64)
scene.marker("TURNLEFTMARK", RIGHT_MARK, SHELF_TOP, 64)

# The Ice Man's feet on the shelf.
put("BLINDICEMAN", ICEMAN_X - MAN_OX, SHELF_TOP - MAN_H, MAN_W, MAN_H)

put("PLAYERDUMMY", 100 - 20, SHELF_TOP - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff141c2c"},
]
scene.write("STONEHEIGHTSBOSS", "#141c2c", props)
