#!/usr/bin/env python3
"""Writes assets/scenes/CUTSCENEFUTURE.tmj, the story scene that follows the
Man of Blue Fire's death, as a stand-in until its story is told: one screen
that names the scene; any button goes on to the world map."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.put("FUTURECITYSTANDIN", 0, 0, 0, 0)
scene.write("CUTSCENEFUTURE", "#0c1020", [
    {"name": "note", "type": "string",
     "value": "Stand-in until the story is told: it names the scene and any button goes on to the world map."},
    {"name": "background_color", "type": "color", "value": "#ff0c1020"},
])
