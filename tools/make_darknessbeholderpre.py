#!/usr/bin/env python3
"""Writes assets/scenes/DARKNESSBEHOLDERPRE.tmj, the Darkthrone's hall
before the fight with Draconan, and DRACONANFIGHT.tmj, the fight scene's
stand-in that the hall leads to.

The hall is two and a half screens wide and two and a half high, its floor
(top 1040) at the bottom. The player enters at the west end; Draconan's
throne, the trigger DRACONANTHRONEOBJ, stands at the east end. View 0
follows the player. View 1 is fixed on the throne's end of the hall and
shows the point (860, 900), where the three lines of the exchange appear
above the floor; it is hidden until the player reaches the throne.

The fight's stand-in is one dark hall with Draconan's banner; Draconan
(DRACONANKILL) strides east along the throne gallery above the player.
"""

from scene_writer import Scene, sprite_sizes, view_props

ART = sprite_sizes("bosses_darkthrone.json", "bosses_darkthrone_words.json")

# --- the hall ---
WIDTH, HEIGHT = 1600, 1200
FLOOR = 1040
(THRONE_W, THRONE_H), (THRONE_OX, THRONE_OY) = ART["draconanthroneobj"]

hall = Scene(WIDTH, HEIGHT)
hall.put("DARKNESSBACK", 32, 0, 32, 32)
hall.put("BOSSMUS", 64, 0, 32, 32)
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

# --- the fight's stand-in ---
F_WIDTH, F_HEIGHT = 1280, 480
F_FLOOR = 416
GALLERY = 220
(DRAC_W, DRAC_H), (DRAC_OX, DRAC_OY) = ART["draconankill"]
(BANNER_W, BANNER_H), (BANNER_OX, BANNER_OY) = ART["draconanfightstandin"]

fight = Scene(F_WIDTH, F_HEIGHT)
fight.put("DARKNESSBACK", 32, 0, 32, 32)
fight.solid(0, F_FLOOR, F_WIDTH, F_HEIGHT - F_FLOOR)
fight.solid(0, 0, 16, F_FLOOR)
fight.solid(F_WIDTH - 16, 0, 16, F_FLOOR)
fight.put("THRONEFLOOR", 16, GALLERY, F_WIDTH - 32, 16)
# Draconan's feet on the gallery's top: standing in a solid floor would hold
# him where he stands.
fight.put("DRACONANKILL", 120 - DRAC_OX, GALLERY - DRAC_H, DRAC_W, DRAC_H)
fight.put("DRACONANFIGHTSTANDIN", 330 - BANNER_OX, 110 - BANNER_OY, BANNER_W, BANNER_H)
fight.put("PLAYERDUMMY", 200 - 20, F_FLOOR - 64, 40, 64)
fight.put("HEALTHANDALL", 96, 0, 16, 16)
fight.put("OPENMENU", 112, 0, 16, 16)  # the pause button opens the pause menu
fight.write("DRACONANFIGHT", "#0a0610", view_props("PLAYERDUMMY") + [
    {"name": "note", "type": "string", "value": "Stand-in until the fight with Draconan is built."},
    {"name": "background_color", "type": "color", "value": "#ff0a0610"},
])
