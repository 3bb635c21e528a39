#!/usr/bin/env python3
"""Writes assets/scenes/CONGRATS.tmj, where the last exit leads: one screen
holding the congratulation slides (CONGRATSEPICLINER) over their song
(CONGRATSMUS); the last slide waits for A or any key to go back to the
title."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.put("CONGRATSMUS", 0, 0, 16, 16)
scene.put("CONGRATSEPICLINER", 16, 0, 16, 16)
scene.write("CONGRATS", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
