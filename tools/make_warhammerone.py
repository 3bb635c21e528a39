#!/usr/bin/env python3
"""Writes assets/scenes/WARHAMMERONE.tmj, the first stage of the Warhammer land:
ground with a step, a jump-through platform with coins, a pit crossed by a
moving platform, ledges, a climbing zone, a spring, a water basin with fish,
a raft over a river and a walking turtle, with pickups of every kind and a few
hazards. Walkers keep watch on a floor above the steps (a small one, a
ghost and a large one, each in its own pen of turn markers), and a dark
creep hovers over the pit. Past a rampart at the end of the old road lies
the shooters' reach: a wanderer, a fiery guard on its ledge, the trail
layer, a coconut-throwing chimp and a dead one. The stage has no checkpoint point, so it has no checkpoint flag: the
flag sets the game-wide checkpoint, and the next stage would then start at
its own checkpoint. Against the far wall stands the way on to the
shaman's scene, which opens the second stage.

A straw target stands on the ground by the start, for the first throw.
"""
from scene_writer import Scene

WIDTH, HEIGHT = 5600, 736
GROUND = 608

scene = Scene(WIDTH, HEIGHT)
put, solid, coins, walker = scene.put, scene.solid, scene.coins, scene.walker

RAFT_TOP, RAFT_W = GROUND - 8, 128


def raft_mark(kind, x):
    """A raft's turn marker: a thin strip at the raft's lower rows, below the
    turtle that walks the last stretch, so the turtle never turns at it."""
    put(kind, x, RAFT_TOP + 10, 4, 6)


# Backdrop and music draw nothing of their own sprite: anywhere will do.
put("WARHAMMERBACK", 0, 0, 32, 32)
put("WARHAMMERMUS", 32, 0, 32, 32)

# Walls at both ends so nobody walks out sideways.
solid(0, 0, 32, GROUND)
solid(WIDTH - 32, 0, 32, GROUND)

