#!/usr/bin/env python3
"""Writes assets/scenes/DRACONANFIGHT.tmj, the last arena, and its recorded
run through it.

The throne hall leads here: Draconan's own battlefield under the castle. The
warrior starts on the throne's dais and comes down into the arena, where the
Kingdom's hardest (the darker sinners, the dark riders and horsemen, the
garkons, the creeping dark and the possessors) hold the battlements over the
road, the emperor's dragons hang in the sky and more sweep in over the dais.
Draconan himself strides along his gallery high above; the way out at the
far end, TOFINAL, leads to the congratulation.
"""

from kingdom_pieces import CREEP, DARKER, GARKON, HORSEMAN, POSSESOR, RIDER, burning_pit, flame_wall, skull_ledge
from scene_writer import sprite_sizes
from stage_kit import Stage

WIDTH, HEIGHT = 10560, 960
DAIS, FLOOR = 600, 860
GALLERY = FLOOR - 460
LINEUP = [(DARKER, RIDER, POSSESOR, HORSEMAN), (GARKON, DARKER, CREEP, RIDER), (HORSEMAN, POSSESOR, DARKER, GARKON),
          (RIDER, CREEP, HORSEMAN, DARKER), (POSSESOR, GARKON, RIDER, CREEP)]
(DRAC_W, DRAC_H), (DRAC_OX, _) = sprite_sizes("bosses_darkthrone.json")["draconankill"]

s = Stage("DRACONANFIGHT", WIDTH, HEIGHT, land="kingdom", backdrop="DARKNESSBACK", music="DARKBOSSMUS",
          background="#0a0610")
s.begin(DAIS, card="DARKNESSDRACONAN")
# The dragons he calls sweep in at the height of the dais, far over the arena.
s.put("DRAGONCREATE", 112, 0, 32, 32)
s.run(640, coins=5)
for i, walkers in enumerate(LINEUP):
    x = s.stretch(1600, walkers, top=FLOOR, pit=0, pen_length=760)
    skull_ledge(s, x + 1400, s.top) if i % 2 else flame_wall(s, x + 1380, s.top)
    if i < len(LINEUP) - 1:
        burning_pit(s, 192 + 32 * (i % 2))
for cx in (2400, 5200, 8000):
    s.centred("DRAGONLEFT", "dragonflyL", cx, FLOOR - 520)
s.run(s.width - s.x, coins=8)
# Draconan's gallery: his feet on its top, walking east along it.
s.put("THRONEFLOOR", 640, GALLERY, 3200, 16)
s.put("DRACONANKILL", 700 - DRAC_OX, GALLERY - DRAC_H, DRAC_W, DRAC_H)
s.item("HEALTHFULL", s.width - 500, FLOOR)
s.finish("TOFINAL")
s.write()
