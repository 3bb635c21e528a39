#!/usr/bin/env python3
"""Writes assets/scenes/SOUNDTEST.tmj, the sound test with the music settings:
the song buttons in a row (previous, play, stop, next) under the settings'
caption, the two list buttons under "Music Type", the exit at the lower left,
the music-file button at the lower right, walls round the screen and the
cursor SONGSEL starting on no button. The song's title shows above the
"LOAD YOUR MUSIC" line, the level caption at the top left."""

from scene_writer import Scene

WALL = 16
SONG_ROW_Y = 128
SONG_BUTTONS = [("PREVSONGBOX", 96), ("PLAYSONGBOX", 224), ("STOPSONGBOX", 352), ("NEXTSONGBOX", 480)]
LIST_ROW_Y = 248
LIST_BUTTONS = [("RAVENFELLLIST", 176), ("TESSAROLIST", 368)]
CURSOR_START = (312, 320)

scene = Scene(640, 480)
scene.put("NAMESONG", 0, 0, 16, 16)
scene.put("DRAWLEVNAMES", 0, 0, 16, 16)
scene.put("MUSICLOGOOBJ", 320, 72, 16, 16)
for kind, x in SONG_BUTTONS:
    scene.put(kind, x, SONG_ROW_Y, 64, 48)
scene.put("MUSICSELTYPE", 320, 216, 16, 16)
for kind, x in LIST_BUTTONS:
    scene.put(kind, x, LIST_ROW_Y, 96, 48)
scene.put("EXITMUSANDSOUNDOBJ", 40, 384, 80, 32)
scene.put("RETROMUSUNLOAD", 552, 376, 48, 48)
scene.cursor_walls(WALL)
scene.put("SONGSEL", CURSOR_START[0], CURSOR_START[1], 16, 16)
scene.write("SOUNDTEST", "#100a1c", [
    {"name": "background_color", "type": "color", "value": "#ff100a1c"},
])
