#!/usr/bin/env python3
"""Writes the three stages of the River of Blood and their recorded runs:
assets/scenes/RIVEROFDEATHONE.tmj, RIVEROFDEATHTWO.tmj, RIVEROFDEATHTHREE.tmj.

Banks of black rock along a river of blood. Butchers, dark slayers and the
horned demons keep the ledges over the banks, the grim doctors and the
demons of fire patrol theirs, vampires charge a warrior who comes near and
bone throwers stand on the crags. Blood hands reach from the banks' tops
and the red river fills every gap in the road. The first stage is the high
bank (its checkpoint at (7880, 330)), ending at the path down to the
river's landing; the others follow the river to the skull's lair.
"""

from stage_kit import Stage

BUTCHER, SLAYER, DEMONB = ("BUTCHER", "butcherR"), ("DARKSLAYER", "darkslayerR"), ("DEMONIOTWO", "demoniobR")
DEMON, GRIM, VAMP = ("DEMONIO", "demonioR"), ("DRGRIMfire", "drgrimduR"), ("VAMPIERE", "vampiereR")
BONES = ("BONILLA", "bonetileR")


def crag(s, x, top, hand):
    """A crag above the bank with a bone thrower on it and a blood hand in
    its top (lower where the bank is high in the scene)."""
    up = min(260, top - 120)
    s.solid(x, top - up, 192, 32)
    s.put(hand, x + 16, top - up - 32, 32, 32)
    s.standing("BONEATTACKLEFT", "boneyL", x + 140, top - up)


def river(name, card, exit_kind, width, height, lineup, checkpoint):
    s = Stage(name, width, height, land="river", background="#200808")
    s.begin(lineup[0][1], card=card)
    s.lay(lineup, lambda st, x, top, i: crag(st, x + 60, top, "BLOODHANDL" if i % 2 else "BLOODHANDR"),
          water="REDWATERS")
    s.run(s.width - s.x)
    cx, cy = checkpoint
    s.checkpoint(cx, cy)
    s.coins(cx + 80, cy - 24, 8)
    s.pen(cx + 300, cx + 900, [BUTCHER, VAMP, GRIM])
    s.item("HEALTHFULL", cx + 1000, cy)
    s.finish(exit_kind)
    s.write()


river("RIVEROFDEATHONE", "LOGORIVERONE", "TORIVERLOGUETWO", 9600, 640,
      [([BUTCHER, DEMON], 330, 192), ([SLAYER, VAMP], 330, 224), ([DEMONB, GRIM], 330, 0),
       ([BONES, BUTCHER], 330, 192), ([DEMON, SLAYER], 330, 0)],
      (7880, 330))
river("RIVEROFDEATHTWO", "LOGORIVERTWO", "TORIVERTHREE", 16000, 960,
      [([VAMP, BUTCHER], 860, 192), ([GRIM, DEMONB], 820, 224), ([SLAYER, BONES], 780, 0),
       ([DEMON, VAMP], 740, 192), ([BUTCHER, GRIM], 700, 224), ([DEMONB, SLAYER], 680, 160),
       ([BONES, DEMON], 680, 192), ([VAMP, GRIM], 680, 224), ([BUTCHER, DEMONB], 680, 0)],
      (14440, 680))
river("RIVEROFDEATHTHREE", "LOGORIVERTHREE", "TORIVERBOSS", 16000, 960,
      [([SLAYER, GRIM], 860, 224), ([BONES, VAMP], 820, 192), ([DEMON, BUTCHER], 760, 0),
       ([DEMONB, SLAYER], 700, 192), ([VAMP, DEMON], 640, 224), ([GRIM, BONES], 580, 160),
       ([BUTCHER, VAMP], 570, 192), ([SLAYER, DEMONB], 570, 224), ([DEMON, GRIM], 570, 0)],
      (14780, 570))
