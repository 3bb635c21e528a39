#!/usr/bin/env python3
"""Writes assets/scenes/OPENING.tmj, the opening scroller: 1568 px of night
country under thunder. The view follows the scroller INTROMOVE, centred on
it, as it pans 4 px a frame to the right and rests; the phoenix it releases
flies up and away from the lower edge. Clouds drift left, a bat and a dove
fly and the riders and the sinner run right, all wrapping round the scene;
at the far end a warrior rises from below the ground onto the crag and
halts on the stop above his head."""

from front_scenes import at
from scene_writer import Scene, view_props

WIDTH, HEIGHT = 1568, 480
GROUND = 440

scene = Scene(WIDTH, HEIGHT)
at(scene, "INTROMOVE", None, 320, 240)
for x, y in ((300, 80), (900, 60), (1400, 100)):
    at(scene, "BIGCLOUDS", "bigclouds", x, y)
for x, y in ((200, 150), (760, 120)):
    at(scene, "INTROPROPBAT", "intropropbat", x, y)
for x, y in ((100, 210), (1040, 190)):
    at(scene, "INTROPROPDOVE", "intropropdove", x, y)
at(scene, "WARONHORSE", "waronhorse", 120, GROUND)
at(scene, "SINNERINTRO", "sinnerintro", 260, GROUND)
at(scene, "KINGONHORSE", "kingonhorse", 420, GROUND)
# The warrior starts far below, so he comes up as the scroller comes to rest.
at(scene, "ONTOPINTRO", "ontopintro", 1420, 1300)
scene.put("INTROPROPSTOP", 1388, 300, 64, 8)
scene.write("OPENING", "#05051a", [
    {"name": "background_color", "type": "color", "value": "#ff05051a"},
    {"name": "bg0_image", "type": "string", "value": "openingsky"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    *view_props("INTROMOVE", hborder=320, vborder=240),
])
