#!/usr/bin/env python3
"""The lane of the weapons without a thrower, x 6000 to 9000 of the
development range, and, run as a script, tests/fixtures/scenes/loose_range.tmj:
the same ground with the lane alone, the warrior starting just before it.

No handler of the game makes these weapons, so each stands in the lane as a
development trigger (TRIGGER + the weapon's name, unseen) that makes it when
the warrior comes within 240 px, with the motion the trigger is given here
(the loader's speed and direction). The warrior walks right under ledges that
carry the enemies, so nothing in the lane can hurt it:

- x 6000-6900, straight shots: from 6100 the web, the violet ember, the
  shield, the right star, the thunder and the burning star fly right at the
  height of the walkers standing on the ledge 6500-6880; the left star comes
  back from 6960.
- x 7000-7650, falling and turning shots: the rock and the right snake are
  tossed up and ahead, the bloody bone up and back over the warrior, the left
  snake up and back; the ice hammer drops at its eighth step, the second
  viking axe dives at its tenth, the two second axes dive and become axe props
  on the ground; three popcorn kernels pop.
- x 7650-8250, the proximity mines, each dropped onto a solid ledge 5 px
  from a walker: the ghost-kind one sets the first off, the second ignores
  the small-kind one.
- x 8250-8650, two remote bombs of player one and one of player two, which
  arm and wait (only joystick 1 button 2 detonates them), then the hatching
  eggs: the right one in a pool of ice water, splashing, the left one on the
  ground, four spiders each.
- x 8650-9000, the reapers (the left one over one of its eight on a ledge),
  the bone dust, and last the light beam, which switches the screen to view 1
  for the rest of the run."""
import os

from scene_writer import Scene, view_props, walker_art

LANE_LEFT, LANE_RIGHT = 6000, 9000
LEDGE_THICK = 12
ART = walker_art()


def trigger(scene, weapon, x, y, speed=None, direction=None):
    """A trigger that makes `weapon` at (x, y), with the given motion."""
    scene.put("TRIGGER" + weapon, x - 8, y - 8, 16, 16)
    props = []
    if speed is not None:
        props.append({"name": "speed", "type": "float", "value": speed})
    if direction is not None:
        props.append({"name": "direction", "type": "float", "value": direction})
    if props:
        scene.objects[-1]["properties"] = props


def pen(scene, left, right, top, height=48):
    scene.marker("TURNRIGHTMARK", left, top, height)
    scene.marker("TURNLEFTMARK", right - 4, top, height)


def ledge(scene, left, right, top, walkers):
    """A ledge with a pen over all of it and walkers standing on it."""
    scene.put("MAINFLOOR", left, top, right - left, LEDGE_THICK)
    pen(scene, left, right, top)
    for kind, sprite, cx in walkers:
        scene.walker(kind, sprite, cx, top)


def loose_weapons_lane(scene, ground, ledge_top):
    """Places the lane on a scene whose ground top is `ground`; the ledges'
    top `ledge_top` lies above the warrior's head."""
    head = ledge_top - 36  # the height of the walkers on the ledges

    # Straight shots at the ledge's walkers.
    ledge(scene, 6500, 6880, ledge_top, [("GROSS", "grossR", 6560), ("BLACKBONE", "boneyR", 6690),
                                         ("SLAVEMONSTER", "slaveR", 6820)])
    for i, weapon in enumerate(["WEAPONwebR", "WEAPONsfirealtR", "WEAPONshieldthrow", "WEAPONstarR",
                                "WEAPONthunderR", "WEAPONtelekinisesburn"]):
        trigger(scene, weapon, 6100 + 60 * i, head, 8, 0)
    trigger(scene, "WEAPONstarL", 6960, head, 8, 180)

    # Falling and turning shots.
    trigger(scene, "WEAPONrockR", 7000, ground - 40, 12, 60)
    trigger(scene, "WEAPONsnakeR", 7060, ground - 40, 12, 70)
    trigger(scene, "WEAPONbloodyboneR", 7120, ground - 40, 12, 110)
    trigger(scene, "WEAPONsnakeL", 7180, ground - 40, 12, 120)
    trigger(scene, "WEAPONicehammerR", 7240, head, 8, 0)
    trigger(scene, "WEAPONvikingaxeR", 7300, head, 8, 0)
    trigger(scene, "WEAPONAXETWOR", 7360, head, 8, 0)
    trigger(scene, "WEAPONAXETWOL", 7560, head, 8, 180)
    for x in (7440, 7470, 7500):
        trigger(scene, "WEAPONpopcorn", x, ground - 16)

    # Proximity mines on solid ledges, each with a walker kept in a pen 4 to
    # 9 px from where it lands: a ghost-kind one, which sets it off, and a
    # small-kind one, which it ignores.
    scene.solid(7700, ledge_top, 260, LEDGE_THICK)
    pen(scene, 7758, 7790, ledge_top)
    scene.walker("BLACKBONE", "boneyR", 7772, ledge_top)
    trigger(scene, "WEAPONproximityR", 7748, ledge_top - 24)
    scene.solid(8000, ledge_top, 240, LEDGE_THICK)
    pen(scene, 8057, 8093, ledge_top)
    scene.walker("GROSS", "grossR", 8074, ledge_top)
    trigger(scene, "WEAPONproximityR", 8048, ledge_top - 24)

    # Remote bombs, then the hatching eggs.
    trigger(scene, "WEAPONdetonateRplayerone", 8280, ground - 24)
    trigger(scene, "WEAPONdetonateRplayerone", 8320, ground - 24)
    trigger(scene, "WEAPONdetonateRplayertwo", 8360, ground - 24)
    scene.put("WATERICEE", 8420, ground - 24, 96, 24)
    trigger(scene, "WEAPONhatchR", 8468, ground - 60)
    trigger(scene, "WEAPONhatchL", 8600, ground - 60)

    # Reapers, the bone dust and the light beam.
    trigger(scene, "WEAPONreaperR", 8680, head - 40, 4, 0)
    ledge(scene, 8740, 8900, ledge_top, [])
    pen(scene, 8800, 8840, ledge_top)  # keeps the walker where the reaper appears
    scene.walker("SLAVEMONSTER", "slaveR", 8820, ledge_top)
    trigger(scene, "WEAPONreaperL", 8820, head, 4, 180)
    trigger(scene, "WEAPONbloodreaperR", 8920, head - 40, 4, 0)
    trigger(scene, "WEAPONbonepowder", 8950, head - 60)
    trigger(scene, "WEAPONULTRA", 8990, ground - 40, 6, 0)


FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
WIDTH, HEIGHT = 9600, 960
GROUND, LEDGE = 896, 776
START = 5840

if __name__ == "__main__":
    scene = Scene(WIDTH, HEIGHT)
    scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
    (pw, ph), _ = ART["playerdummy"]
    scene.put("PLAYERDUMMY", START - pw // 2, GROUND - ph, pw, ph)
    loose_weapons_lane(scene, GROUND, LEDGE)
    scene.write("loose_range", "#161a2a", view_props("PLAYERDUMMY", hborder=300, vborder=200), folder=FIXTURES)
