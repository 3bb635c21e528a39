#!/usr/bin/env python3
"""Writes tests/fixtures/scenes/seabeast.tmj: the sea beast's leap on a
shore, for the scripted release and for looking at with --scene-file.

One screen and a half of solid shore (top 416) between two walls, the
player at its west end and a SEABEASTATTACKBAR standing on the shore 240 px
east of it. Walking into the bar releases the beast 200 px right of and
below the player body, under the shore; it leaps up and to the left
through the spot where the player stood and out over the top of the scene.
View 0 follows the player.
"""
import os

from scene_writer import Scene, sprite_sizes, view_props

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
WIDTH, HEIGHT = 960, 480
GROUND = 416
BAR_X = 400

scene = Scene(WIDTH, HEIGHT)
scene.put("DARKBACK", 0, 0, 32, 32)
scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
scene.solid(0, 0, 16, GROUND)
scene.solid(WIDTH - 16, 0, 16, GROUND)
(BAR_W, BAR_H), _ = sprite_sizes("bosses_seabeast.json")["seabeastattackbar"]
scene.put("SEABEASTATTACKBAR", BAR_X, GROUND - 96, BAR_W, 96)
scene.put("PLAYERDUMMY", 160 - 20, GROUND - 64, 40, 64)
scene.put("HEALTHANDALL", 64, 0, 16, 16)
scene.write("seabeast", "#0c1420", view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0c1420"}], folder=FIXTURES)
