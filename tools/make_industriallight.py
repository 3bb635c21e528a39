#!/usr/bin/env python3
"""Writes the three stages of the City of the Industrial Light and their
recorded runs: assets/scenes/INDUSTRIALLIGHTONE.tmj, INDUSTRIALLIGHTTWO.tmj,
INDUSTRIALLIGHTTHREE.tmj.

The lit city of the future: plasma men and the future gods walk the
gantries over the streets, the old soldiers, chaos ninjas and fiery guards
patrol theirs and fire down the street, and soldier flies swarm from their
hives. Barrels and TNT stand on the gantries, charged fences guard the
stairs, and pillars of light lift a warrior who steps into them up to the
roofs. As the first stage opens a lift rises from its street past the
roofs; lift floors of light fall for ever down the shaft of its first gap,
and a step in the wall of its third gap gives a warrior who falls short a
foothold to jump back out from. The first stage keeps the sabre's spot on the roof over its start,
the sabre coming down onto the street below; the third hides the moon on
its highest roof, the way to the Sacred Gods.
"""

from stage_kit import Stage

H = 960
PLASMA, FUTURO = ("PLASMA", "PlasmaWalkR"), ("FUTUROGOD", "futuruR")
ZET, KHAOZ, GUARD = ("ZET", "oldsoldierR"), ("KHAOZ", "chaosninjaR"), ("FIERYGUARD", "fieryguardR")


def gantry_stores(s, x, top):
    """Barrels and a TNT box on a gantry above the street, a charged fence
    at its end."""
    s.ledge(x, top - 200, 224)
    s.put("OILDEBARREL", x + 40, top - 232, 24, 32)
    s.put("CHEMDBARREL", x + 90, top - 232, 24, 32)
    s.put("TNTBOMB", x + 150, top - 224, 24, 24)
    s.put("BATFENCE1", x + 224, top - 264, 32, 64)


def light_lift(s, x, top, roof):
    """A pillar of light on a ledge (a jump up from the street) that lifts
    a warrior to a roof with coins."""
    s.ledge(x, top - 180, 128)
    s.put("LIGHTGRAVITATOR", x + 48, top - 180 - 64, 32, 64)
    s.ledge(x - 64, roof, 256, coins=5)


def hive(s, x, top):
    s.put("SOLDIERFLYCREATE", x, top - 420, 32, 32)


def city_block(s, x, top, i):
    """Past each pen, in turn: a gantry with its hive over the street, or a
    pillar of light up to the roofs."""
    if i % 2:
        gantry_stores(s, x, top)
        hive(s, x - 280, top)
    else:
        light_lift(s, x + 60, top, top - 520)


def city(name, card, exit_kind, width, start_top, lineup, checkpoint, extra=None):
    s = Stage(name, width, H, land="industrial", background="#101828")
    s.begin(start_top, card=card)
    # Each stretch: a pen, then by the far end a gantry or a pillar of light
    # beside the street, clear of the jumps.
    s.lay(lineup, city_block, pen_length=420)
    s.run(s.width - s.x)
    cx, cy = checkpoint
    s.checkpoint(cx, cy)
    s.coins(cx + 100, cy - 24, 6)
    s.item("HEALTHFULL", cx + 400, cy)
    if extra:
        extra(s)
    s.finish(exit_kind)
    s.write()


def lifts(s):
    """The first stage's lifts: one rising from the street as the stage
    opens (it has gone past the roofs before a warrior gets near), lift
    floors of light falling down the shaft of the first gap where the walk
    over it is still rising, and a step low in the third gap's wall."""
    s.put("VMOVINGFLOOR", 420, 860 - 110, 96, 16)
    for y in (120, 440, 760):
        s.put("VMOVLIGHTFLOOR", 1520, y, 96, 16)
    s.put("MOVINGFLOOR", 4724, 780 + 100, 96, 16)


def sabre_roof(s):
    # The sabre's spot on the roof over the start; the sabre comes down at
    # x 640 onto the boss floor laid in the street there.
    s.ledge(560, 860 - 420, 224)
    s.put("SABRESPOT", 624, 860 - 420 - 32, 32, 32)
    s.put("BOSSFLOOR", 576, 860, 128, 32)
    lifts(s)


def moon_roof(s):
    # The highest roof, over the last stretch: a light lifts a warrior there,
    # where the moon rolls between its markers over a bouncing floor.
    x, top = 9600, 780
    s.ledge(x, top - 180, 128)
    s.put("LIGHTGRAVITATOR", x + 48, top - 180 - 64, 32, 64)
    roof = 200
    s.put("MAINFLOOR", x - 200, roof, 480, 32)
    s.put("BOUNCESURFACE", x - 200, roof - 16, 480, 16)
    s.put("TURNRIGHTMARK", x - 200, roof - 160, 4, 144)
    s.put("TURNLEFTMARK", x + 276, roof - 160, 4, 144)
    s.item("CMOON", x + 40, roof - 60, 24, 24)


city("INDUSTRIALLIGHTONE", "LOGOCITYONE", "TOFIERYTWO", 10400, 860,
     [([PLASMA, ZET], 860, 192), ([FUTURO, KHAOZ], 820, 0), ([GUARD, PLASMA], 780, 224),
      ([ZET, FUTURO], 740, 0), ([KHAOZ, PLASMA], 740, 192), ([GUARD, ZET], 740, 160)],
     (9280, 740), sabre_roof)
def last_gantry(s):
    # The street's last gantry, past the checkpoint, and a flat roof before it.
    s.ledge(9000, 860 - 200, 256, floor="MAINFLOORFLAT", coins=5)
    s.pen(9400, 10100, [PLASMA, ZET, FUTURO])


city("INDUSTRIALLIGHTTWO", "LOGOCITYTWO", "TOFIERYTHREE", 10400, 860,
     [([FUTURO, GUARD], 860, 224), ([PLASMA, KHAOZ], 860, 0), ([ZET, FUTURO], 820, 192),
      ([GUARD, PLASMA], 860, 224), ([KHAOZ, ZET], 860, 0)],
     (8860, 860), last_gantry)
city("INDUSTRIALLIGHTTHREE", "LOGOCITYTHREE", "TOFIERYBOSS", 12000, 860,
     [([PLASMA, GUARD], 860, 192), ([ZET, KHAOZ], 820, 0), ([FUTURO, PLASMA], 780, 224),
      ([GUARD, ZET], 780, 0), ([KHAOZ, FUTURO], 780, 192), ([PLASMA, ZET], 780, 160)],
     (10990, 780), moon_roof)
