#!/usr/bin/env python3
"""Writes assets/scenes/BRIMSTONEBOSS.tmj, the Dungeon Beast's fight in the
halls under Brimstone.

One dungeon hall, a screen high (ground top 416) and two screens wide. The
beast starts just above its lair, a stretch of BEASTFLOOR let into the solid
ground (MAINFLOORSOLID); it lands there, walks right at 12 px a step and
paces between two turn markers across the lair and the solid ground. Its
fireballs, fired at a player ahead of it, fall onto the solid ground and
bounce along it.

The player starts on a low jump-through floor by the east wall, past the
right marker. Standing there, facing west, the warrior's throws fly across
the whole pace at the height of the beast's body, while the fireballs, which
never bounce above the height they were fired at, pass under the warrior's
feet.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1280, 480
GROUND = 416

ART = sprite_sizes("bosses_brimstone.json")
(BEAST_W, BEAST_H), (BEAST_OX, BEAST_OY) = ART["deathR"]

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("BOSSMUS", 32, 0, 32, 32)

# The ground: solid, with the beast's lair let into it.
LAIR = (620, 780)
solid(0, GROUND, LAIR[0], HEIGHT - GROUND)
put("BEASTFLOOR", LAIR[0], GROUND, LAIR[1] - LAIR[0], HEIGHT - GROUND)
# The lair's stone glows with the brimstone under it.
scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": "#ffe0905a"}]
solid(LAIR[1], GROUND, WIDTH - LAIR[1], HEIGHT - GROUND)
solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)

# The pace, between the markers.
scene.marker("TURNRIGHTMARK", 700, GROUND, 64)
scene.marker("TURNLEFTMARK", 1120, GROUND, 64)

# The beast, 4 px above its lair: it drops onto it as it sets off.
BEAST_X = 660
put("DUNGEONBOSS", BEAST_X - BEAST_OX, GROUND - 4 - BEAST_H, BEAST_W, BEAST_H)

# The player's floor by the east wall, 72 px above the ground: a fireball
# fired from the beast's middle bounces no higher than 63 px.
PLAYER_FLOOR = GROUND - 72
put("MAINFLOOR", 1160, PLAYER_FLOOR, 104, 16)
put("PLAYERDUMMY", 1220 - 20, PLAYER_FLOOR - 64, 40, 64)
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "bg0_image", "type": "string", "value": "backdropbrimstone"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff1a0e0c"},
]

scene.write("BRIMSTONEBOSS", "#1a0e0c", props)
