#!/usr/bin/env python3
"""Writes the three stages of the Cursed Sands of Veldra and their recorded
runs: assets/scenes/SANDSOFVELDRAONE.tmj, SANDSOFVELDRATWO.tmj,
SANDSOFVELDRATHREE.tmj.

Dunes under a burning sky. Desert ninjas, freaks and gremlins keep their
rocks above the road, hunters and fat camels tramp the high dunes, and
vultures wheel over the warrior, and the wind gods walk the high rocks. Sand hands reach out of the dune tops and
twisters wander the ridges (a warrior who climbs to them is lifted away);
the wind blows sand across the road. The second stage is the long crossing
(22,400 px) up onto the high dunes of its checkpoint (21920, 380).
"""

from stage_kit import Stage

H = 960
NINJA, GREMLIN, FREAK = ("DESERTNINJA", "desertninjaR"), ("DESERTGREMLIN", "desertgremlinR"), ("DESERTFREAK", "desertfreakR")
HUNTER, CAMEL = ("HUNTER", "hunterR"), ("URAFATCAMEL", "urafatcamelR")
WINDGOD = ("WINDGOD", "windgoddR")


def dune_top(s, x, top, hand="DESERTHANDL"):
    """A rock above the road with a sand hand in it and a twister on its
    ridge; the wind blows by the road below."""
    s.solid(x, top - 240, 192, 32)
    s.put(hand, x + 40, top - 240 - 32, 32, 32)
    s.standing("TWIZTER", "twizter", x + 140, top - 240)
    s.put("WINDER", x + 100, top - 32, 24, 32)


def vultures(s, x, top):
    s.floater("VULTURE", "vulture", x, top - 330)


def sands_one():
    s = Stage("SANDSOFVELDRAONE", 12000, H, land="sands", background="#d89a50")
    s.begin(740, card="LOGOSANDSONE")
    x = s.stretch(1300, [NINJA, GREMLIN], pit=0)
    s.pit(192)
    x = s.stretch(1500, [FREAK, HUNTER])
    dune_top(s, x + 100, 740)
    vultures(s, x + 700, 740)
    x = s.stretch(1400, [CAMEL, NINJA], top=700, pit=224)
    x = s.stretch(1500, [GREMLIN, WINDGOD, FREAK], top=740)
    dune_top(s, x + 120, 740, "DESERTHANDR")
    vultures(s, x + 900, 740)
    x = s.stretch(1400, [HUNTER, NINJA])
    s.ledge(x + 80, 540, 192, coins=4)
    s.item("POINTSHUNDREDITEM", x + 176, 540)
    x = s.stretch(1500, [CAMEL, GREMLIN], pit=160)
    x = s.run(s.width - s.x)
    s.checkpoint(10430, 740)
    s.pen(10600, 11300, [FREAK, NINJA])
    vultures(s, 11500, 740)
    s.coins(10500, 716, 8)
    s.item("HEALTHFULL", 11600, 740)
    s.finish("TOSANDSTWO")
    s.write()


def sands_two():
    s = Stage("SANDSOFVELDRATWO", 22400, H, land="sands", background="#d88a40")
    s.begin(860, card="LOGOSANDSTWO")
    lineup = [[NINJA, GREMLIN], [FREAK, HUNTER], [CAMEL], [GREMLIN, NINJA], [HUNTER, FREAK],
              [NINJA, CAMEL], [GREMLIN, FREAK], [HUNTER, NINJA]]
    # The long climb up the dunes: eight rises of 60 px to the high dunes.
    top = 860
    for i, walkers in enumerate(lineup):
        x = s.stretch(1500, walkers, top=top, pit=192 if i % 2 else 0)
        if i % 3 == 1:
            dune_top(s, x + 100, top, "DESERTHANDR" if i % 2 else "DESERTHANDL")
        if i % 2 == 0:
            vultures(s, x + 800, top)
        top -= 60
    x = s.stretch(1600, [CAMEL, GREMLIN], top=380, pit=224)
    x = s.stretch(1600, [FREAK, NINJA], top=380, pit=0)
    x = s.run(s.width - s.x)
    s.checkpoint(21920, 380)
    s.coins(21000, 356, 10)
    s.item("HEALTHFULL", 21400, 380)
    s.finish("TOSANDSTHREE")
    s.write()


def sands_three():
    s = Stage("SANDSOFVELDRATHREE", 16000, H, land="sands", background="#c87a38")
    s.begin(860, card="LOGOSANDSTHREE")
    x = s.stretch(1400, [GREMLIN, NINJA])
    x = s.stretch(1500, [HUNTER, FREAK], top=820)
    dune_top(s, x + 120, 820)
    vultures(s, x + 800, 820)
    x = s.stretch(1500, [CAMEL, GREMLIN], top=860, pit=256)
    x = s.stretch(1400, [NINJA, FREAK])
    s.ledge(x + 80, 660, 192, coins=4)
    x = s.stretch(1500, [HUNTER, WINDGOD, GREMLIN], top=812)
    dune_top(s, x + 100, 812, "DESERTHANDR")
    x = s.stretch(1500, [CAMEL, NINJA], top=860, pit=224)
    vultures(s, x + 700, 860)
    x = s.stretch(1400, [FREAK, HUNTER], pit=0)
    s.pit(160)
    x = s.stretch(1400, [GREMLIN, NINJA], pit=0)
    x = s.run(s.width - s.x)
    s.checkpoint(14560, 860)
    s.pen(14700, 15300, [CAMEL, FREAK])
    s.coins(14600, 836, 6)
    s.item("HEALTHFULL", 15600, 860)
    s.finish("TOSANDSBOSS")
    s.write()


sands_one()
sands_two()
sands_three()
