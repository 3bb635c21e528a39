#!/usr/bin/env python3
"""Writes assets/scenes/RIVEROFDEATHBOSS.tmj, Cadabar's fight at the end of
the River of Blood.

One screen and a half of river bank (ground top 416), walled at both ends.
Cadabar flies path 4, 320 px to the right of its start and back, at 12 px a
step, 160 px above the ground: a warrior walking on the bank under its
flight is in the band below it (its box moved 140 px down) and draws its
fireballs.

The warrior starts on a jump-through ledge by the west wall whose top lies
20 px below Cadabar's height, so that its throws fly through Cadabar's body
along the whole flight; a lower ledge steps down to the bank and back.
Standing on the ledge it is not in the band and is never level with
Cadabar, so Cadabar neither drops on it nor hurts it there.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 960, 480
GROUND = 416
CADABAR_X, CADABAR_Y = 330, GROUND - 160
LEDGE = CADABAR_Y + 20

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("BLOODBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)
solid(0, GROUND, WIDTH, HEIGHT - GROUND)

put("MAINFLOOR", 16, LEDGE, 184, 16)
put("MAINFLOOR", 180, (LEDGE + GROUND) // 2, 120, 16)

(w, h), (ox, oy) = sprite_sizes("bosses_river.json")["cadabarboss"]
put("CADABARBOSS", CADABAR_X - ox, CADABAR_Y - oy, w, h)

put("PLAYERDUMMY", 100 - 20, LEDGE - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff1a0608"},
]
scene.write("RIVEROFDEATHBOSS", "#1a0608", props)
