#!/usr/bin/env python3
"""Writes assets/scenes/INTRO.tmj, the title: the night sky, the other
backdrop's dawn sky (hidden by the backdrop switch, with its waterfall) and
the castle in front; the title music with its thunder; clouds and a bat
going by and blood dripping from the two towers. The press-start waits for
A; the walls round the menu hold its cursor to the four items."""

from front_scenes import at, menu_walls
from scene_writer import Scene

scene = Scene(640, 480)
# 400 steps on the title: the epilogue while the attract run goes on, unless
# a key was pressed.
scene.put("INTROSTANCER", 0, 0, 16, 16)
at(scene, "INTROANDMUS", None, 0, 0)
at(scene, "ATLANWATERFALL", "atlanwaterfall", 300, 250)
at(scene, "VICTORBACKCHANGE", None, 0, 0)
at(scene, "BIGCLOUDS", "bigclouds", 420, 70)
at(scene, "INTROPROPBAT", "intropropbat", 120, 200)
at(scene, "BLOODDRIPPER", "blooddripper", 60, 302)
at(scene, "BLOODDRIPPER", "blooddripper", 560, 334)
menu_walls(scene, 4)
at(scene, "MAININITIALIZE", None, 0, 0)
scene.write("INTRO", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
    {"name": "bg0_image", "type": "string", "value": "titlesky"},
    {"name": "bg1_image", "type": "string", "value": "titleskyalt"},
    {"name": "bg2_image", "type": "string", "value": "titlecastle"},
])
