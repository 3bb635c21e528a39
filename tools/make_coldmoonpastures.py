#!/usr/bin/env python3
"""Writes the three stages of the Coldmoon Pastures and their recorded runs:
assets/scenes/COLDMOONPASTURESONE.tmj, COLDMOONPASTURESTWO.tmj,
COLDMOONPASTURESTHREE.tmj.

Frozen meadows under the cold moon. Moon freaks, vikings, wolves (grey,
blood-red and the great ones) and snow crabs keep the glacier shelves over
the road, the snow monsters and the big
grass bums tramp theirs, and crows wheel high over the warrior. Grass hands
reach out of the ice crags beside the road. High over each meadow the moon
dinosaurs stride right for ever (wrapping round at the scene's edge): a
warrior who climbs the glacier steps can ride one over the pastures. The
first stage lies low in a tall scene, its checkpoint far out on the meadow
at (17550, 2620), the view following the warrior.
"""

from stage_kit import Stage

TINT = "#ffc8d8f0"
FREAK, VIKING, WOLF = ("LARGEMOONFREAK", "darkcreeplargeR"), ("COLDMOONVIKING", "coldmoonvikingR"), ("WOLFY", "wolfyR")
CRAB, YETI, BUM = ("COLDCRABBER", "coldcrabR"), ("SNOWMONSTER", "abominableR"), ("GRASSBUMBIG", "grassbumXLR")
BLOODWOLF, BIGWOLF = ("BLOODWOLF", "bloodwolfR"), ("WOLFER", "wolfylargeR")
# The dinosaurs' lane lies this far above the highest road, over every
# jump's arc and the hands on the crags.
DINO_LANE = 360


def ice_crag(s, x, top, hand):
    """A crag of solid ice over the road with a grass hand in its top; the
    road below passes under it."""
    for i in range(6):
        s.put("SOLIDICE", x + i * 32, top - 240, 32, 32)
    s.put(hand, x + 80, top - 240 - 48, 32, 48)


def glacier_steps(s, x, top, lane):
    """Glacier shelves stepping up from the road to the dinosaurs' lane, a
    row of coins on the highest, from which a warrior jumps onto a passing
    dinosaur (whose back is `lane`)."""
    s.ledge(x, top - 160, 96, floor="GLACIEROBJ", thickness=16)
    s.ledge(x + 140, lane + 150, 96, floor="GLACIEROBJ", thickness=16, coins=3)


def crows(s, x, top):
    s.floater("AVIARY", "CrowR", x, top - 330)


def pastures(name, exit_kind, width, height, road, lineup, checkpoint=None, dinos=(), background="#101830"):
    s = Stage(name, width, height, backdrop="COLDMOONOUTBACK", music="COLDMOONMUS", background=background)
    s.tint = TINT
    s.begin(lineup[0][1])
    lane = min(top for _, top, _ in lineup) - DINO_LANE - 48
    for i, (walkers, top, pit) in enumerate(lineup):
        x = s.stretch(1500, walkers, top=top, pit=pit, pen_length=420)
        if i % 2:
            ice_crag(s, x + 1060, top, "GRASSHANDL" if i % 4 == 1 else "GRASSHANDR")
            crows(s, x + 760, top)
        else:
            glacier_steps(s, x + 1060, top, lane)
    s.run(s.width - s.x, top=road)
    for dx in dinos:
        s.put("MOONDINO", dx, lane, 96, 48)
    if checkpoint:
        cx, cy = checkpoint
        s.checkpoint(cx, cy)
        s.coins(cx + 80, cy - 24, 8)
        s.pen(cx + 300, cx + 800, [YETI, WOLF])
        s.item("HEALTHFULL", cx + 900, cy)
    else:
        s.coins(s.x - 900, road - 24, 8)
        s.item("HEALTHFULL", s.x - 400, road)
    s.finish(exit_kind)
    s.write()
    return s


# The first meadow: long and low, the sky high over it.
pastures("COLDMOONPASTURESONE", "TOCOLDMOONGRASSTWO", 18560, 2720, 2620,
         [([FREAK, WOLF], 2620, 192), ([VIKING, CRAB], 2620, 224), ([YETI, WOLF], 2580, 0),
          ([BUM, VIKING], 2580, 192), ([CRAB, FREAK], 2620, 160), ([WOLF, YETI], 2620, 224),
          ([VIKING, BUM], 2580, 0), ([FREAK, CRAB], 2580, 192), ([YETI, VIKING], 2620, 224),
          ([WOLF, BUM], 2620, 160)],
         (17550, 2620), dinos=(1200, 6400, 12800))
pastures("COLDMOONPASTURESTWO", "TOCOLDMOONGRASSTHREE", 14176, 960, 780,
         [([VIKING, WOLF], 860, 192), ([CRAB, YETI], 860, 224), ([FREAK, BUM], 820, 0),
          ([BIGWOLF, VIKING], 780, 192), ([YETI, CRAB], 780, 224), ([BUM, FREAK], 780, 160),
          ([VIKING, BLOODWOLF], 780, 0), ([CRAB, YETI], 780, 0)],
         dinos=(1500, 7000), background="#0c1428")
pastures("COLDMOONPASTURESTHREE", "TORIVERONE", 14176, 960, 860,
         [([BUM, CRAB], 860, 224), ([FREAK, VIKING], 820, 192), ([BLOODWOLF, BIGWOLF], 780, 0),
          ([VIKING, BUM], 820, 224), ([YETI, FREAK], 860, 160), ([CRAB, WOLF], 860, 192),
          ([FREAK, YETI], 860, 0), ([BUM, VIKING], 860, 0)],
         dinos=(2000, 8000), background="#0a1020")
