#!/usr/bin/env python3
"""Writes the three stages of the Kingdom of Draconan and their recorded
runs: assets/scenes/KINGDOMOFDARKNESSONE.tmj, KINGDOMOFDARKNESSTWO.tmj,
KINGDOMOFDARKNESSTHREE.tmj.

The Darkthrone's own land: a black road over pools of Draconan's burning
water, to the castle and through it. Sinners and the darker sinners strike
from the battlements above the road, the rotting dead, the garkons and the
creeping dark shamble along them, the horsemen ride their walls and the
dark riders charge; possessors float there and hurl their spells down, and
the death ninjas, phantoms, red horsemen, dark ogres and worshippers keep the
same walls.
Skull fires on the high ledges spit burning skulls into the sky, and black
flames burn in their holders along the walls. The first stage crosses the
land to the gate (checkpoint (17868, 860)); the second is the castle's long
hall (41,600 px, checkpoint (40640, 724)); the third climbs to the throne
(checkpoint (22790, 700)).
"""

from itertools import cycle, islice

from kingdom_pieces import (CREEP, DARKER, GARKON, HORSEMAN, NINJA, OGRE, PHANTOM, PHANTOMHORSE, POSSESOR, PRIEST,
                            RIDER, ROTT, SINNER, WORSHIPPER, burning_pit, flame_wall, skull_ledge)
from stage_kit import Stage

PAIRS = [(SINNER, ROTT), (GARKON, POSSESOR), (HORSEMAN, CREEP), (DARKER, NINJA), (RIDER, SINNER),
         (PHANTOM, DARKER), (POSSESOR, PRIEST), (ROTT, OGRE), (PHANTOMHORSE, GARKON), (WORSHIPPER, CREEP)]


def kingdom(name, card, exit_kind, width, start_top, tops, checkpoint, backdrop=None, first=0):
    s = Stage(name, width, 960, land="kingdom", backdrop=backdrop, background="#0a0610")
    s.begin(start_top, card=card)
    lineup = islice(cycle(PAIRS), first, first + len(tops))
    for i, (walkers, (top, pit)) in enumerate(zip(lineup, tops)):
        x = s.stretch(1500, walkers, top=top, pit=0, pen_length=420)
        skull_ledge(s, x + 1100, s.top) if i % 2 else flame_wall(s, x + 1080, s.top)
        if pit:
            burning_pit(s, pit)
    s.home_stretch(checkpoint, exit_kind)


def road(n, tops, pits):
    """n stretches whose tops and pits go round the two lists."""
    return list(zip(islice(cycle(tops), n), islice(cycle(pits), n)))


kingdom("KINGDOMOFDARKNESSONE", "LOGODARKNESSONE", "TODARKTWO", 18880, 860,
        road(10, (860, 820, 860, 900), (192, 224, 0, 256, 192)), (17868, 860))
kingdom("KINGDOMOFDARKNESSTWO", "LOGODARKNESSTWO", "TODARKTHREE", 41600, 724,
        road(23, (724, 684, 724, 764), (192, 0, 224, 256, 192, 0)), (40640, 724), backdrop="DARKNESSBACK", first=3)
kingdom("KINGDOMOFDARKNESSTHREE", "LOGODARKNESSTHREE", "TODARKBOSS", 23808, 700,
        road(13, (700, 660, 700, 740), (224, 192, 0, 256)), (22790, 700), backdrop="DARKNESSBACK", first=5)
