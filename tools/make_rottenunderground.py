#!/usr/bin/env python3
"""Writes the three stages of the Underground Labyrinth and their recorded
runs: assets/scenes/ROTTENUNDERGROUNDONE.tmj, ROTTENUNDERGROUNDTWO.tmj,
ROTTENUNDERGROUNDTHREE.tmj.

The old mines under the rotten land. The gross ones, skull ghosts and grim
ones shamble along the mine galleries above the tunnel floor, rune stones
charge, bone beasts tramp the deep galleries and reptile men leap from
theirs. Acid drips from the tunnel roofs into the pools it has eaten in
the floor, loaded carts stand on the galleries, one rolls to and fro along
the last, and rubble keeps falling down the old shafts. The first stage has
no checkpoint; the second keeps its checkpoint by the first shaft
(1920, 1370), the third deep in the workings (5850, 1220).
"""

from stage_kit import Stage

GROSS, SKULL, GRIM = ("GROSS", "grossR"), ("SKULLGHOST", "skullghostR"), ("GRIMMIE", "grimmyR")
RUNE, BONEB, REPT = ("RUNE", "runeR"), ("BONEBEASTA", "bonebeastR"), ("REPTILLA", "reptilianR")


def workings(s, x, top, i):
    """A roof beam that drips acid into a pool on the tunnel floor, a cart
    on the gallery's end, and a shaft of falling rubble beside the tunnel."""
    s.solid(x, top - 400, 160, 32)
    s.put("ACIDDRIPER", x + 64, top - 368, 32, 8)
    s.put("ACIDFLOOR", x + 32, top - 16, 96, 16)
    s.put("MINECART", x + 200, top - 124 - 40, 48, 40)
    if i % 2:
        s.put("ARUBBLE", x + 300, 40, 32, 32)


def labyrinth(name, card, exit_kind, width, height, lineup, checkpoint=None, extra=None):
    s = Stage(name, width, height, land="underground", background="#141008")
    s.begin(lineup[0][1], card=card)
    s.lay(lineup, workings)
    last = s.run(s.width - s.x)
    if checkpoint:
        cx, cy = checkpoint
        s.checkpoint(cx, cy)
    gallery = s.pen(last + 560, last + 1260, [GROSS, RUNE, SKULL])
    # A loaded cart rolls along the last gallery, turned by its end markers.
    s.standing("MOVLEFTCART", "minecart", last + 1100, gallery)
    s.coins(last + 100, s.top - 24, 8)
    s.item("HEALTHFULL", s.width - 300, s.top)
    s.finish(exit_kind)
    s.write()


labyrinth("ROTTENUNDERGROUNDONE", "LOGOUNDERGOUNDONE", "TOGROUNDTWO", 11520, 960,
          [([GROSS, SKULL], 860, 192), ([RUNE, GRIM], 820, 224), ([BONEB, REPT], 860, 0),
           ([SKULL, RUNE], 860, 192), ([GRIM, GROSS], 812, 160), ([REPT, BONEB], 860, 0)])
labyrinth("ROTTENUNDERGROUNDTWO", "LOGOUNDERGOUNDTWO", "TOGROUNDTHREE", 12800, 1600,
          [([GROSS, GRIM], 1370, 0), ([SKULL, RUNE], 1370, 192), ([REPT, BONEB], 1330, 224),
           ([GRIM, SKULL], 1370, 0), ([RUNE, GROSS], 1370, 192), ([BONEB, REPT], 1322, 160),
           ([SKULL, GRIM], 1370, 0)],
          (1920, 1370))
labyrinth("ROTTENUNDERGROUNDTHREE", "LOGOUNDERGOUNDTHREE", "TOGROUNDBOSS", 11520, 1440,
          [([BONEB, GROSS], 1220, 192), ([REPT, SKULL], 1220, 224), ([GRIM, RUNE], 1180, 0),
           ([GROSS, BONEB], 1220, 192), ([SKULL, REPT], 1220, 0), ([RUNE, GRIM], 1220, 224)],
          (5850, 1220))
