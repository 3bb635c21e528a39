#!/usr/bin/env python3
"""Writes the three stages of the Stone Heights and their recorded runs:
assets/scenes/STONEHEIGHTSONE.tmj, STONEHEIGHTSTWO.tmj, STONEHEIGHTSTHREE.tmj.

Mountain roads of grey stone. Hill men and mountain goats keep the ledges
over the road, the great trolls, the water trolls and the dark titans tramp
the wide ledges, and vultures circle the peaks. The mountain shakes where
the road crosses its faults, icicles hang under the overhangs and climbs
lead up the cliffs to ledges with coins and boulders. The first stage
opens with a rumble that sends rubble tumbling over the road; the third
shakes from start to end. The first stage runs along the
valley floor (checkpoint 1350 down), the second high on the ridge (240),
the third along the upper road (350).
"""

from stage_kit import Stage

BUM, GOAT = ("HEIGHTBUM", "heightbumR"), ("GOATZ", "goatR")
GROM, GROKK, DARK = ("GROM", "gianttrollR"), ("GROKK", "watertrollR"), ("DARKGROM", "titanR")


def mountain(s, x, top, i):
    """Past each pen: a fault that shakes the road, an overhang with an
    icicle, or a climb up the cliff to a ledge of coins."""
    kind = i % 3
    if kind == 0:
        s.put("QUAKEMAKER", x + 60, top - 200, 64, 200)
    elif kind == 1 and top >= 500:
        s.solid(x, top - 400, 192, 32)
        s.put("ICESPIKE", x + 88, top - 368, 16, 32)
    elif kind == 2:
        up = min(300, top - 100)
        s.climb(x + 40, top - up, top, floor_width=192)
        s.coins(x + 110, top - up - 24, 4, 40)
        # A boulder at the ledge's far edge.
        s.centred("ROCCA", "rocca", x + 264, top - up - 16)
    if i % 2:
        s.floater("VULTURE", "vulture", x + 200, max(top - 340, 60))


def rumble(s):
    """The mountain rumbles as the warrior sets out: a quake shakes the view
    a while and loose rubble tumbles across the cliff face high over the
    road, out of a jump's reach."""
    s.put("QUAKES", 0, 0, 16, 16)
    top = s.top
    for x, up in ((360, 180), (560, 250), (760, 210)):
        s.put("RUBBLEMOVING", x, top - up, 16, 16)


def trembling(s):
    """The upper road shakes the whole way: the quake lasts the stage and
    rubble keeps falling through it."""
    s.put("ALLLEVQUAKE", 0, 0, 16, 16)


def heights(name, card, exit_kind, width, height, lineup, checkpoint, last, shake=None):
    s = Stage(name, width, height, land="heights", background="#303848")
    s.begin(lineup[0][1], card=card)
    if shake:
        shake(s)
    s.lay(lineup, mountain)
    s.home_straight(exit_kind, checkpoint, last)


heights("STONEHEIGHTSONE", "LOGOSTONEHEIGHTSONE", "TOHEIGHTSTWO", 16640, 1600,
        [([BUM, GOAT], 1350, 192), ([GROM], 1350, 224), ([GOAT, BUM], 1310, 0), ([GROKK], 1350, 192),
         ([BUM, GOAT], 1350, 160), ([DARK], 1302, 224), ([GOAT, BUM], 1350, 0), ([GROM], 1350, 192),
         ([BUM, GOAT], 1350, 0)],
        (15250, 1350), [GROKK, GOAT], rumble)
heights("STONEHEIGHTSTWO", "LOGOSTONEHEIGHTSTWO", "TOHEIGHTSTHREE", 16640, 640,
        [([GOAT, BUM], 480, 192), ([GROKK], 440, 0), ([BUM, GOAT], 380, 224), ([DARK], 380, 0),
         ([GOAT, GOAT], 320, 192), ([GOAT], 260, 160), ([GOAT, GOAT], 240, 0), ([GOAT], 240, 224),
         ([GOAT, GOAT], 240, 0)],
        (15020, 240), [GOAT, GOAT])
heights("STONEHEIGHTSTHREE", "LOGOSTONEHEIGHTSTHREE", "TOHEIGHTSBOSS", 17280, 800,
        [([BUM, GOAT], 600, 224), ([DARK], 560, 0), ([GOAT, BUM], 500, 192), ([GROM], 440, 160),
         ([BUM, GOAT], 380, 0), ([GROKK], 350, 224), ([GOAT, BUM], 350, 0), ([DARK], 350, 192),
         ([BUM, GOAT], 350, 0), ([GROM], 350, 160)],
        (15700, 350), [GROKK, BUM], trembling)
