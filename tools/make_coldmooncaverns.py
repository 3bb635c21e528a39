#!/usr/bin/env python3
"""Writes the three stages of the Coldmoon Caverns and their recorded runs:
assets/scenes/COLDMOONCAVERNSONE.tmj, COLDMOONCAVERNSTWO.tmj,
COLDMOONCAVERNSTHREE.tmj.

Frozen caves under the cold moon, going down ledge by ledge into the deep
ice. Penguins and their soldiers charge along the ice galleries over the
cave floor, ice and miner penguins turn and strike, the frost king and the
polar bears stamp along theirs, snowmen and nomads walk. Icicles hang over
the galleries, blocks of solid ice stand on them and ice floats drift
between markers high under the cave roofs; blue rocks hang over the
blocks and push a climber back down. The first stage keeps its
checkpoint early (2500, 780) and goes down after it; the second goes down
three thousand px to its checkpoint on the deepest floor (10050, 3010); the
third starts by its checkpoint (1420, 1440), goes down and climbs out.
"""

from stage_kit import Stage

PENGUIN, SOLDIER = ("PENGUIN", "smkwpenguinR"), ("SOLDIERPENGUIN", "penguinarmyR")
ICEP, MINER = ("ICEEPENGUIN", "icepenguinR"), ("MINNERPENGUIN", "minerpenguinR")
KING, BEAR = ("PENGUINOKING", "kingfrostR"), ("POLARBEAR", "smkwbearR")
FROSTY, NOMAD = ("FROSTY", "frostyR"), ("ICENOMADjump", "icenomadR")


def ice_gallery(s, x, top, i):
    """Beside the cave floor, out of the walk's way: a glacier ledge with a
    block of solid ice and an icicle over it, and every other time an ice
    float drifting between markers above it."""
    s.ledge(x, top - 200, 192, coins=4)
    s.put("GLACIEROBJ", x, top - 200, 192, 16)
    s.put("SOLIDICE", x + 144, top - 232, 32, 32)
    s.put("ICESPIKE", x + 96 - 8, top - 480, 16, 32)
    # A blue rock hanging over the ice block, below the floats' way: a
    # warrior jumping up off the block into it is pushed back down.
    s.put("ROCBLU", x + 144, top - 380, 32, 32)
    if i % 2:
        y = top - 400  # a jump up from the glacier ledge
        s.put("TURNRIGHTMARK", x - 300, y - 16, 4, 48)
        s.put("TURNLEFTMARK", x + 500, y - 16, 4, 48)
        s.put("ICEEMOVPLATFORM", x, y, 96, 16)


def cavern(name, card, exit_kind, width, height, start_top, lineup, checkpoint):
    """Lays the lineup: ("floor", walkers, pit), ("down", depth, walkers)
    or ("up", height, walkers); the last run reaches the exit."""
    s = Stage(name, width, height, land="coldmooncaverns", background="#0c1420")
    s.begin(start_top, card=card)
    for i, (kind, arg, walkers) in enumerate(lineup):
        if kind == "floor":
            x = s.stretch(1500, walkers, pit=arg, pen_length=480)
        elif kind == "down":
            x = s.drop(arg, 1500, coins=6)
            s.pen(x + 760, x + 1240, list(walkers))
        else:
            s.climb_up(arg)
            x = s.stretch(1300, walkers, pit=0, pen_length=400)
        ice_gallery(s, x + 1180 if kind != "up" else x + 1020, s.top, i)
    s.run(s.width - s.x, coins=8)
    s.checkpoint(*checkpoint)
    s.item("HEALTHFULL", s.width - 300, s.top)
    s.finish(exit_kind)
    s.write()


cavern("COLDMOONCAVERNSONE", "LOGOCOLDMOONONE", "TOCOLDMOONTWO", 10560, 1920, 780,
       [("floor", 192, [PENGUIN, FROSTY]), ("floor", 224, [ICEP, NOMAD]), ("down", 400, [BEAR, SOLDIER]),
        ("floor", 192, [MINER, KING]), ("down", 420, [FROSTY, PENGUIN]), ("floor", 0, [NOMAD, ICEP])],
       (2500, 780))
cavern("COLDMOONCAVERNSTWO", "LOGOCOLDMOONTWO", "TOCOLDMOONTHREE", 12800, 3520, 700,
       [("floor", 192, [SOLDIER, FROSTY]), ("down", 600, [ICEP, PENGUIN]), ("floor", 224, [KING, NOMAD]),
        ("down", 600, [MINER, BEAR]), ("down", 560, [FROSTY, SOLDIER]), ("floor", 0, [PENGUIN, ICEP]),
        ("down", 550, [NOMAD, KING])],
       (10050, 3010))
cavern("COLDMOONCAVERNSTHREE", "LOGOCOLDMOONTHREE", "TOCOLDMOONBOSS", 10240, 2240, 1440,
       [("floor", 192, [PENGUIN, NOMAD]), ("down", 500, [ICEP, FROSTY]), ("floor", 224, [SOLDIER, BEAR]),
        ("up", 700, [MINER, KING]), ("up", 500, [PENGUIN, ICEP]), ("floor", 0, [FROSTY, SOLDIER])],
       (1420, 1440))
