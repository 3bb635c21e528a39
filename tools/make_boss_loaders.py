#!/usr/bin/env python3
"""Writes the three boss loader scenes of the first lands: OGREBOSSLOADER,
HORDEBOSSLOADER and DUNGEONBOSSLOADER.

A loader is one screen with its land's backdrop and LOADERNEXTLEV, which
goes on to the next scene in the scene order, the land's boss scene, 300
steps after the loader starts. The title cards that will name each boss
are not placed yet.
"""

from scene_writer import Scene

LOADERS = [
    # scene, backdrop, background colour
    ("OGREBOSSLOADER", "WARHAMMERBACK", "#1a1428"),
    ("HORDEBOSSLOADER", "DARKBACK", "#0c0a14"),
    ("DUNGEONBOSSLOADER", "UNDERGROUNDBACK", "#140c0c"),
    ("MANOBLUEBOSSLOADER", "LIGHTSBACK", "#0c1020"),
    ("STONEHEIGHTSLOADER", "HEIGHTSBACK", "#141c2c"),
    ("EMERALDSTONESLOADER", "EMERALDBACK", "#0a1a14"),
    ("KINGOFTHESEASBOSSLOADER", "PARADISEBACK", "#0a1c24"),
    ("RIVERBOSSLLOADER", "BLOODBACK", "#1a0608"),
    ("SANDTOMBOFKAHLOADER", "TOMBBACK", "#1e160a"),
    ("ROTTENUNDERGROUNDBOSSLOADER", "UNDERGROUNDBACK", "#100c10"),
    ("COLDMOONCAVERNSLOADER", "COLDMOONBACK", "#0a1420"),
]

for name, backdrop, colour in LOADERS:
    scene = Scene(640, 480)
    scene.put(backdrop, 0, 0, 32, 32)
    scene.put("LOADERNEXTLEV", 32, 0, 16, 16)
    scene.write(name, colour, [{"name": "background_color", "type": "color", "value": "#ff" + colour[1:]}])
