#!/usr/bin/env python3
"""Writes the three stages of the Sand Tombs of Kah and their recorded runs:
assets/scenes/SANDTOMBSOFKAHONE.tmj, SANDTOMBSOFKAHTWO.tmj,
SANDTOMBSOFKAHTHREE.tmj.

The halls under the desert. Wrapped dead and the great wraps shamble along
the galleries above the floor, molaks, the honour guard and its warriors keep
the tombs' doors, scorpions and snakes crawl the low ledges. Wrapped blocks drop from
the galleries, cracked sand floors give way, old vases stand by the walls
and spikes hang under the lintels. The tombs have no checkpoint. In the
second hall the hooded shroud walks between its two markers on a gallery a
climber reaches.
"""

from stage_kit import Stage

H = 960
WRAP, BIGWRAP = ("WRAPHEAD", "wrapheadR"), ("BIGWRAPSS", "wrapssbigR")
MOLAK, GUARD = ("MOLAK", "molakR"), ("HONORGUARD", "honorguardR")
HONOR = ("HONORWARRIOR", "honorwarriorR")
SCORPION, SNAKE = ("SCORPIONBUG", "scorpionR"), ("SNNAKESSS", "snnakessR")


def tomb_dressing(s, x, top):
    """A lintel with a spike under it, high enough that a jump passes below,
    and a gallery with a wrapped block and old vases."""
    s.solid(x, top - 392, 160, 32)
    s.put("SPIKEUNDER", x + 64, top - 360, 32, 16)
    s.put("MAINFLOOR", x + 200, top - 300, 192, 32)
    s.put("WRAPBLOCK", x + 248, top - 332, 32, 32)
    s.standing("ANCIENTVASE", "ancientvase", x + 320, top - 300)
    s.standing("ANCIENTVASE", "ancientvase", x + 360, top - 300)


def cracked_ledge(s, x, top):
    """A cracked sand floor above the road: it holds a light step only."""
    s.put("DESERTBREAK", x, top - 200, 160, 32)
    s.coins(x + 24, top - 224, 4, 36)


def tomb(name, card, exit_kind, width, lineup, shroud=False):
    s = Stage(name, width, H, land="sandtomb", background="#2a1a10")
    s.begin(860, card=card)
    tops = [860, 820, 860, 812, 860]
    for i, walkers in enumerate(lineup):
        top = tops[i % len(tops)]
        x = s.stretch(1500, walkers, top=top, pit=(192, 224, 160)[i % 3] if i % 2 == 0 else 0)
        if i % 2:
            tomb_dressing(s, x + 60, top)
        else:
            cracked_ledge(s, x + 60, top)
        if shroud and i == 3:
            # The shroud's gallery, reached from the climb beside it.
            s.climb(x + 560, top - 300, top, floor_width=48)
            s.put("MAINFLOOR", x + 656, top - 300, 640, 32)
            s.put("TURNRIGHTMARK", x + 656, top - 340, 4, 40)
            s.put("TURNLEFTMARK", x + 1292, top - 340, 4, 40)
            s.item("CRONINSHROUD", x + 900, top - 300, 24, 24)
    s.run(s.width - s.x, top=860, coins=8)
    s.finish(exit_kind)
    s.write()


tomb("SANDTOMBSOFKAHONE", "LOGOSANDTOMBONE", "TOSANDSTOMBTWO", 9600,
     [[WRAP, SCORPION], [MOLAK, SNAKE], [BIGWRAP, WRAP], [GUARD, HONOR, SCORPION], [WRAP, SNAKE]])
tomb("SANDTOMBSOFKAHTWO", "LOGOSSANDTOMBTWO", "TOSANDTOMBTHREE", 11200,
     [[SNAKE, WRAP], [GUARD, MOLAK], [SCORPION, BIGWRAP], [WRAP, SNAKE], [MOLAK, SCORPION], [BIGWRAP, GUARD]],
     shroud=True)
tomb("SANDTOMBSOFKAHTHREE", "LOGOSSANDTOMBTHREE", "TOSNADTOMBBOSS", 12800,
     [[BIGWRAP, SNAKE], [WRAP, GUARD, HONOR], [SCORPION, MOLAK], [GUARD, WRAP], [SNAKE, BIGWRAP], [MOLAK, SCORPION],
      [WRAP, GUARD]])
