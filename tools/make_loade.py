#!/usr/bin/env python3
"""Writes assets/scenes/LOADE.tmj, the file select: three slot boxes (A loads
the slot, B starts a new game in it), a delete box beside each (X erases the
slot's file), walls round the screen and the cursor THEFILESEL starting on
no box."""

from scene_writer import Scene

WALL = 16
SLOT_X, DELETE_X = 192, 392
ROWS_Y = [120, 200, 280]
SLOTS = [("SLOTBOXONE", "DELETEBOXONE"), ("SLOTBOXTWO", "DELETEBOXTWO"), ("SLOTBOXTHREE", "DELETEBOXTHREE")]
CURSOR_START = (312, 392)

scene = Scene(640, 480)
for (slot, delete), y in zip(SLOTS, ROWS_Y):
    scene.put(slot, SLOT_X, y, 160, 48)
    scene.put(delete, DELETE_X, y, 64, 48)
scene.cursor_walls(WALL)
scene.put("THEFILESEL", CURSOR_START[0], CURSOR_START[1], 16, 16)
scene.write("LOADE", "#08121e", [
    {"name": "background_color", "type": "color", "value": "#ff08121e"},
])
