#!/usr/bin/env python3
"""Writes assets/scenes/PRESENTS.tmj, the start-up scene: its start code
resets the game state and opens the scene named by next_scene. Until the
opening, the title and its menu exist, that is the world map, and the
new-game stand-in opens the first stage as the menu's new-game item will."""

from scene_writer import Scene

scene = Scene(640, 480)
scene.put("NEWGAMESTANDIN", 0, 0, 0, 0)
scene.write("PRESENTS", "#000000", [
    {"name": "note", "type": "string",
     "value": "The start-up scene: its start code resets the game state and opens next_scene. Until the title and "
              "its menu exist, the game opens on the world map with the first stage open."},
    {"name": "background_color", "type": "color", "value": "#ff000000"},
    {"name": "next_scene", "type": "string", "value": "LANDSOFVELDRA"},
])
