#!/usr/bin/env python3
"""Writes assets/scenes/INTRO.tmj, the title scene."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.write("INTRO", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
