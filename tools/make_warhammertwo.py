#!/usr/bin/env python3
"""Writes assets/scenes/WARHAMMERTWO.tmj, the second stage of the Warhammer land.

The castle approach (x 0-3900, ground top 896): falling spikes, an acid
dripper, a smash block to jump, barrels, a vase, a quake zone, embers, a fire
spinner and a charged fence. Stairs climb to the high road (ground top 860),
which runs with two pits and coin ledges to the checkpoint flag; the
checkpoint itself is at (9420, 860), where the warrior stands on the road.
Past it a charged fence guards a block before the last pit, and against
the far wall stands the exit that opens the third stage.

Walkers: at the start a rider paces a floor above the path (galloping from
its fortieth step until a marker slows it) and a gremlin stands on a ledge
above it for 40 steps before it walks; on the high road a goat turns back at
an enemy wall that a knight, sped up by the markers, walks through; and a
ghastly floats the length of the stage above every marker, coming back in at
the other edge. The recorded run walks under all of them.

Attack-and-rest enemies: a dismat paces a floor above the embers and
breathes fire at a warrior who climbs up level with it; on the high road a
thief paces a floor of its own and rolls away from a warrior who comes up
to it. The recorded run walks under both.

The later lands' ground enemies pace a ledge above the road before the flag:
a hunter, a polar bear and the frost king, each in its own pen.

The weapons' gallery: a straw target and a dark druid on the ground by the
start, and past the last pit what the warrior's slash and throw set off: an
oil barrel in a torso's pen, an emerald priest, a low icicle and a snow
creature.
"""

from scene_writer import Scene

WIDTH, HEIGHT = 10560, 960
LOW = 896   # ground top of the castle approach
HIGH = 860  # ground top of the high road; the checkpoint stands on it

scene = Scene(WIDTH, HEIGHT)
put, solid, walker = scene.put, scene.solid, scene.walker

# The walkers' floors stand at 736 (their pens' markers reach 32 px above the
# floor) or 620 (24 px): the band between, from 622 to 702, is left free of
# markers for the ghastly that floats the whole stage.
PEN_TOP, LEDGE_TOP = 736, 620
GHASTLY_BOTTOM = 702


def pen(left, right, top, height, wall=None):
    """Turn markers at both ends of a walkers' floor, and an enemy wall."""
    scene.marker("TURNRIGHTMARK", left, top, height)
    scene.marker("TURNLEFTMARK", right - 4, top, height)
    if wall is not None:
        scene.marker("ENEMYWALL", wall, top, height)


def ground(x0, x1, top):
    solid(x0, top, x1 - x0, HEIGHT - top)


def coins(x, bottom, n, gap=40):
    """A row of coins whose bottoms are at `bottom`."""
    scene.coins(x, bottom - 16, n, gap)


