#!/usr/bin/env python3
"""Writes assets/scenes/POWERRANGE.tmj, the development range where the
phoenix powers and the phoenix thunders are seen at work. No handler of the
game makes them, and no stage holds them.

One long ground (top 896), walked from the left:

- The thunders stand placed by the start, in view 0 from the first step, and
  act at once: the first thunder (x 320) on a dark druid, an oil barrel and a
  skeleton elephant (a large enemy, whose own count ends the thunder at its
  third contact); the second thunder (x 600) on an enemy wall, a black tarmon
  (three steps, its pieces and the druid's enlarged), with an emerald warrior
  on a ledge above and the moon dino walking off through it, both passed over.
- From x 1400 a trigger every 560 px (the power's name and TRIGGER, unseen)
  makes one power as the warrior walks into it: the blast, the rapture, the
  uprising and the great phoenix, then their four player-two copies. Walkers of the thunders' tables pace ledges
  above the lanes (the warrior walks under them), where the beams, risers and
  phoenixes reach them; a pool of ice water lies between two lanes.

x 6000 to 9000 is left free for the thrower-less weapons' lane."""

from scene_writer import Scene, view_props, walker_art

WIDTH, HEIGHT = 9600, 960
GROUND = 896
LEDGE = 776          # the ledges' top: walkers there stand above the warrior's head
LEDGE_THICK = 12
ART = walker_art()

scene = Scene(WIDTH, HEIGHT)


