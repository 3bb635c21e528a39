#!/usr/bin/env python3
"""Writes assets/scenes/WEAPONRANGE.tmj, the development scene where every
thrown weapon flies.

Only the first warrior throws yet, so the range places the weapons
themselves, each with the object properties `speed` and `direction` that
its throw would give it (30 px a step, 40 for the blood gore's right spit;
0 or 180, 15 and 165 for the egg bombs). The water spheres go at 8 so that
their puff at step 30 and their end come inside the view. Everything starts
in view 0 at once, so the whole range plays out in the first 45 steps;
restart the scene to see it again.

The range is the first screen (x 0-640), right weapons starting at x 24
and flying right, left weapons at x 616 flying left, in three bands:
  - the straight weapons, one pair a row from y 16 to 144, crossing a right
    turn marker (x 200), an enemy wall (x 320) and a left turn marker
    (x 440), which reach from the top to the ground and which they ignore;
  - the kind-stopped shots, three rows at y 204-236, over a shelf whose
    pens the markers make: a big walker (x 200-320), which the right shots
    meet and which dies at its third hit, and a ghost walker (x 320-440),
    which the first left shot kills, spending itself;
  - the arcing families below the shelf: grenades that land on a
    jump-through floor (right, x 440-640) and a solid one (left, x 100-260) and
    burst at step 20; axes that turn at step 10, the right one onto a stop
    marker in mid-air, the left one onto the left grenade's floor, both
    becoming their props; hammers that fall from step 8 through every floor;
    spears that pass through both grenade floors and dive at step 20; egg
    bombs that rise, turn at step 10 and burst on the ground; water spheres.
The warrior stands on the ground at x 60 and throws its phoenix balls along
the ground at a dark druid (x 760) once it has walked up to it.

The ground runs the whole scene, between walls at both ends. x 6000-9000 is
the freezing and kill-remains lane (freeze_lane.py): walking into it, the
warrior is frozen by an ice shot while the axes, the walking remains and a
vanishing kill play out in view; after the thaw it walks on through two
frozen enemies and meets the soul.
"""

from scene_writer import Scene, view_props, walker_art

WIDTH, HEIGHT = 9600, 480
GROUND = 448
RIGHT_START, LEFT_START = 24, 616
THROW = 30
DRUID = 760  # where the druid stands, in view 0 once the warrior has walked to it
ART = walker_art()

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid


def weapon(kind, sprite, x, y, speed, direction):
    """A placed weapon whose origin is at (x, y), flying as thrown."""
    (w, h), (ox, oy) = ART[sprite]
    put(kind, x - ox, y - oy, w, h, {"speed": speed, "direction": direction})


def pair(right, left, y, right_speed=THROW, left_speed=THROW):
    """A right weapon from the left edge and a left one from the right edge,
    each (type, sprite)."""
    weapon(*right, RIGHT_START, y, right_speed, 0)
    weapon(*left, LEFT_START, y, left_speed, 180)


def named(kind):
    """A weapon type and its sprite, named alike ("WEAPONaxeR", "weaponaxeR")."""
    return kind, "weapon" + kind[len("WEAPON"):]


# Walls at both ends, the ground between them.
solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)
solid(0, GROUND, WIDTH, HEIGHT - GROUND)

(pw, ph), _ = ART["playerdummy"]
put("PLAYERDUMMY", 60 - pw // 2, GROUND - ph, pw, ph)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 32, 0, 16, 16)

# The markers cross every band; in the shelf's band they make the pens.
scene.marker("TURNRIGHTMARK", 200, GROUND, GROUND)
scene.marker("ENEMYWALL", 320, GROUND, GROUND)
scene.marker("TURNLEFTMARK", 440, GROUND, GROUND)

# --- the straight weapons: thrown both ways, or as right and left twins ---
STRAIGHT = [
    (("WEAPONtelekinises", "weapontelekinises"), ("WEAPONtelekinises", "weapontelekinises"), THROW),
    (named("WEAPONskullfireR"), named("WEAPONskullfireL"), THROW),
    (named("WEAPONsfireR"), named("WEAPONsfireL"), THROW),
    (named("WEAPONspitR"), named("WEAPONspitL"), 40),
    (named("WEAPONfireR"), named("WEAPONfireL"), THROW),
    (("WEAPONphoenixballR", "phoenixballR"), ("WEAPONphoenixballL", "phoenixballL"), THROW),
    (named("WEAPONphoenixstarbirdR"), named("WEAPONphoenixstarbirdL"), THROW),
    (named("WEAPONlazerR"), named("WEAPONlazerL"), THROW),
    (named("WEAPONboneR"), named("WEAPONboneL"), THROW),
]
# Below the heads-up display.
for row, (right, left, right_speed) in enumerate(STRAIGHT):
    pair(right, left, 72 + 15 * row, right_speed)

# --- the kind-stopped shots over the shelf and its two walkers ---
SHELF = 280
solid(160, SHELF, 320, 16)
scene.walker("FATGREENHELL", "largegreenhellR", 260, SHELF)
scene.walker("BLACKBONE", "boneyR", 380, SHELF)
pair(named("WEAPONbullet"), named("WEAPONbullet"), 222)
pair(named("WEAPONpizzathrow"), named("WEAPONpizzathrow"), 238)
pair(named("WEAPONshockerR"), named("WEAPONshockerL"), 254)

# --- the arcing families, under the shelf and above the warrior's head ---
FLOORS = 360
solid(100, FLOORS, 160, 16)             # the left grenade rests on it; the left axe lands on it
put("MAINFLOOR", 440, FLOORS, 200, 16)  # the right grenade sinks into it
put("STOPMARKER", 324, 372, 24, 24)     # the right axe meets it in mid-air, past the left axe's path
pair(named("WEAPONhammerR"), named("WEAPONhammerL"), 304)
pair(named("WEAPONgrenaderR"), named("WEAPONgrenaderL"), 306)
pair(named("WEAPONaxeR"), named("WEAPONaxeL"), 318)
pair(named("WEAPONhandR"), named("WEAPONhandL"), 340, 8, 8)
pair(named("WEAPONharpoonR"), named("WEAPONharpoonL"), 366)
# The egg bombs start low in the middle, pass under the floors, turn and
# burst on the ground.
weapon(*named("WEAPONeggsploderR"), 220, 436, THROW, 15)
weapon(*named("WEAPONeggsploderL"), 420, 436, THROW, 165)

# The warrior's own throws: a druid on the ground of the second screen.
(dw, dh), _ = ART["darkdruid"]
put("DARKDRUIDOBJ", DRUID - dw // 2, GROUND - dh, dw, dh)

# --- x 6000-9000: the freezing and kill-remains lane ---
from freeze_lane import freeze_and_props_lane  # noqa: E402
freeze_and_props_lane(scene, 6000, GROUND)

scene.write("WEAPONRANGE", "#141822", view_props("PLAYERDUMMY", hborder=280))
