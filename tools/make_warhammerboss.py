#!/usr/bin/env python3
"""Writes assets/scenes/WARHAMMERBOSS.tmj, the Dark Ogre's boss scene.

One arena, a screen and a half wide, walled at both ends, on a solid castle
yard (ground top 416). The Ogre walks on the MAINFLOOR laid over the yard,
between a right-turn marker at the left end of its walk and a left-turn
marker at the right end. It stands only on MAINFLOOR (it has no
landing rule of its own): the floor reaches well past both markers, further
than a step of its fastest charge beyond the point where a marker turns it,
so its foot point never leaves the floor and it can always be beaten.

The markers are bands 150 px wide, not posts: a warrior 300 px behind the
Ogre as it turns right at the left end makes it charge left again in every
step (the charge adds 14 to the left, the marker sets 6 to the right), and it
gains 8 px a step for as long as the warrior stays in its band. Past a post
it would walk on left, through the wall and off its floor; the band holds it
however far that goes. The left-turn marker is as wide, though a right
charge ends at its first touch.

The warrior starts at the left wall, outside the Ogre's walk. There the Ogre
turns back at the marker before it can touch the warrior, and every charge
ends at a marker too: the left charge (the warrior 300 px behind a right
walker) turns it about, the right charge (ahead, in the rest after a charge)
runs it into the far marker. Nothing in the Warhammer land makes blue
fireballs, so the Ogre's steering sequence has none to steer here.
"""

from scene_writer import Scene, sprite_sizes, view_props

WIDTH, HEIGHT = 960, 480
GROUND = 416
LEFT_MARK, RIGHT_MARK = 300, 820   # where the Ogre's walk turns at each end
MARK_WIDTH = 150
OGRE_X = 640                       # the Ogre's centre at the start

scene = Scene(WIDTH, HEIGHT)
put, solid = scene.put, scene.solid

put("WARHAMMERBACK", 0, 0, 32, 32)
put("BOSSMUS", 32, 0, 32, 32)

solid(0, 0, 16, GROUND)
solid(WIDTH - 16, 0, 16, GROUND)
solid(0, GROUND, WIDTH, HEIGHT - GROUND)

# The Ogre's floor runs from wall to wall: at least 150 px beyond either
# marker, where the Ogre's foot point (the middle of its 48 px box) turns
# back at the latest, a charge of 14 px a step included.
put("MAINFLOOR", 16, GROUND, WIDTH - 32, 16)
put("TURNRIGHTMARK", LEFT_MARK - MARK_WIDTH, GROUND - 160, MARK_WIDTH, 160)
put("TURNLEFTMARK", RIGHT_MARK, GROUND - 160, MARK_WIDTH, 160)

(w, h), (ox, oy) = sprite_sizes("bosses_warhammer.json")["titanL"]
put("OGRETITAN", OGRE_X - w // 2, GROUND + 2 - h, w, h)

put("PLAYERDUMMY", 100 - 20, GROUND - 64, 40, 64)
# The lives controller comes after the body it watches.
put("HEALTHANDALL", 64, 0, 16, 16)
put("OPENMENU", 80, 0, 16, 16)  # the pause button opens the pause menu

props = view_props("PLAYERDUMMY", hborder=280) + [
    {"name": "background_color", "type": "color", "value": "#ff1a1428"},
]
scene.write("WARHAMMERBOSS", "#1a1428", props)
