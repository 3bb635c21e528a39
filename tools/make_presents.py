#!/usr/bin/env python3
"""Writes assets/scenes/PRESENTS.tmj, the start-up scene: its start code
resets the game state and goes on to the next scene, the maker's splash."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.write("PRESENTS", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