# Start: ground, a jump-through platform with a row of coins, two 8 px steps.
solid(0, GROUND, 1000, HEIGHT - GROUND)
put("PLAYERDUMMY", 100 - 20, GROUND - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu
coins(160, GROUND - 40, 3)
put("MAINFLOOR", 300, 500, 192, 32)
coins(316, 470, 4)
solid(560, GROUND - 8, 440, 8)
solid(760, GROUND - 16, 240, 8)
# On the steps, one of each coin, points, a continue and a life, hovering 8 px.
for i, kind in enumerate(("COINTEN", "COINFIFTY", "COINHUNDRED", "COINTWOHUNDRED")):
    put(kind, 600 + 40 * i, GROUND - 8 - 24, 16, 16)
put("POINTSFIVEHUNDREDITEM", 800, GROUND - 16 - 24, 16, 16)
put("CONTINUEITEM", 840, GROUND - 16 - 24, 16, 16)
put("POINTSHUNDREDITEM", 880, GROUND - 16 - 24, 16, 16)
put("EXTRALIFEITEM", 920, GROUND - 16 - 24, 16, 16)

# The watch floor above the steps, reached by a jump from the end of the
# platform, with a scorpion and a ghost each in its own pen of turn markers.
# A step below its end a big green brute paces a pen barely wider than
# itself, so a warrior stepping off the floor drops onto it and, bouncing,
# comes down on it again. Both floors are high enough that a warrior walking
# the steps below passes under the walkers.
WATCH_TOP, PEN_TOP = 400, 504
put("MAINFLOOR", 540, WATCH_TOP, 280, 32)
put("MAINFLOOR", 820, PEN_TOP, 80, 32)
for kind, x in (("TURNRIGHTMARK", 540), ("TURNLEFTMARK", 672), ("TURNRIGHTMARK", 680), ("TURNLEFTMARK", 816)):
    scene.marker(kind, x, WATCH_TOP)
for kind, x in (("TURNRIGHTMARK", 820), ("TURNLEFTMARK", 872)):
    scene.marker(kind, x, PEN_TOP)
walker("SCORPIONBUG", "scorpionR", 600, WATCH_TOP)
walker("SPOOKY", "spookyR", 740, WATCH_TOP)
walker("FATGREENHELL", "largegreenhellL", 846, PEN_TOP)

# The pit: a light platform goes to and fro between its turn markers.
put("TURNRIGHTMARK", 1000, 520, 4, 64)
put("TURNLEFTMARK", 1188, 520, 4, 64)
put("HMOVLIGHTFLOOR", 1012, 560, 96, 16)
# High over the pit, above any jump, a dark creep floats to and fro between
# its own markers (it hovers with its lower edge at its y).
CREEP_Y = 280
scene.marker("TURNRIGHTMARK", 1000, CREEP_Y)
scene.marker("TURNLEFTMARK", 1196, CREEP_Y)
scene.floater("DARKCREEP", "darkcreepR", 1100, CREEP_Y)

# Ledges, a climbing zone up to a high floor, and a spring.
solid(1200, GROUND, 800, HEIGHT - GROUND)
put("LEDGEFLOOR", 1300, 480, 128, 12)
coins(1316, 450, 3)
# The zone reaches above the high floor, so a climber can step over onto it.
put("CLIMBZONE", 1600, 288, 32, GROUND - 288)
put("MAINFLOOR", 1632, 352, 224, 32)
coins(1660, 320, 4)
# An icicle under the high floor drops on whoever walks below: it wakes
# within 200 px above a warrior, so it hangs from the low side of that floor.
put("ICESPIKE", 1736, 384, 16, 32)
put("ITEMSRANDOM", 1760, 320, 16, 16)
put("POINTSFIVEHUNDREDITEM", 1820, 320, 16, 16)
put("SPRINGPAD", 1920, GROUND - 16, 32, 16)
put("LEDGEFLOORTWO", 1880, 260, 96, 12)
put("HEALTHFULL", 1920, 228, 16, 16)

# A water basin with a solid bottom and fish, filled up to the banks.
solid(2000, 672, 400, HEIGHT - 672)
put("GODWATERS", 2000, GROUND, 400, 672 - GROUND)
put("TURNRIGHTMARK", 2004, 600, 4, 64)
put("TURNLEFTMARK", 2388, 600, 4, 64)
put("AQUAFISH", 2100, 620, 32, 16)
put("PINKFISH", 2260, 640, 32, 16)
coins(2120, 640, 3, 80)
# A pale orb above the basin: an ornament, nothing takes it.
put("LIFEORB", 2192, 480, 16, 16)

# Dry land between the waters, with a fire popper to stomp.
solid(2400, GROUND, 200, HEIGHT - GROUND)
put("FIREPOPPERUP", 2500, GROUND - 24, 16, 24)

# A river with a raft floating on it, its deck a step above the banks: the
# raft starts when a warrior touches it and turns at the river's two ends.
# A ridden raft goes on, so it carries a rider who stays aboard over the far
# bank; once left there it bounces between the bank and a marker a little
# further on, and one left further still bounces short of the grasping hand,
# so it never carries a warrior standing in its way into the hand.
put("REDWATERS", 2600, GROUND + 4, 400, HEIGHT - GROUND - 4)
raft_mark("TURNRIGHTMARK", 2590)
put("RIVERMOVINGFLOOR", 2600, RAFT_TOP, RAFT_W, 16)
raft_mark("TURNLEFTMARK", 2996)
raft_mark("TURNLEFTMARK", 3000 + RAFT_W + 16)
coins(2700, 560, 5, 50)

# The last stretch: a turtle to ride between its markers, then a ledge. The
# markers end above the raft's deck, so a raft carried this far passes them.
solid(3000, GROUND, 1000, HEIGHT - GROUND)
put("TURNRIGHTMARK", 3096, RAFT_TOP - 68, 4, 64)
put("TURNLEFTMARK", 3700, RAFT_TOP - 68, 4, 64)
put("TURTLEGOD", 3120, GROUND - 32, 96, 32)
# A charged fence on the turtle's way, and a grasping hand past it to jump.
put("BATFENCE1", 3400, GROUND - 64, 32, 64)
put("GRASSHANDR", 3740 - 16, GROUND - 48, 32, 48)
raft_mark("TURNLEFTMARK", 3700 - 12)
put("LEDGEFLOOR", 3760, 500, 128, 12)
put("POINTSTHOUSANDITEM", 3810, 470, 20, 16)

# --- the shooters' reach, past the rampart ---
# Each enemy stands where a warrior walking the ground meets its band: a
# wanderer shooting level at chest height in its pen, a fiery guard pacing a
# fiery ledge overhead (it fires only if it falls), the trail layer, a chimp
# hanging over the road that throws coconuts down to the left, and a dead one
# throwing skulls by the far wall.
import json, os

def _art_sizes(*files):
    """Size of every sprite of the given recipe files, following copy_of and
    mirror_of across them."""
    recipes = {}
    for name in files:
        with open(os.path.join(os.path.dirname(__file__), "..", "assets", "art", name)) as f:
            recipes.update({r["name"]: r for r in json.load(f)["sprites"]})

    def size(name):
        r = recipes[name]
        link = r.get("mirror_of") or r.get("copy_of")
        return tuple(r["size"]) if "size" in r else size(link) if link else (16, 16)

    return size

shooter_size = _art_sizes("walkers.json", "shooters.json")


def shooter(kind, sprite, cx, floor_top):
    """A shooter centred on cx with its feet on the top of a solid floor (or of
    the fiery ledge): a solid floor it overlapped would hold it where it stands."""
    w, h = shooter_size(sprite)
    put(kind, cx - w // 2, floor_top - h, w, h)


# The end of the old road: a rampart a warrior on the ground walks into, but
# one jumping from the last ledge clears.
RAMPART_X, RAMPART_TOP = 3968, 480
solid(RAMPART_X, RAMPART_TOP, 64, GROUND - RAMPART_TOP)
solid(4000, GROUND, WIDTH - 4000, HEIGHT - GROUND)
# The wanderer's pen: it fires while it walks left, toward the rampart.
scene.marker("TURNRIGHTMARK", 4240, GROUND)
scene.marker("TURNLEFTMARK", 4560, GROUND)
shooter("WANDERER", "wandererR", 4430, GROUND)
# The fiery ledge, high over the road, with a marker at each end.
LEDGE_TOP = 400
put("FIERYLEDGE", 4700, LEDGE_TOP, 224, 12)
scene.marker("TURNRIGHTMARK", 4700, LEDGE_TOP)
scene.marker("TURNLEFTMARK", 4920, LEDGE_TOP)
shooter("FIERYGUARD", "fieryguardR", 4810, LEDGE_TOP)
# The trail layer's pen.
scene.marker("TURNRIGHTMARK", 4960, GROUND)
scene.marker("TURNLEFTMARK", 5200, GROUND)
shooter("BOLA", "BolaWalkR", 5080, GROUND)
# The chimp hangs over a perch, 240 px above the heads it aims at.
put("LEDGEFLOOR", 5300, 352, 64, 12)
cw, ch = shooter_size("gibbsl")
put("GIBBSL", 5332 - cw // 2, 352 - ch, cw, ch)
shooter("DEADONE", "deadoneR", 5480, GROUND)
# --- end of the shooters' reach ---

# --- the chargers' places ---
# A red piranha swims the bottom of the red river between its own markers,
# deep enough that a warrior riding the raft is never in the band that sets
# it leaping: it bites only one who falls in. Past the wanderer's pen a
# buried creeper rises when a warrior comes within 100 px and walks its own
# pen; beyond the trail layer a bat hangs under the sky and drops at a
# warrior passing 200 px below it.
from scene_writer import walker_art

art = walker_art()


def centred(kind, sprite, cx, cy):
    """An instance whose sprite's origin is at (cx, cy)."""
    (w, h), (ox, oy) = art[sprite]
    put(kind, cx - ox, cy - oy, w, h)


FISH_Y = 680
put("TURNRIGHTMARK", 2604, FISH_Y - 32, 4, 64)
put("TURNLEFTMARK", 2992, FISH_Y - 32, 4, 64)
centred("BBITEL", "bbiteL", 2800, FISH_Y)
scene.marker("TURNRIGHTMARK", 4580, GROUND)
scene.marker("TURNLEFTMARK", 4690, GROUND)
# On solid ground it stands with its feet on the top, as the shooters do.
(creep_w, creep_h), _ = art["creepstiff"]
put("CREEPSTIFF", 4635 - creep_w // 2, GROUND - creep_h, creep_w, creep_h)
centred("HUNGBATZ", "hungbatz", 5240, 380)
# --- end of the chargers' places ---

# --- the weapons' gallery ---
# A straw target on the ground by the start, past the first coins and
# harmless, for the first throw.
put("STRAWTARGET", 320 - 16, GROUND - 48, 32, 48)
# --- end of the weapons' gallery ---

# --- the stage's card and its exit ---
# The stage's name over the start for 150 steps. Against the far wall, the
# way on to the shaman's scene, which opens the second stage and goes back
# to the world map.
from cards_and_exits import title_card, stage_exit

title_card(scene, "LOGOWARHAMMERONE")
stage_exit(scene, "GOTOCUTSHAMANSCENE", WIDTH - 32, GROUND)
# --- end of the card and the exit ---

props = [
    {"name": "views_enabled", "type": "bool", "value": True},
    {"name": "view_follow", "type": "string", "value": "PLAYERDUMMY"},
    {"name": "view_w", "type": "int", "value": 640},
    {"name": "view_h", "type": "int", "value": 480},
    {"name": "view_hborder", "type": "int", "value": 280},
    {"name": "view_vborder", "type": "int", "value": 200},
]

scene.write("WARHAMMERONE", "#4a6a8a", props)
