#!/usr/bin/env python3
"""Writes assets/scenes/CONTINUE.tmj, the continue screen: the YES and NO
boxes side by side, walls round the screen and the cursor CONTINUESELECT
starting below, between the boxes, on neither of them (A still held from the
last moment of play takes nothing). From its start the cursor reaches YES
by a few jumps up and to the left, NO up and to the right."""

from scene_writer import Scene

WALL = 16
BOX_W, BOX_H = 128, 64
YES_X, NO_X, BOXES_Y = 160, 352, 240
CURSOR_START = (312, 360)

scene = Scene(640, 480)
scene.put("CONTINUEYESBOX", YES_X, BOXES_Y, BOX_W, BOX_H)
scene.put("CONTINUENOBOX", NO_X, BOXES_Y, BOX_W, BOX_H)
scene.cursor_walls(WALL)
scene.put("CONTINUESELECT", CURSOR_START[0], CURSOR_START[1], 16, 16)
scene.write("CONTINUE", "#08121e", [
    {"name": "background_color", "type": "color", "value": "#ff08121e"},
])
