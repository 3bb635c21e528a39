#!/usr/bin/env python3
"""Writes the boss loader scenes that need nothing but their land's backdrop
(the table below); a loader with more in it is written by its fight's own
generator.

A loader is one screen with its land's backdrop and LOADERNEXTLEV, which
goes on to the next scene in the scene order, the land's boss scene, 300
steps after the loader starts. The boss's name stands at the foot of the
screen all the while, over its land's music.
"""

from scene_writer import Scene
from cards_and_exits import dress_loader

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
    # The card naming the boss and the land's music (cards_and_exits.py).
    dress_loader(scene, name)
    scene.write(name, colour, [{"name": "background_color", "type": "color", "value": "#ff" + colour[1:]}])
