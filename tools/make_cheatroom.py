#!/usr/bin/env python3
"""Writes assets/scenes/CHEATROOM.tmj, the cheat room: one screen with the
five symbol wheels, the OK box and the exit box on one row 60 px apart, a
wall piece beyond either end of the row (and round the screen), the cursor
SELBLOCKER framing the first wheel, the heading, the hint line and the
all-levels controller, so an accepted all-levels code opens the stages
before the map is next built."""

from scene_writer import Scene

PITCH = 60                 # the cursor's step
ROW_X, ROW_Y = 124, 224    # top-left of the first wheel; every item is 32 x 32
ITEM = 32
ROW = ["CHEATBLOCKONE", "CHEATBLOCKTWO", "CHEATBLOCKTHREE", "CHEATBLOCKFOUR", "CHEATBLOCKFIVE",
       "CHEATOKBOX", "CHEATEXITBOX"]
FRAME = 40                 # the cursor frames an item 4 px all round
WALL = 16

scene = Scene(640, 480)
for i, kind in enumerate(ROW):
    scene.put(kind, ROW_X + i * PITCH, ROW_Y, ITEM, ITEM)
scene.cursor_walls(WALL)
# One step beyond either end of the row meets a wall.
scene.put("SOLIDPLYBLK", ROW_X - PITCH, ROW_Y - 24, 40, 80)
scene.put("SOLIDPLYBLK", ROW_X + len(ROW) * PITCH - 8, ROW_Y - 24, 40, 80)
scene.put("SELBLOCKER", ROW_X - 4, ROW_Y - 4, FRAME, FRAME)
scene.put("CHEATMENULOGO", 0, 0, 16, 16)
scene.put("CHEATSHOW", 0, 0, 16, 16)
# After the cursor, so an accepted all-levels code opens the stages that frame.
scene.put("CHEATALLLEV", 0, 0, 16, 16)
scene.write("CHEATROOM", "#100818", [
    {"name": "background_color", "type": "color", "value": "#ff100818"},
])
