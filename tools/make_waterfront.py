#!/usr/bin/env python3
"""Writes the three stages of the Island of the King and their recorded
runs: assets/scenes/WATERFRONTONE.tmj, WATERFRONTTWO.tmj, WATERFRONTTHREE.tmj.

The King's paradise: sandy shores broken by lagoons. Snapping turtles,
man-eating plants, snakes and yellow cobras keep the terraces over the
beach, the coconut throwers
sit up in the palm crowns, crows wheel over the shore and paradise birds
flock overhead. The lagoons are deep: biters swim between their markers,
the sea turtles paddle across (a warrior can ride one) and bright fish
dart by. The third stage forks past its checkpoint: the road jumps a last
gap on to the King's cliff (the boss), while a warrior who drops into the
gap walks the shore below the cliff to the way to the Stone Heights.
"""

from stage_kit import Stage

TINT = "#ffe0d0a0"
SNAPPER, MANEATER = ("SNAPPTURTLE", "giantsnapR"), ("MANEATER", "maneaterR")
COBRA, SNAKE = ("YELLOWCOBRA", "yellowcobraR"), ("SNAKES", "snakerR")
STRETCH = 1500


def lagoon(s, width):
    """A deep lagoon in the road: a biter and a sea turtle each between a
    pair of markers, and a bright fish darting along its floor."""
    x0, top = s.x, s.top
    s.pit(width, water="WATERICEE")
    for y, h in ((top + 128, 64), (top + 60, 40), (top + 260, 40)):
        s.put("TURNRIGHTMARK", x0, y, 4, h)
        s.put("TURNLEFTMARK", x0 + width - 4, y, 4, h)
    s.centred("BITEL", "biteL", x0 + width // 2, top + 160)
    s.put("TURTLEGOD", x0 + 16, top + 64, 96, 32)
    s.put("AQUAFISH" if width % 64 else "PINKFISH", x0 + width // 3, top + 270, 32, 16)


def palm(s, x, top, thrower):
    """A palm crown over the beach with a coconut thrower in it, high enough
    that a warrior walking below is out of its sight."""
    s.ledge(x, top - 320, 160)
    s.standing(thrower, thrower.lower(), x + 80, top - 320)


def terrace(s, x, top):
    """A sandy terrace over the beach with coins, under a crow and, higher,
    a paradise bird calling."""
    s.ledge(x, top - 160, 192, coins=4)
    s.floater("AVIARY", "CrowR", x + 96, top - 330)
    s.floater("PARADISEBIRD", "paradisebirdL", x + 220, top - 420)


def island(name, card, exit_kind, height, lineup, tail, checkpoint=None, fork=None, background="#3070b0"):
    """A stage of stretches (walkers on the terrace, road top, lagoon width)
    and then `tail` px of shore: the checkpoint on it, and the fork if any
    (its walk, exit, lower way's length, the road left after it)."""
    width = sum(STRETCH + pit for _, _, pit in lineup) + tail
    s = Stage(name, width, height, backdrop="PARADISEBACK", music="KINGSPARADISEMUS", background=background)
    s.tint = TINT
    s.begin(lineup[0][1], card=card)
    s.put("BIRDCREATE", 96, 0, 32, 32)
    for i, (walkers, top, pit) in enumerate(lineup):
        x = s.stretch(STRETCH, walkers, top=top, pit=0, pen_length=420)
        if i % 2:
            palm(s, x + 1080, top, "GIBBSL" if i % 4 == 1 else "GIBBSR")
        else:
            terrace(s, x + 1060, top)
        if pit:
            lagoon(s, pit)
    road = lineup[-1][1]
    cx, cy = checkpoint or (s.x + 400, road)
    if fork:
        walk, fork_exit, length, after = fork
        s.run(s.width - s.x - length - after)
    else:
        s.run(s.width - s.x)
    if checkpoint:
        s.checkpoint(cx, cy)
    s.coins(cx + 80, cy - 24, 8)
    s.item("HEALTHFULL", cx + 240, cy)
    if fork:
        x0, x1, low = s.way_below(walk, fork_exit, length)
        s.pen(x0 + 600, x1 - 300, [SNAPPER, MANEATER], road_top=low)
        s.coins(x0 + 600, low - 24, 8)
        s.item("EXTRALIFEITEM", x1 - 200, low)
        s.run(s.width - s.x)
        s.pen(s.x - after + 100, s.x - 100, [MANEATER])
    else:
        s.pen(cx + 400, min(cx + 900, s.width - 200), [SNAPPER, MANEATER])
    s.finish(exit_kind)
    s.write()
    return s


WATERFRONTONE = island(
    "WATERFRONTONE", "LOGOWATERFRONTONE", "TOWATERTWO", 1280,
    [([SNAPPER, MANEATER], 810, 224), ([MANEATER, SNAPPER], 810, 192), ([COBRA], 770, 256),
     ([MANEATER, SNAPPER], 770, 0), ([SNAPPER, MANEATER], 810, 224), ([MANEATER, SNAPPER], 810, 192),
     ([SNAPPER, MANEATER], 810, 0)],
    2012, (12610, 810))
WATERFRONTTWO = island(
    "WATERFRONTTWO", "LOGOWATERFRONTTWO", "TOWATERTHREE", 1280,
    [([MANEATER, SNAPPER], 860, 192), ([SNAPPER, MANEATER], 860, 224), ([SNAKE, COBRA], 820, 0),
     ([SNAPPER, MANEATER], 780, 256), ([MANEATER, SNAPPER], 780, 192), ([SNAPPER, MANEATER], 820, 224),
     ([MANEATER, SNAPPER], 860, 0), ([SNAPPER, MANEATER], 860, 0)],
    1216, background="#2868a8")
# The fork: past the checkpoint the road jumps a gap to the King's cliff;
# the shore below the gap runs to the way to the Stone Heights.
WATERFRONTTHREE = island(
    "WATERFRONTTHREE", "LOGOWATERFRONTTHREE", "TOWATERBOSS", 1280,
    [([SNAPPER, MANEATER], 690, 192), ([MANEATER, SNAPPER], 690, 224), ([COBRA, SNAKE], 650, 0),
     ([MANEATER, SNAPPER], 650, 192), ([SNAPPER, MANEATER], 690, 0), ([MANEATER, SNAPPER], 730, 160),
     ([SNAPPER, MANEATER], 690, 0), ([MANEATER, SNAPPER], 690, 0), ([SNAPPER, MANEATER], 690, 0)],
    3620, (15130, 690), fork=("heights", "TOHEIGHTSONE", 1792, 600), background="#205890")

if __name__ == "__main__":
    for stage in (WATERFRONTONE, WATERFRONTTWO, WATERFRONTTHREE):
        print(stage.name, stage.width, "x", stage.height, "walk", stage.run_frames(),
              *(f"{w} {stage.way_frames(w)}" for w, _, _ in stage.ways))
