#!/usr/bin/env python3
"""Writes assets/scenes/DEATHROOM.tmj, where the epilogue run ends: one
screen holding the epilogue's slide show (EPICLINERCNTRL), whose last slide
waits for A or any key to go back to the title."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.put("EPICLINERCNTRL", 0, 0, 16, 16)
scene.write("DEATHROOM", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
