#!/usr/bin/env python3
"""Writes assets/scenes/BATTLEFORTHEKINGDOM.tmj, the kingdom battle, and its
sequel DARKNESSCUTSCENE, the darkness scroll.

The warrior starts on foot at the left end, against a wall. Its first swing
(only facing left) makes it the rider, which rides right by itself at 11.8 px
a step to the right edge, where leaving the scene goes on to the cutscene.
The rider cannot be steered, so nothing on the way is a wall: the ground is
jump-through floor all along (the main floor where enemies pace their pens
or a jump starts, floor 41 elsewhere), and the one pit has 600 px of main
floor before it to jump from (floor 41 is no ground to jump from) and lies
well within the jump's reach (about 550 px at the ride's speed). A rider that
misses the jump falls out below, which ends the battle the same way.

On the way stand the kingdom's soldiers and pace the battle's enemies, one
pen each, all of them killable by the swing: the dark rider, both sinners,
the rotting dead, the possessor, the garkon, the horseman, the large wolf and
the tarmon. Coins, point items and a continue lie at the rider's height, so
riding through gathers them.

Along the top of the view, on a ledge of its own that no jump of the
rider's reaches, the kingdom's charge meets the dark host: two warriors
ride right from the start, two of the dark ones come left to meet them, and
a ghost and a large enemy pace a pen between them, for the warriors to cut
down. The scene shows no heads-up display: the
avatars cannot die, and their health is a value nothing reads.
"""

from scene_writer import Scene, view_props

WIDTH, HEIGHT = 8640, 960
GROUND = 800  # top of the ground all along

scene = Scene(WIDTH, HEIGHT)
put, walker = scene.put, scene.walker

# Backdrop and music draw nothing of their own sprite: anywhere will do.
put("DARKNESSBACK", 0, 0, 32, 32)
put("DARKNESSMUS", 32, 0, 32, 32)

# A wall behind the start: the foot warrior cannot walk out by the left.
scene.solid(0, 0, 32, GROUND)


def floor(kind, x0, x1):
    put(kind, x0, GROUND, x1 - x0, 32)


def pen(left, kind, sprite, width=440, gap=160):
    """A stretch of main floor with turn markers at both ends and an enemy
    pacing it, then a gap of floor 41: the next pen's markers stand clear of
    this one's, so no large enemy ever meets two at once."""
    right = left + width
    floor("MAINFLOOR", left, right)
    scene.marker("TURNRIGHTMARK", left, GROUND)
    scene.marker("TURNLEFTMARK", right - 4, GROUND)
    walker(kind, sprite, (left + right) // 2, GROUND)
    if gap:
        floor("FLOOR41", right, right + gap)


def soldier(kind, sprite, cx):
    """A soldier standing on the ground; it has no step of its own."""
    walker(kind, sprite, cx, GROUND - 2)


def item(kind, cx, size=16):
    """A pickup at the rider's chest height."""
    put(kind, cx - size // 2, GROUND - 40, size, size)


# The start on main floor, so the foot warrior can jump too.
floor("MAINFLOOR", 32, 800)
put("WARHAMMERMERC", 300 - 20, GROUND - 64, 40, 64)
scene.coins(420, GROUND - 40, 4)

floor("FLOOR41", 800, 1400)
soldier("KINGDOMFOE", "kingdomfoeL", 1100)
soldier("KINGDOMFOETWO", "kingdomfoetwoL", 1260)

pen(1400, "DEADROTT", "deadrottR")

floor("FLOOR41", 2000, 2600)
scene.coins(2100, GROUND - 40, 6, 60)
item("POINTSHUNDREDITEM", 2500)

pen(2600, "GARKON", "garkonR")
pen(3200, "DARKSINNER", "sinnerR", gap=0)

# The jump: main floor to take off from, the pit, floor 41 to land on.
floor("MAINFLOOR", 3640, 4200)
floor("FLOOR41", 4400, 5000)
soldier("KINGDOMFOE", "kingdomfoeL", 4800)
soldier("KINGDOMFOETWO", "kingdomfoetwoL", 4900)

pen(5000, "HORSEANDMAN", "draconianwarriorsR")
pen(5600, "POSSESOR", "possesorR")
pen(6200, "DARKERSINNER", "sinner2R")
pen(6800, "WOLFER", "wolfylargeR")
pen(7400, "DARKTARMON", "tarmonR")
pen(8000, "DARKMANHORSE", "dragonwarriorsblacR", width=300, gap=0)

# The last stretch before the edge: coins, the big point item and a continue.
floor("FLOOR41", 8300, WIDTH)
scene.coins(8340, GROUND - 40, 3, 60)
item("POINTSTHOUSANDITEM", 8540)
item("CONTINUEITEM", 8600)

# The charge on its ledge: its top 200 px above the ground, so the rider's
# highest jump (its head about 163 px above the ground) stays below it.
LEDGE = GROUND - 200
put("MAINFLOOR", 240, LEDGE, 3400, 32)
scene.marker("TURNRIGHTMARK", 1500, LEDGE)
scene.marker("TURNLEFTMARK", 2016, LEDGE)
walker("DEADROTT", "deadrottR", 1640, LEDGE)
walker("GARKON", "garkonR", 1860, LEDGE)
put("CUTSCNFLAGWARRIOR", 340 - 20, LEDGE - 64, 40, 64)
put("CUTSCNWARRIOR", 420 - 20, LEDGE - 64, 40, 64)
walker("CUTSCNEVIL", "cutscnevilL", 3000, LEDGE)
walker("CUTSCNEVILTWO", "cutscneviltwoL", 3200, LEDGE)

props = view_props("WARHAMMERMERC") + [
    {"name": "background_color", "type": "color", "value": "#ff140e1c"},
    {"name": "note", "type": "string", "value": "ENTER THE DARKTHRONE"},
]
scene.write("BATTLEFORTHEKINGDOM", "#140e1c", props)

# ---- the darkness scroll ----
# The view follows the invisible controller up at 3.4 px a step for its 800
# steps, from the scene's foot to 200 px from its top. The king's cliffs
# rise from below the view at 3.6, so they climb into it, and halt at the
# stopper as the scroll ends. The cliff pieces come first: the king's cliffs
# set them moving at their creation.
DARK_W, DARK_H = 640, 3400
START_Y = DARK_H - 240          # the view starts at the scene's foot
KING_TOP = DARK_H - 150         # the king shows at the view's foot
dark = Scene(DARK_W, DARK_H)
dark.put("CUTSCNKINCLIFF", 20, DARK_H - 100, 160, 480)
dark.put("CUTSCNKINCLIFF", 470, DARK_H - 60, 160, 480)
dark.put("CUTSCNKINGCLIFFS", 220, KING_TOP, 200, 560)
# Met when the cliffs' top reaches y 400, 792 steps in.
dark.put("CLIFFSTOP", 220, 396, 200, 4)
dark.put("CUTSCENECNTRL", 320 - 8, START_Y - 8, 16, 16)
dark.write("DARKNESSCUTSCENE", "#06040c", view_props("CUTSCENECNTRL", hborder=320, vborder=240) + [
    {"name": "bg0_image", "type": "string", "value": "darknesssky"},
    {"name": "bg0_tile_h", "type": "bool", "value": True},
    {"name": "bg0_tile_v", "type": "bool", "value": True},
    {"name": "background_color", "type": "color", "value": "#ff06040c"},
])