def item(kind, cx, bottom, w=16, h=16):
    put(kind, cx - w // 2, bottom - h, w, h)


# Backdrop and music draw nothing of their own sprite: anywhere will do.
put("WARHAMMERCASTLEBACK", 0, 0, 32, 32)
put("WARHAMMERMUS", 32, 0, 32, 32)

# Walls at both ends.
solid(0, 0, 16, LOW)
solid(WIDTH - 16, 0, 16, HIGH)

# --- the castle approach ---
ground(0, 3904, LOW)
put("PLAYERDUMMY", 96 - 20, LOW - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu
put("MAINFLOOR", 320, 736, 192, 32)
coins(352, 736, 4)
# The rider's floor runs from the end wall to the coin platform, one pen with
# it; the rider walks left at 6, gallops at 12 from its fortieth step and is
# slowed at the end marker. Above them the gremlin's ledge.
put("MAINFLOOR", 16, PEN_TOP, 304, 32)
pen(16, 512, PEN_TOP, 32)
walker("HORSEANDMAN", "draconanwarriorsL", 470, PEN_TOP)
put("MAINFLOOR", 400, LEDGE_TOP, 220, 32)
pen(400, 620, LEDGE_TOP, 24)
walker("DESERTGREMLIN", "desertgremlinR", 424, LEDGE_TOP)
# It sets off ahead of the warrior, slower, so the warrior overtakes it
# walking, never in a jump.
scene.floater("GHASTLY", "ghastlyR", 1000, GHASTLY_BOTTOM)
solid(640, 608, 160, 32)
put("ICESPIKE", 712, 640, 16, 32)
solid(960, 624, 128, 32)
put("SPIKEUNDER", 1012, 656, 32, 16)
put("UNDERSPIKEFLOOR", 996, 880, 64, 16)
# Low enough to be seen below the heads-up display from the ground.
solid(1180, 640, 96, 32)
put("ACIDDRIPER", 1212, 672, 32, 8)
put("SMASHSTOPMARK", 1440, 790, 64, 16)
put("SMASHBLOCK", 1440, 800, 64, 64)
put("TURNLEFTMARK", 1440, 880, 64, 8)
put("OILDEBARREL", 1760, 864, 24, 32)
put("OILDEBARREL", 1760, 700, 24, 32)
put("CHEMDBARREL", 1820, 864, 24, 32)
put("TNTBOMB", 1960, 872, 24, 24)
put("MAINFLOOR", 2080, 736, 160, 32)
put("WRAPBLOCK", 2140, 684, 32, 32)
coins(2096, 736, 2, 96)
put("ANCIENTVASE", 2300, 864, 24, 32)
put("QUAKEMAKER", 2480, 640, 64, 256)
put("POPPEREMBERS", 2760, 880, 8, 8)
put("FIRESPINNER", 2920, 760, 96, 96)
put("BATFENCE1", 3240, 832, 32, 64)
put("MAINFLOOR", 3400, 736, 192, 32)
coins(3420, 736, 4)
item("POINTSHUNDREDITEM", 3560, 700)

# Stairs of 8 px (the warrior steps up 8 px while walking) to the high road.
for i, top in enumerate((888, 880, 872, 864)):
    ground(3904 + 32 * i, 3936 + 32 * i, top)

# --- the high road ---
ground(4032, 5600, HIGH)
coins(4200, HIGH, 6)
# The goat turns back at the wall in the middle of the pen; the knight walks
# through it, at 6 until the first marker and at 12 from then on.
put("MAINFLOOR", 4100, PEN_TOP, 400, 32)
pen(4100, 4500, PEN_TOP, 32, wall=4298)
walker("GOATZ", "goatR", 4180, PEN_TOP)
walker("HELLKNIGHT", "knightL", 4420, PEN_TOP)
put("MAINFLOOR", 4600, 700, 192, 32)
coins(4620, 700, 4)
item("POINTSFIVEHUNDREDITEM", 4900, HIGH)
put("LEDGEFLOOR", 5200, 680, 128, 12)
item("HEALTHFULL", 5264, 680)

# First pit (160 px): a jump.
ground(5760, 7400, HIGH)
coins(5800, HIGH, 5)
put("MAINFLOOR", 6200, 700, 192, 32)
put("ACIDDRIPER", 6280, 732, 32, 8)
put("BATFENCE1", 6700, 620, 32, 64)
put("LEDGEFLOOR", 6660, 684, 128, 12)
item("POINTSTHOUSANDITEM", 6756, 640, 20, 16)
coins(7000, HIGH, 5)

# Second pit (160 px): a jump.
ground(7560, 9776, HIGH)
# A spring on a platform throws a climber up to a ledge with a life.
put("MAINFLOOR", 7800, 700, 192, 32)
coins(7820, 700, 2)
put("SPRINGPAD", 7920, 700 - 16, 32, 16)
put("LEDGEFLOORTWO", 7888, 420, 96, 12)
item("EXTRALIFEITEM", 7936, 420)
put("ANCIENTVASE", 8200, HIGH - 32, 24, 32)
coins(8400, HIGH, 6)

# The checkpoint flag, a little before the checkpoint point (9420, 860).
put("FLAGRED", 9300, HIGH - 64, 32, 64)
coins(9440, HIGH, 4)

# Past the checkpoint: a charged fence standing against a block, then the
# last pit.
put("BATFENCE1", 9712 - 32, HIGH - 64, 32, 64)
solid(9712, HIGH - 48, 64, 48)
ground(9936, WIDTH, HIGH)
put("MAINFLOOR", 10100, 700, 192, 32)
item("POINTSTHOUSANDITEM", 10196, 700, 20, 16)
coins(10300, HIGH, 5)

# --- attack-and-rest enemies ---
# The dismat's floor spans the embers, clear of the fire spinner.
put("MAINFLOOR", 2560, PEN_TOP, 340, 32)
pen(2560, 2900, PEN_TOP, 32)
walker("DISMAT", "dismatR", 2620, PEN_TOP)
# The thief's floor between the knight's pen and the ledge with the health.
put("MAINFLOOR", 4820, PEN_TOP, 360, 32)
pen(4820, 5180, PEN_TOP, 32)
walker("THIEFMAN", "waterthiefR", 4880, PEN_TOP)
# --- end of the attack-and-rest enemies ---

# --- the later lands' ground enemies: the hunters' ledge ---
# A ledge at the pens' height, 124 px above the road, between the second pit
# and the flag (its markers keep below the ghastly's band), three pens along
# it: a hunter that shoots while it walks left, a polar bear that
# charges a warrior within 40 px of it, and the frost king that lays its egg
# while it walks right. A warrior on the road passes below every band; the
# pens stand clear of the jumps over the pits and the block.
SERIES_TOP = PEN_TOP
put("MAINFLOOR", 8300, SERIES_TOP, 860, 32)
pen(8300, 8580, SERIES_TOP, 32)
walker("HUNTER", "hunterR", 8440, SERIES_TOP)
pen(8580, 8860, SERIES_TOP, 32)
walker("POLARBEAR", "smkwbearR", 8700, SERIES_TOP)
pen(8860, 9160, SERIES_TOP, 32)
walker("PENGUINOKING", "kingfrostR", 8960, SERIES_TOP)
# --- end of the hunters' ledge ---

# --- fliers ---
# Above the high road, higher than any jump from it, the violet eye bat flies
# its path to and fro (the path is in scene positions; it starts at the first
# point). Past the last pit, where no recorded run goes, a vulture hangs
# waiting for a warrior to walk below it and swoops. A bird spawner comes
# after the warrior's body it reads: twenty harmless birds of paradise,
# drawn over the stage's width a little above the warrior, fly off to the
# left.
scene.floater("EYEBATZb", "eyebatz", 5860, 328)
scene.floater("VULTURE", "vulture", 10428, 594)
put("BIRDCREATE", 64, 0, 32, 32)
# --- end of the fliers ---

# --- the weapons' gallery ---
# What the first warrior's slash and throw can break. By the start, on the
# castle approach, a straw target and a dark druid stand on the ground; both
# are harmless, so a warrior walking on passes through them. Past the last
# pit, where no recorded run goes: a pen with a crawling torso pacing round an
# oil barrel (the barrel's blast takes it), an emerald priest that leaves no
# remains, an icicle hanging at head height from a short ledge, too low to
# wake, and a
# snow creature drifting left from above the far wall, high over the road.
# The barrels and the crate of the castle approach are in reach of both
# attacks as they stand.
put("STRAWTARGET", 260 - 16, LOW - 48, 32, 48)
put("DARKDRUIDOBJ", 560 - 16, LOW - 64, 32, 64)
pen(9960, 10160, HIGH, 32)
walker("MRCRAWLY", "torsodeadR", 10000, HIGH)
put("OILDEBARREL", 10060 - 12, HIGH - 32, 24, 32)
pen(10180, 10300, HIGH, 32)
walker("EMPRIEST", "emeraldpriestR", 10240, HIGH)
put("MAINFLOOR", 10340, HIGH - 84, 64, 12)
put("ICESPIKE", 10372 - 8, HIGH - 72, 16, 32)
scene.floater("SNOWFLY", "snowflyL", 10500, HIGH - 120)
# --- end of the weapons' gallery ---

# --- the stage's card and its exit ---
# The stage's name over the start for 150 steps. Against the far wall, past
# the checkpoint and the last pit, the exit that opens the third stage and
# goes back to the world map.
from cards_and_exits import title_card, stage_exit

title_card(scene, "LOGOWARHAMMERTWO")
stage_exit(scene, "TOWARHAMMERTHREE", WIDTH - 16, HIGH)
# --- end of the card and the exit ---

props = [
    {"name": "view_follow", "type": "string", "value": "PLAYERDUMMY"},
    {"name": "view_w", "type": "int", "value": 640},
    {"name": "view_h", "type": "int", "value": 480},
    {"name": "view_hborder", "type": "int", "value": 300},
    {"name": "view_vborder", "type": "int", "value": 200},
    {"name": "views_enabled", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff1a1428"},
]

scene.write("WARHAMMERTWO", "#1a1428", props)
