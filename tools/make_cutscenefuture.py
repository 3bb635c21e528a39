#!/usr/bin/env python3
"""Writes assets/scenes/CUTSCENEFUTURE.tmj, the future-city scene that
follows the Man of Blue Fire's death.

Two screens wide, ground top 320, walled at both ends. The city's banner
runs along the view's foot with the sentry speaking from its corner; 300
steps in, the sentry's sabre falls from the scene point (630, 60) onto the
boss floor let into the ground under it, and the warrior walks to it:
taking it unlocks the sentry and goes on to the world map.

A thin strip of main floor, tinted like the boss floor, lies on its top, so
a sabre that lands on either floor comes to rest at the same height.
"""
from scene_writer import Scene, boss_ground, view_props

WIDTH, HEIGHT = 1280, 480
GROUND = 320
SABRE_FLOOR = (560, 700)

scene = Scene(WIDTH, HEIGHT)
put = scene.put
put("INDUSTRIMUS", 0, 0, 32, 32)
# The banner and the portrait at their own size: each keeps to its place in
# the view from its first step.
put("CITYFUTUREWORDS", 0, 360, 640, 120)
put("SPEAKERSENTRY", 520, 220, 120, 140)
boss_ground(scene, GROUND, "BOSSFLOOR", SABRE_FLOOR, "#ff60c0ff")
put("MAINFLOOR", SABRE_FLOOR[0], GROUND, SABRE_FLOOR[1] - SABRE_FLOOR[0], 8)
scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": "#ff60c0ff"}]
# The warrior starts where the view shows the sabre clear of the portrait.
put("PLAYERDUMMY", 500 - 20, GROUND - 64, 40, 64)

props = view_props("PLAYERDUMMY") + [
    {"name": "bg0_image", "type": "string", "value": "futurecity"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff0c1020"},
]
scene.write("CUTSCENEFUTURE", "#0c1020", props)