def box(kind, sprite, cx, bottom):
    """A placed instance centred on cx with its sprite's lower edge at bottom."""
    (w, h), _ = ART[sprite]
    scene.put(kind, cx - w // 2, bottom - h, w, h)


def pen(left, right, top, height=48):
    scene.marker("TURNRIGHTMARK", left, top, height)
    scene.marker("TURNLEFTMARK", right - 4, top, height)


def ledge(left, right, walkers):
    """A jump-through ledge with a pen, and walkers standing on it."""
    scene.put("MAINFLOOR", left, LEDGE, right - left, LEDGE_THICK)
    pen(left, right, LEDGE)
    for kind, sprite, cx in walkers:
        scene.walker(kind, sprite, cx, LEDGE)


def thunders():
    # The large enemy comes first in the scene, so in each step its own
    # thunder handler runs before the thunder's: its third count ends the thunder.
    pen(200, 440, GROUND, 100)
    scene.walker("TARMON", "elephantskeletonR", 320, GROUND)
    box("DARKDRUIDOBJ", "darkdruid", 296, GROUND)
    box("OILDEBARREL", "oildebarrel", 350, GROUND)
    box("PHOENIXPOWERthunder", "phoenixthunder", 320, GROUND)

    pen(520, 680, GROUND, 100)
    scene.walker("BLACKTARMON", "tarmonblackR", 600, GROUND)
    scene.marker("ENEMYWALL", 620, GROUND, 64)
    ledge(540, 660, [("EMWARRIOR", "emeraldwarriorR", 600)])
    box("MOONDINO", "moondinoR", 600, GROUND)
    box("TWOPHOENIXPOWERthunder", "phoenixthunder", 600, GROUND)


POWERS = ["PHOENIXPOWERblast", "PHOENIXPOWERrapture", "PHOENIXPOWERuprising", "PHOENIXPOWERphoenixlg",
          "TWOPHOENIXPOWERblast", "TWOPHONIXPOWERrapture", "TWOPHOENIXPOWERuprising", "TWOPHOENIXPOWERphoenixlg"]
FIRST_TRIGGER, TRIGGER_GAP = 1400, 560
LANE_WALKERS = [("BLACKBONE", "boneyR"), ("DEADROTT", "deadrottR"), ("GROSS", "grossR"), ("BUTCHER", "butcherR")]


def power_lanes():
    for i, power in enumerate(POWERS):
        x = FIRST_TRIGGER + i * TRIGGER_GAP
        scene.put(power + "TRIGGER", x, GROUND - 128, 32, 128)
        kind, sprite = LANE_WALKERS[i % len(LANE_WALKERS)]
        ledge(x + 120, x + 420, [(kind, sprite, x + 200), (kind, sprite, x + 340)])
    # Ice water between the rapture's and the uprising's lanes.
    scene.put("WATERICEE", FIRST_TRIGGER + TRIGGER_GAP + 440, GROUND - 24, 96, 24)


def loose_weapons_lane():
    """x 6000 to 9000: the weapons without a thrower. No handler of the game
    makes them, so each stands as a development trigger (the weapon's name
    and TRIGGER, unseen) that makes it at (x, y) when the warrior comes
    within 240 px, with the speed and direction given here. The warrior
    walks under ledges that carry the enemies, so nothing here hurts it. From the left: straight
    shots at three walkers on a ledge, the left star coming back; falling and
    turning shots, the second axes becoming axe props on the ground, popcorn;
    two proximity mines dropped onto solid ledges 4 to 9 px from a walker each
    (a ghost-kind one sets the first off, the second ignores a small-kind one);
    two remote bombs of player one and one of player two, which arm and wait
    (only joystick 1 button 2 detonates); the hatching eggs, the right one in
    ice water; the reapers, the left one over one of its eight kills in a
    narrow pen; the bone dust; last the light beam, which switches the screen
    to view 1, following the warrior, for the rest of the run."""
    head = LEDGE - 36  # the walkers' middle on the ledges

    trigger = scene.trigger

    ledge(6500, 6880, [("GROSS", "grossR", 6560), ("BLACKBONE", "boneyR", 6690), ("SLAVEMONSTER", "slaveR", 6820)])
    for i, weapon in enumerate(["WEAPONwebR", "WEAPONsfirealtR", "WEAPONshieldthrow", "WEAPONstarR", "WEAPONthunderR",
                                "WEAPONtelekinisesburn"]):
        trigger(weapon, 6100 + 60 * i, head, 8, 0)
    trigger("WEAPONstarL", 6960, head, 8, 180)

    trigger("WEAPONrockR", 7000, GROUND - 40, 12, 60)
    trigger("WEAPONsnakeR", 7060, GROUND - 40, 12, 70)
    trigger("WEAPONbloodyboneR", 7120, GROUND - 40, 12, 110)
    trigger("WEAPONsnakeL", 7180, GROUND - 40, 12, 120)
    trigger("WEAPONicehammerR", 7240, head, 8, 0)
    trigger("WEAPONvikingaxeR", 7300, head, 8, 0)
    trigger("WEAPONAXETWOR", 7360, head, 8, 0)
    trigger("WEAPONAXETWOL", 7560, head, 8, 180)
    for x in (7440, 7470, 7500):
        trigger("WEAPONpopcorn", x, GROUND - 16)

    for left, right, (kind, sprite, cx), mine, pen_left, pen_right in (
            (7700, 7960, ("BLACKBONE", "boneyR", 7772), 7748, 7758, 7790),
            (8000, 8240, ("GROSS", "grossR", 8074), 8048, 8057, 8093)):
        scene.solid(left, LEDGE, right - left, LEDGE_THICK)
        pen(pen_left, pen_right, LEDGE)
        scene.walker(kind, sprite, cx, LEDGE)
        trigger("WEAPONproximityR", mine, LEDGE - 24)

    for x, bomb in ((8280, "WEAPONdetonateRplayerone"), (8320, "WEAPONdetonateRplayerone"),
                    (8360, "WEAPONdetonateRplayertwo")):
        trigger(bomb, x, GROUND - 24)
    scene.put("WATERICEE", 8420, GROUND - 24, 96, 24)
    trigger("WEAPONhatchR", 8468, GROUND - 60)
    trigger("WEAPONhatchL", 8600, GROUND - 60)

    trigger("WEAPONreaperR", 8680, head - 40, 4, 0)
    scene.put("MAINFLOOR", 8740, LEDGE, 160, LEDGE_THICK)
    pen(8800, 8840, LEDGE)  # keeps the walker where the left reaper appears
    scene.walker("SLAVEMONSTER", "slaveR", 8820, LEDGE)
    trigger("WEAPONreaperL", 8820, head, 4, 180)
    trigger("WEAPONbloodreaperR", 8920, head - 40, 4, 0)
    trigger("WEAPONbonepowder", 8950, head - 60)
    trigger("WEAPONULTRA", 8990, GROUND - 40, 6, 0)


scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
(pw, ph), _ = ART["playerdummy"]
scene.put("PLAYERDUMMY", 96 - pw // 2, GROUND - ph, pw, ph)
thunders()
power_lanes()
# x 6000 to 9000: the thrower-less weapons' lane (its own function and one call here).
loose_weapons_lane()
scene.write("POWERRANGE", "#161a2a", view_props("PLAYERDUMMY", hborder=300, vborder=200))
