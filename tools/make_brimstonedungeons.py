#!/usr/bin/env python3
"""Writes the Brimstone Dungeon stage and its recorded run:
assets/scenes/BRIMSTONEDUNGEONS.tmj.

The dungeon under the castle of brimstone, down two great shafts to its
deepest hall: the checkpoint lies on the hall's floor, 2,530 px down
(2540, 2530). Dark freaks, gorilla riders and the tarmons stamp along the
galleries over the halls, skeletons walk them, moths flutter under the
vaults and dragons hatch from their nests. Bounce blocks hang under the
vaults and a slab of purple stone glows in the deepest hall when trodden. Fire spinners burn and dragon
heads breathe from the gallery walls, smash blocks guard the high
galleries and lava glows in the pits. From the hall the way climbs out and
goes down once more to the boss's gate.
"""

from stage_kit import Stage

FREAK, RIDER = ("DARKFREAK", "darkfreakR"), ("GORENRIDER", "gorillariderR")
TARMON, BLACK = ("DARKTARMON", "tarmonR"), ("BLACKTARMON", "tarmonblackR")
BONES = ("BLACKBONE", "boneyR")


def fire_gallery(s, x, top, i):
    """Over the hall, out of the walk's way: a high gallery with coins, a
    fire spinner or a smash block on it, a dragon head breathing from its
    end, and a moth under the vault above."""
    gallery = top - 240
    s.ledge(x, gallery, 320, coins=5)
    if i % 2:
        s.centred("FIRESPINNER", "firespinner", x + 160, gallery - 60)
    else:
        s.put("SMASHSTOPMARK", x + 128, gallery - 170, 64, 16)
        s.put("SMASHBLOCK", x + 128, gallery - 160, 64, 64)
        s.put("TURNLEFTMARK", x + 128, gallery - 16, 64, 8)
    s.centred("FIRESPITTERR", "firespitterR", x + 336, gallery - 16)
    s.floater("BATHEMOTHL", "bathemothL", x + 160, gallery - 200)
    # A bounce block under the vault: a warrior jumping up from the gallery
    # into it is thrown back down.
    s.put("DUNGEONDBLOC", x + 32, gallery - 200, 32, 32)


def hall(s, walkers, pit=0, length=1500):
    """A hall: a run with a gallery of walkers, a fire gallery beyond and a
    pit of lava."""
    x = s.stretch(length, walkers, pit=0, pen_length=480)
    fire_gallery(s, x + 1100, s.top, len(s.pens))
    if pit:
        s.put("DRAGONCREATE", s.x + pit // 2 - 16, s.top - 480, 32, 32)
        s.put("BLUELAVADARK", s.x, s.height - 96, pit, 32)
        # Thrown axes come to rest on the lava's face.
        s.put("STOPMARKER", s.x, s.height - 100, pit, 4)
        s.pit(pit)
    return x


s = Stage("BRIMSTONEDUNGEONS", 11520, 2880, land="brimstone", background="#180a08")
s.begin(930, card="LOGODUNGEONTWO")
s.run(700, coins=5)
x = s.drop(800, 900, coins=5)
s.pen(x + 540, x + 860, [BONES, FREAK])
x = s.drop(800, 1500, coins=6)   # the deepest hall, the checkpoint on its floor
s.pen(x + 1100, x + 1440, [RIDER, BONES])
s.ledge(x + 560, s.top - 200, 160, floor="PURPLEFLOORSOLID", coins=3)  # a slab of purple stone
hall(s, [TARMON, FREAK], pit=192)
hall(s, [BLACK, RIDER], pit=224)
s.climb_up(900)
hall(s, [BONES, TARMON], length=1300)
x = s.drop(600, 1500, coins=6)
s.pen(x + 760, x + 1240, [FREAK, BLACK])
fire_gallery(s, x + 1000, s.top, 1)
hall(s, [RIDER, BONES])
s.run(s.width - s.x, coins=8)
s.checkpoint(2540, 2530)
s.item("HEALTHFULL", s.width - 300, s.top)
s.finish("TODUNGEONBOSS")
s.write()
