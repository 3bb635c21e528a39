#!/usr/bin/env python3
"""Writes tests/fixtures/scenes/unlock_items.tmj: the unlock items on one
stretch of ground, for the scripted staff spot and for looking at with
--scene-file.

The player stands on a tall staff spot at the west end (the jump that A
makes keeps it on the spot); the staff drops at view 0's left edge, far
from the player, and bounces there. East of it the shroud runs between two
turn markers, the Emerald King stands on the ground with its message, and
the sabre spot waits where the falling sabre comes down on a stretch of
boss floor let into the ground.
"""
import os

from scene_writer import Scene, sprite_sizes, view_props

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
WIDTH, HEIGHT = 1280, 480
GROUND = 416
BOSS_FLOOR = (600, 700)

art = sprite_sizes("creatures.json", "unlock_items.json")
scene = Scene(WIDTH, HEIGHT)
scene.put("DARKBACK", 0, 0, 32, 32)
scene.solid(0, GROUND, BOSS_FLOOR[0], HEIGHT - GROUND)
scene.put("BOSSFLOOR", BOSS_FLOOR[0], GROUND, BOSS_FLOOR[1] - BOSS_FLOOR[0], HEIGHT - GROUND)
scene.solid(BOSS_FLOOR[1], GROUND, WIDTH - BOSS_FLOOR[1], HEIGHT - GROUND)
scene.put("STAFFSPOT", 144, GROUND - 320, 32, 320)
scene.put("PLAYERDUMMY", 160 - 20, GROUND - 64, 40, 64)
scene.marker("TURNLEFTMARK", 300, GROUND)
scene.marker("TURNRIGHTMARK", 560, GROUND)
(w, h), (ox, oy) = art["cronishroud"]
scene.put("CRONINSHROUD", 420 - ox, GROUND - 4 - h, w, h)
(w, h), (ox, oy) = art["emeraldkingitem"]
scene.put("GETEMERALDKING", 900 - ox, GROUND - h, w, h)
scene.put("EMERALDKINGWORD", 900, 32, 16, 16)
(w, h), _ = art["unlockspot"]
scene.put("SABRESPOT", 1100, GROUND - h, w, h)
scene.write("unlock_items", "#0c0a14", view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0c0a14"}], folder=FIXTURES)
