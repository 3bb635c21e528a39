#!/usr/bin/env python3
"""Writes assets/scenes/ROTTENUNDERGROUNDBOSS.tmj, the five creepers' fight
in the Underground Labyrinth.

One vault, a screen high and three screens wide, floored with solid ground
(top 448) on a BOSSFLOOR foundation, between two walls. The five creepers fly straight across it and
wrap from edge to edge over the whole width, each on a line of its own,
70 px apart: the line crosses a warrior standing on its floor (the ground
or one of four jump-through ledges) at the height of its throws, while the
lines above and below pass clear over its head and under its feet. So a
warrior is met by one creeper at a time, the one it fights.

The three that fly east have the ground and two ledges stacked by the east
wall; facing west, a warrior there meets them head on from the far side of
the vault. The two that fly west have two ledges stacked by the west wall,
to be fought facing east. Each ledge is reached by a jump from the floor
below it, made under the end of the ledge above; a jump from a spot with no
ledge over it lands where it was made. The player starts on the ground by
the east wall. CREEPERDEAD ends the
fight once all five counters are 0.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1920, 480
GROUND = 448
THROW_HEIGHT = 20  # a warrior's throws leave 20 px above its feet

ART = sprite_sizes("bosses_rottenunderground.json")
(CREEPER_W, CREEPER_H), (CREEPER_OX, CREEPER_OY) = ART["thebigcreeperR"]

# Each creeper's floor (its top and x range; None: the ground) and its start x.
CREEPERS = [
    ("BIGCREEPERFIVE", GROUND, None, 700),
    ("BIGCREEPERONE", 378, (1560, 1800), 300),
    ("BIGCREEPERTHREE", 308, (1380, 1620), 120),
    ("BIGCREEPERTWO", 238, (16, 260), 1300),
    ("BIGCREEPERFOUR", 168, (200, 440), 1700),
]

scene = Scene(WIDTH, HEIGHT)
put = scene.put

put("UNDERGROUNDBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)
put("CREEPERDEAD", 96, 0, 16, 16)

# The warrior walks and lands on the solid ground's top; the creepers' boss
# floor is its foundation, under it.
scene.solid(0, GROUND, WIDTH, 16)
put("BOSSFLOOR", 0, GROUND + 16, WIDTH, HEIGHT - GROUND - 16)
scene.solid(0, 0, 16, GROUND)
scene.solid(WIDTH - 16, 0, 16, GROUND)

for kind, top, span, x in CREEPERS:
    if span:
        put("MAINFLOOR", span[0], top, span[1] - span[0], 16)
    # The ground is solid: the ground line flies just clear of it.
    y = top - THROW_HEIGHT if span else GROUND - (CREEPER_H - CREEPER_OY) - 2
    put(kind, x - CREEPER_OX, y - CREEPER_OY, CREEPER_W, CREEPER_H)

put("PLAYERDUMMY", 1860 - 20, GROUND - 64, 40, 64)
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [{"name": "background_color", "type": "color", "value": "#ff100c10"}]
scene.write("ROTTENUNDERGROUNDBOSS", "#100c10", props)
