#!/usr/bin/env python3
"""Writes the three stages of the Sacred Gods and their recorded runs:
assets/scenes/SACREDGODSONE.tmj, SACREDGODSTWO.tmj, SACREDGODSTHREE.tmj.

The mountain of the old gods: terraces stacked up its face, joined by
climbing walls. Blue gods, shamans, red-caped gods and tree gods walk the
shrine floors over the terraces, mystic lions prowl, the elephant and
gorilla gods stamp along theirs, and doves swarm from the shrines high
above. Holy water fills the clefts, springs and rising air lift a warrior
to the high shrines. The first stage steps down the terraces to its
checkpoint (7904, 2100) and climbs on; the second is the great climb,
more than 7,500 px from its checkpoint by the foot of the mountain
(5320, 7380) to the summit; the third climbs to the gods' gate.
"""

from stage_kit import Stage

BLUE, SHAMAN, RED = ("BLUEGOD", "ancientgodR"), ("WARRIORZ", "shamanRwalk"), ("REDCAPEDGOD", "redgoldR")
TREE, LION = ("TREEGODD", "treegodR"), ("MYSTICLION", "mysticlionR")
ELEPHANT, GORILLA = ("ELEPHANTGODOBJ", "elephantgodR"), ("GORILLAGOD", "gorillagodR")


def shrine(s, x, top, i):
    """Above a terrace, out of the walk's way: a high shrine floor reached
    by a spring on a ledge, or a column of rising air, with coins; a dove
    shrine over it."""
    s.ledge(x, top - 180, 128)
    if i % 2:
        s.put("SPRINGPAD", x + 48, top - 196, 32, 16)
    else:
        s.put("GRAVITYUPZONE", x + 32, top - 520, 64, 300)
    s.ledge(x - 64, top - 560, 256, coins=5)
    s.put("DOVEFLYCREATE", x + 64, top - 640, 32, 32)


def terrace(s, walkers, length=1500, pit=0, holy=False):
    """A terrace: a run with a shrine floor of walkers and a high shrine,
    ending in a cleft (of holy water when `holy`)."""
    x = s.run(length, coins=6)
    if walkers:
        s.pen(x + 560, x + 560 + min(480, length - 760), list(walkers))
    shrine(s, x + length - 300, s.top, len(s.pens))
    if pit:
        s.pit(pit, water="GODWATERS" if holy else None)
    return x


def mountain(name, exit_kind, width, height, start_top, lineup, checkpoint=None, words=False):
    """Lays the lineup: ("terrace", walkers, pit), ("down", depth, walkers)
    or ("up", height, walkers); the last run reaches the exit."""
    s = Stage(name, width, height, land="sacredgods", background="#201830")
    s.begin(start_top)
    if words:
        s.put("SACREDGODSWORDSS", 96, 32, 16, 16)
    for kind, arg, walkers in lineup:
        if kind == "terrace":
            terrace(s, walkers, pit=arg, holy=True)
        elif kind == "down":
            x = s.drop(arg, 1500, coins=6)
            s.pen(x + 760, x + 1240, list(walkers))
        else:
            s.climb_up(arg)
            terrace(s, walkers, length=1300)
    last = s.run(s.width - s.x, coins=8)
    if checkpoint:
        s.checkpoint(*checkpoint)
    s.item("HEALTHFULL", s.width - 300, s.top)
    s.finish(exit_kind)
    s.write()
    return last


mountain("SACREDGODSONE", "TOGODSTWO", 11520, 2560, 1300,
         [("terrace", 192, [BLUE, LION]), ("down", 400, [SHAMAN, RED]), ("terrace", 224, [TREE, ELEPHANT]),
          ("down", 400, [GORILLA, BLUE]), ("terrace", 0, [LION, SHAMAN]),
          ("up", 700, [RED, TREE]), ("up", 600, [ELEPHANT, GORILLA])],
         (7904, 2100), words=True)
mountain("SACREDGODSTWO", "TOGODSTHREE", 14720, 7680, 7380,
         [("terrace", 192, [BLUE, SHAMAN]), ("terrace", 224, [LION, RED]), ("terrace", 0, [TREE, GORILLA]), ("terrace", 0, [RED, BLUE]),
          ("up", 1100, [ELEPHANT, BLUE]), ("up", 1100, [SHAMAN, LION]), ("up", 1100, [RED, TREE]),
          ("up", 1100, [GORILLA, ELEPHANT]), ("up", 1100, [BLUE, RED]), ("up", 1100, [LION, SHAMAN])],
         (5320, 7380))
mountain("SACREDGODSTHREE", "TOGODSCUT", 8640, 2880, 2600,
         [("terrace", 192, [GORILLA, LION]), ("terrace", 224, [BLUE, ELEPHANT, SHAMAN]),
          ("up", 800, [SHAMAN, TREE]), ("up", 700, [RED, GORILLA]), ("up", 400, [ELEPHANT, LION, BLUE])])
