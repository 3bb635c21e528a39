#!/usr/bin/env python3
"""Writes assets/scenes/DARKNESSBEHOLDERPRE.tmj, the Darkthrone's hall
before the fight with Draconan (the last arena it leads to, DRACONANFIGHT,
comes from make_draconanfight.py).

The hall is two and a half screens wide and two and a half high, its floor
(top 1040) at the bottom. The player enters at the west end; Draconan's
throne, the trigger DRACONANTHRONEOBJ, stands at the east end. View 0
follows the player. View 1 is fixed on the throne's end of the hall and
shows the point (860, 900), where the three lines of the exchange appear
above the floor; it is hidden until the player reaches the throne.
"""

from scene_writer import Scene, sprite_sizes, view_props

ART = sprite_sizes("bosses_darkthrone.json", "bosses_darkthrone_words.json")

# --- the hall ---
WIDTH, HEIGHT = 1600, 1200
FLOOR = 1040
(THRONE_W, THRONE_H), (THRONE_OX, THRONE_OY) = ART["draconanthroneobj"]

hall = Scene(WIDTH, HEIGHT)
hall.put("DARKNESSBACK", 32, 0, 32, 32)
hall.put("EMPERORMUS", 64, 0, 32, 32)  # the emperor's own song over his throne
hall.solid(0, FLOOR, WIDTH, HEIGHT - FLOOR)
hall.solid(0, 0, 16, FLOOR)
hall.solid(WIDTH - 16, 0, 16, FLOOR)
THRONE_X = 1100
hall.put("DRACONANTHRONEOBJ", THRONE_X - THRONE_OX, FLOOR - THRONE_H, THRONE_W, THRONE_H)
hall.put("PLAYERDUMMY", 200 - 20, FLOOR - 64, 40, 64)
hall.put("HEALTHANDALL", 96, 0, 16, 16)
hall.put("OPENMENU", 112, 0, 16, 16)  # the pause button opens the pause menu

# View 1: the throne's end, with (860, 900) at its middle.
VIEW1 = {"x": 540, "y": 660, "w": 640, "h": 480, "visible": False}
props = view_props("PLAYERDUMMY") + [
    {"name": "view1_" + k, "type": "bool" if isinstance(v, bool) else "int", "value": v} for k, v in VIEW1.items()
] + [{"name": "background_color", "type": "color", "value": "#ff0a0610"}]
hall.write("DARKNESSBEHOLDERPRE", "#0a0610", props)
