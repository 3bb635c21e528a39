#!/usr/bin/env python3
"""Writes assets/scenes/SPLASH.tmj, the maker's splash that follows the
state's reset: the hand rising at the left, the thunder logo at the top with
the one-line caption beside it, and the maker's name below; after 200
frames the name moves on to the next scene, the opening. The hand comes
first, so the silence it makes falls before the logo's rain starts."""

from front_scenes import at
from scene_writer import Scene

scene = Scene(640, 480)
at(scene, "HANDBLOODY", "handbloody", 120, 440)
at(scene, "LOGORV", "logorv", 320, 110)
at(scene, "BYRAVENFELL", None, 0, 0)
at(scene, "BLOODLOGO", None, 0, 0)
scene.write("SPLASH", "#000000", [
    {"name": "background_color", "type": "color", "value": "#ff000000"},
])
