#!/usr/bin/env python3
"""Writes assets/scenes/LANDSOFVELDRA.tmj, the world map's stand-in: one
screen that shows the map's name; any button goes on to PRESENTS. The world
map itself replaces it."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.put("WORLDMAPSTANDIN", 0, 0, 0, 0)
scene.write("LANDSOFVELDRA", "#0e0a18", [
    {"name": "note", "type": "string",
     "value": "Stand-in until the world map is built: it shows the map's name and any button goes on to PRESENTS."},
    {"name": "background_color", "type": "color", "value": "#ff0e0a18"},
])
