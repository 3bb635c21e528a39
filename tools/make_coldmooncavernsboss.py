#!/usr/bin/env python3
"""Writes assets/scenes/COLDMOONCAVERNSBOSS.tmj, the Chief Mole's fight deep
in the Coldmoon Caverns.

An ice cavern two screens wide and a screen and a quarter high. On the west,
solid ground (top 400) with a high jump-through ledge whose edge faces the
mole; on the east, a frozen lake: deep ice water (WATERICEE) under a sheet
of shatter ice (SHATTERFLOOR), crossed at the ground's height by a
jump-through ice bridge. The mole stands on a slab of cracked ice
(COLDFLOORBREAK) resting on the bridge, 16 px clear of the ice sheet below,
and throws its bombs west, toward the ground.

Straight above the mole hangs one ice spike from a rock overhang. Its band,
200 px below it, takes in the mole's head and the air just above it, so a
warrior who walks into the mole or jumps onto it brings it down; a throw
from the high ledge flies at the spike's height and brings it down too.
Falling, the spike strikes the mole and the slab and shatters on the bridge;
the mole sinks through the bridge and the ice into the water, and the slab
sets the ice sheet falling. No fall can miss: the mole never moves before
the spike strikes.

The player starts on the high ledge, near enough for the spike to be in
view (a throw that leaves the view is gone); the lobs pass under it.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 1280, 600
GROUND = 400
SHORE = 820      # where the ground ends and the lake begins
ICE_SHEET = 420  # the shatter ice's top, over the water
WATER = 440      # the water's top

ART = sprite_sizes("bosses_coldmooncaverns.json", "stage.json")
(MOLE_W, MOLE_H), (MOLE_OX, MOLE_OY) = ART["molerpoint"]
(SPIKE_W, SPIKE_H), (SPIKE_OX, _) = ART["icespike"]
SLAB_W, SLAB_H = ART["coldfloorbreak"][0]

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("COLDMOONBACK", 32, 0, 32, 32)
put("BOSSMUS", 64, 0, 32, 32)

# The cavern: roof, walls and the western ground.
solid(0, 0, WIDTH, 32)
solid(0, 32, 16, GROUND - 32)
solid(WIDTH - 16, 32, 16, HEIGHT - 32)
solid(0, GROUND, SHORE, HEIGHT - GROUND)

# The frozen lake: the bridge, the ice sheet under it, the deep water.
put("MAINFLOOR", SHORE, GROUND, WIDTH - 16 - SHORE, 16)
scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": "#ffb8e4ff"}]
put("SHATTERFLOOR", SHORE, ICE_SHEET, WIDTH - 16 - SHORE, 16)
put("WATERICEE", SHORE, WATER, WIDTH - 16 - SHORE, HEIGHT - WATER)

# The mole on its slab, its feet on the slab's top.
MOLE_X = 900
SLAB_TOP = GROUND - SLAB_H
put("COLDFLOORBREAK", MOLE_X - SLAB_W // 2, SLAB_TOP, SLAB_W, SLAB_H)
MOLE_FEET = SLAB_TOP
put("CHIEFMOLE", MOLE_X - MOLE_OX, MOLE_FEET - MOLE_H, MOLE_W, MOLE_H)

# The spike straight above it, hung from a rock overhang; its tip well above
# the mole's head, its band 200 px lower over the mole's head.
SPIKE_TOP = 160
solid(MOLE_X - 28, 32, 56, SPIKE_TOP - 32)
put("ICESPIKE", MOLE_X - SPIKE_OX, SPIKE_TOP, SPIKE_W, SPIKE_H)

# The floors are ice-rimed.
ICE_BLEND = [{"name": "blend", "type": "color", "value": "#ffb8e4ff"}]


def ice_ledge(x, y, w):
    put("MAINFLOOR", x, y, w, 16)
    scene.objects[-1]["properties"] = ICE_BLEND


# The high ledge, a throw's flight (20 px above the feet) level with the
# spike, with steps up to it from the ground.
LEDGE = SPIKE_TOP + 40
ice_ledge(560, LEDGE, 220)
ice_ledge(300, GROUND - 70, 140)
ice_ledge(440, GROUND - 135, 120)
put("PLAYERDUMMY", 700 - 20, LEDGE - 64, 40, 64)
put("HEALTHANDALL", 96, 0, 16, 16)
put("OPENMENU", 112, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY") + [
    {"name": "background_color", "type": "color", "value": "#ff0a1420"},
]

scene.write("COLDMOONCAVERNSBOSS", "#0a1420", props)
