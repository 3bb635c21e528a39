#!/usr/bin/env python3
"""Writes assets/scenes/DARKSOULSBOSS.tmj, the Rider horde's fight at the end
of the Forest of Dark Souls.

A dead wood one screen high (ground top 416) and four screens wide. Three
riders ride path 0 (480 px to the right of where each stands and back, at 8
px a step), each between a pair of turn markers: one on the ground nearest
the player, two on jump-through floors higher up and further off, with
stepping floors to reach them. Every moment of any rider's bomb sequence
throws a bomb from every rider.

The player starts on a low floor by the east wall, past the end of the
ground rider's ride. Standing there, facing west, the warrior's throws fly
along the ground rider's ride at the height of its body, and the ground
rider's bombs, thrown from below the warrior's feet, never climb to it; the
two far riders' bombs fall short of it.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 2560, 480
GROUND = 416
RIDE = 480  # the length of path 0

ART = sprite_sizes("bosses_darksouls.json")
(RIDER_W, RIDER_H), (RIDER_OX, RIDER_OY) = ART["HordeWalkR"]
RIDER_FOOT = RIDER_H - RIDER_OY  # from the rider's position down to its feet

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid


def rider(x, feet):
    """A rider at x whose feet are at `feet`, between turn markers at the two
    ends of its ride."""
    put("HORDEBOSS", x - RIDER_OX, feet - RIDER_FOOT - RIDER_OY, RIDER_W, RIDER_H)
    scene.marker("TURNRIGHTMARK", x - RIDER_W // 2 - 8, feet, 64)
    scene.marker("TURNLEFTMARK", x + RIDE + RIDER_W // 2 + 4, feet, 64)


# Backdrop layer (a scene property) and music, which draws nothing.
put("BOSSMUS", 32, 0, 32, 32)

solid(0, GROUND, WIDTH, HEIGHT - GROUND)
solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)

# The player's floor by the east wall, 56 px above the ground: the ground
# rider's bombs rise at most 45 px.
PLAYER_FLOOR = GROUND - 56
put("MAINFLOOR", 2440, PLAYER_FLOOR, 104, 16)
put("PLAYERDUMMY", 2500 - 20, PLAYER_FLOOR - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

# The ground rider: on the ground itself (it touches no solid: its feet are
# at the ground's top), riding 1900 to 2380.
rider(1900, GROUND)

# The far riders, each on a jump-through floor of its own.
LOW_LEDGE, HIGH_LEDGE = GROUND - 120, GROUND - 216
put("MAINFLOOR", 160, LOW_LEDGE, 700, 16)
rider(240, LOW_LEDGE + 2)
put("MAINFLOOR", 880, HIGH_LEDGE, 680, 16)
rider(960, HIGH_LEDGE + 2)
# Stepping floors up to them.
put("MAINFLOOR", 1600, GROUND - 64, 160, 16)
put("MAINFLOOR", 1560, GROUND - 140, 120, 16)
put("MAINFLOOR", 40, GROUND - 64, 120, 16)

props = view_props("PLAYERDUMMY") + [
    {"name": "bg0_image", "type": "string", "value": "backdropdarksouls"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff0e0a1a"},
]

scene.write("DARKSOULSBOSS", "#0e0a1a", props)
