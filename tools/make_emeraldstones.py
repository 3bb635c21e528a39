#!/usr/bin/env python3
"""Writes the three stages of the Emerald Nights and their recorded runs:
assets/scenes/EMERALDSTONESONE.tmj, EMERALDSTONESTWO.tmj,
EMERALDSTONESTHREE.tmj.

The jade cities under the emerald night. Emerald warriors, riders and
priests keep the terraces above the road, the masked ones and the voloto
shamans patrol theirs and shoot, emerald spikes hang from the lintels and
fall on a warrior passing below, and jade floors (they give way under a
warrior) carry coins over the road. The third stage keeps the Emerald
King on a jade ledge over its far end: stomp him for his crown.
"""

from stage_kit import Stage

WARRIOR, RIDER, PRIEST = ("EMWARRIOR", "emeraldwarriorR"), ("EMRIDER", "emeraldriderR"), ("EMPRIEST", "emeraldpriestR")
VOLOTO, MASK = ("VOLOTO", "volotoR"), ("MASKOFUR", "maskofurR")


def jade_city(s, x, top, i):
    """Past each pen: a lintel with an emerald spike, or a jade floor with
    coins a jump reaches."""
    if i % 2:
        s.solid(x, top - 292, 160, 32)
        s.put("EMERALDSPIKEFALL", x + 72, top - 260, 16, 32)
        s.put("EMERALDSPIKEFLOOR", x - 40, top - 8, 240, 8)
    else:
        s.put("JADEFLOOROBJ", x, top - 190, 224, 32)
        s.coins(x + 24, top - 214, 5, 40)


def emerald(name, card, exit_kind, width, height, backdrop, lineup, checkpoint, last, extra=None):
    s = Stage(name, width, height, land="emerald", backdrop=backdrop, background="#06140c")
    s.begin(lineup[0][1], card=card)
    s.lay(lineup, jade_city)
    if extra:
        extra(s)
    s.home_straight(exit_kind, checkpoint, last)


def emerald_king(s):
    # The king on a jade ledge above the road's far part: stomped from above.
    s.ledge(18600, 1340 - 200, 256)
    s.item("GETEMERALDKING", 18728, 1340 - 200, 24, 24)


emerald("EMERALDSTONESONE", "LOGOEMERALDNIGHTSONE", "TOEMERALDTWO", 16000, 960, "EMERALDBACK",
        [([WARRIOR, PRIEST], 860, 192), ([RIDER, VOLOTO], 820, 224), ([MASK, WARRIOR], 760, 0),
         ([PRIEST, RIDER], 700, 192), ([VOLOTO, MASK], 640, 160), ([WARRIOR, PRIEST], 580, 224),
         ([RIDER, MASK], 560, 0), ([VOLOTO, WARRIOR], 560, 192), ([PRIEST, RIDER], 560, 0)],
        (14420, 560), [MASK, VOLOTO])
emerald("EMERALDSTONESTWO", "LOGOEMERALDNIGHTSTWO", "TOEMERALDTHREE", 22400, 960, "EMERALDwWATERBACK",
        [([WARRIOR, VOLOTO], 860, 192), ([PRIEST, RIDER], 860, 224), ([MASK, WARRIOR], 820, 0),
         ([RIDER, PRIEST], 860, 192), ([VOLOTO, MASK], 860, 160), ([WARRIOR, RIDER], 812, 224),
         ([PRIEST, VOLOTO], 860, 0), ([MASK, WARRIOR], 860, 192), ([RIDER, PRIEST], 820, 160),
         ([VOLOTO, MASK], 860, 224), ([WARRIOR, PRIEST], 860, 0), ([RIDER, VOLOTO], 860, 192),
         ([MASK, RIDER], 860, 0)],
        (20440, 860), [PRIEST, WARRIOR])
emerald("EMERALDSTONESTHREE", "LOGOEMERALDNIGHTSTHREE", "TOEMERALDBOSS", 21760, 1600, "EMERALDBAKK",
        [([PRIEST, MASK], 1340, 224), ([WARRIOR, RIDER], 1340, 192), ([VOLOTO, PRIEST], 1300, 0),
         ([MASK, WARRIOR], 1340, 160), ([RIDER, VOLOTO], 1340, 224), ([PRIEST, MASK], 1292, 192),
         ([WARRIOR, RIDER], 1340, 0), ([VOLOTO, PRIEST], 1340, 192), ([MASK, WARRIOR], 1300, 160),
         ([RIDER, VOLOTO], 1340, 224), ([PRIEST, MASK], 1340, 0), ([WARRIOR, RIDER], 1340, 0)],
        (20040, 1340), [VOLOTO, MASK], emerald_king)
