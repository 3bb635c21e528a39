#!/usr/bin/env python3
"""Writes assets/scenes/INDUSTRIALLIGHTBOSS.tmj, the Man of Blue Fire's fight
on a foundry floor of the City of the Industrial Light.

Two screens wide and one high (ground top 416), walled at both ends. The
boss's pace is a stretch of BOSSFLOOR let into the solid ground; it starts
4 px above it, drops onto it and walks right at 12 px a step. The right-turn
marker ends its walk on the left, so each fan of boomerangs, thrown 10 steps
after that turn, flies to the right and up across the pace; the left-turn
marker ends the walk on the right.

The pace lies within the screen that the warrior sees from its start by the
east wall, and it is long enough that the boomerang thrown straight ahead,
which keeps pace with its thrower, is caught again 20 steps later before the
boss turns at the far marker. The others leave the scene by the top, the
bottom or, high up, the east side, and do not come back down to the warrior.
"""

from scene_writer import Scene, boss_ground, sprite_sizes, view_props

WIDTH, HEIGHT = 1280, 480
GROUND = 416
PACE = (680, 1112)          # the right-turn marker (west end) and the left-turn marker (east end)
FOUNDRY = (640, 1160)       # the boss floor under the pace
BOSS_X = 880

ART = sprite_sizes("bosses_industrial.json")
(BOSS_W, BOSS_H), (BOSS_OX, BOSS_OY) = ART["manoblueR"]

scene = Scene(WIDTH, HEIGHT)
put = scene.put

put("LIGHTSBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

# The foundry plates glow with the blue fire under them.
boss_ground(scene, GROUND, "BOSSFLOOR", FOUNDRY, "#ff90b8ff")

scene.marker("TURNRIGHTMARK", PACE[0], GROUND, 64)
scene.marker("TURNLEFTMARK", PACE[1], GROUND, 64)

put("MANOBLUEBOSS", BOSS_X - BOSS_OX, GROUND - 4 - BOSS_H, BOSS_W, BOSS_H)

put("PLAYERDUMMY", 1210 - 20, GROUND - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0c1020"},
]
scene.write("INDUSTRIALLIGHTBOSS", "#0c1020", props)
