#!/usr/bin/env python3
"""Writes assets/scenes/SANDTOMBOFKAHBOSS.tmj, Kah's fight at the end of the
Sand Tomb.

A tomb hall one screen and a half wide: the warrior's sand ledge by the west
wall (top 416) and a sunken floor beyond it, over which Kah flies path 7 at
14 px a step. Path 7 is a closed loop (a flat hexagon 252 px wide and 84 px
high, 40 steps a lap), so every lap, which starts where the last one ended, starts where
Kah started and Kah never drifts out of reach. The loop is centred 40 px
above the ledge, across the line the warrior's throws fly along (20 px
above its feet), and stays out of the warrior's reach.

Kah's fires to the right and down end on the walls and floors; those to the
left fly at the warrior along its throws, which turn them back on Kah.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 960, 480
LEDGE_TOP, LEDGE_RIGHT = 416, 260
SUNKEN = 464
KAH_X, KAH_Y = 320, LEDGE_TOP - 40

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("TOMBBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, LEDGE_TOP)
solid(WIDTH - 16, 0, 16, SUNKEN)
solid(0, LEDGE_TOP, LEDGE_RIGHT, HEIGHT - LEDGE_TOP)
solid(LEDGE_RIGHT, SUNKEN, WIDTH - LEDGE_RIGHT, HEIGHT - SUNKEN)

(w, h), (ox, oy) = sprite_sizes("bosses_sandtomb.json")["kah"]
put("KAH", KAH_X - ox, KAH_Y - oy, w, h)

put("PLAYERDUMMY", 100 - 20, LEDGE_TOP - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff1e160a"},
]
scene.write("SANDTOMBOFKAHBOSS", "#1e160a", props)
