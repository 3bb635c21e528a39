#!/usr/bin/env python3
"""Writes assets/scenes/COLMOONPASTURESBOSS.tmj, the Lord of the Frost's
fight on the frozen pastures of Coldmoon.

Three halves of a screen wide, one high (ground top 416), walled at both
ends. The solid ground holds a frozen pond of SHATTERFLOOR; the boss lands
on either. It starts by the east end of its pace, 4 px above the ground, and
walks left at 12 px a step: the right-turn marker ends its walk on the west,
the left-turn marker on the east.

Two blocks of rune ice (object 322) stand outside the pace, one behind the
warrior's start by the west wall and one past the east marker: each stomp on
one lowers the boss's counter as a counted hit does, and takes nothing from
the warrior. The warrior starts between the west wall's block and the pace,
and from there its throws cross the whole pace.
"""

from scene_writer import Scene, boss_ground, sprite_sizes, view_props, walker_art

WIDTH, HEIGHT = 960, 480
GROUND = 416
PACE = (224, 620)           # the right-turn marker (west end) and the left-turn marker (east end)
POND = (300, 540)           # the frozen pond under the pace
BOSS_X = 560

(BOSS_W, BOSS_H), (BOSS_OX, BOSS_OY) = walker_art()["kingfrostL"]
(ICE_W, ICE_H), _ = sprite_sizes("bosses_coldmoon.json")["froststomptarget"]

scene = Scene(WIDTH, HEIGHT)
put = scene.put

put("COLDMOONOUTBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

# The pond's ice shows the deep water under it.
boss_ground(scene, GROUND, "SHATTERFLOOR", POND, "#ffa8d8ff")

scene.marker("TURNRIGHTMARK", PACE[0], GROUND, 64)
scene.marker("TURNLEFTMARK", PACE[1], GROUND, 64)

for x in (24, 720):
    put("FROSTSTOMPTARGET", x, GROUND - ICE_H, ICE_W, ICE_H)

put("FROSTKING", BOSS_X - BOSS_OX, GROUND - 4 - BOSS_H, BOSS_W, BOSS_H)

put("PLAYERDUMMY", 130 - 20, GROUND - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0e1628"},
]
scene.write("COLMOONPASTURESBOSS", "#0e1628", props)
