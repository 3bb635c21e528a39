#!/usr/bin/env python3
"""Writes assets/scenes/INTRO.tmj, the title scene."""

from scene_writer import Scene

scene = Scene(640, 480)
# 400 steps on the title: the epilogue while the attract run goes on, unless
# a key was pressed.
scene.put("INTROSTANCER", 0, 0, 16, 16)
scene.write("INTRO", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
