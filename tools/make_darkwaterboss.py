#!/usr/bin/env python3
"""Writes assets/scenes/DARKWATERBOSS.tmj, the Darkwater Serpent's fight on
the shore of the dark sea.

A screen high (ground top 416) and a screen and a half wide, walled at both
ends. The serpent rises from the sea at the east end with the foot of its
box on the ground, so it rests there until its sequence sends it along
path 6: a wave of four 160 px legs that swings it 512 px west and back,
dipping to the ground and rising 96 px between. Nothing solid or jump-
through lies on its way above the ground, so no floor moves it off its path
and every restart finds it back where it began.

The player starts at the west wall. A throw there flies across the shore at
the height of the serpent's neck whenever it dips; its shots leave from its
mouth, 120 px above the ground even at its lowest, and fly over the
warrior's head.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1024, 480
GROUND = 416

ART = sprite_sizes("bosses_darkwaters.json")
(SERPENT_W, SERPENT_H), (SERPENT_OX, SERPENT_OY) = ART["serpentdarkwaters"]
SERPENT_X = 900  # its mouth at the start; path 6 swings it to 388 and back

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("BOSSMUS", 32, 0, 32, 32)
solid(0, GROUND, WIDTH, HEIGHT - GROUND)
solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)

# The serpent's box ends at the ground's top.
put("SERPENTDARKWATERS", SERPENT_X - SERPENT_OX, GROUND - SERPENT_H, SERPENT_W, SERPENT_H)

put("PLAYERDUMMY", 100 - 20, GROUND - 64, 40, 64)
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY", hborder=280) + [
    {"name": "bg0_image", "type": "string", "value": "backdropdarkwaters"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff04101a"},
]
scene.write("DARKWATERBOSS", "#04101a", props)
