#!/usr/bin/env python3
"""Writes the three stages of the Darkwaters and their recorded runs:
assets/scenes/DARKWATERONE.tmj, DARKWATERTWO.tmj, DARKWATERTHREE.tmj.

Islands and piers over the dark sea under a purple moon. The road leaps
from island to island over deep water where biters swim between their
markers and turtles paddle by; piranhas leap from their shoals. By the
first landing a rock above the road takes the bubble spikes that drop out
of the sky as the first crossing opens: they burst on its top. Mermaids,
pirates and sea serpents hold the wrecks and rocks above the road. The
first two stages are short crossings (their checkpoint on the low island at
(3590, 1110)); the third, the bonus way, holds the sea beast's bar on its
last island: walking into it brings the beast up out of the sea.
"""

from stage_kit import Stage

H = 1280
MERMAID, SERPENT, PIRATE = ("MERMAID", "mermaidR"), ("SEASERPENTT", "seasepentR"), ("PIRATEFACE", "pirataR")
WATER = "WATERICEE"


def sea(s, width):
    """A stretch of deep water with a biter between markers and a turtle."""
    x0, top = s.x, s.top
    s.pit(width, water=WATER)
    fish_y = top + 160
    s.put("TURNRIGHTMARK", x0, fish_y - 32, 4, 64)
    s.put("TURNLEFTMARK", x0 + width - 4, fish_y - 32, 4, 64)
    s.centred("BITEL", "biteL", x0 + width // 2, fish_y)
    s.put("TURNRIGHTMARK", x0, top + 60, 4, 40)
    s.put("TURNLEFTMARK", x0 + width - 4, top + 60, 4, 40)
    s.put("TURTLEGOD", x0 + 16, top + 64, 96, 32)


def shoal(s, x, top):
    s.put("PIRAHNACREATE", x, top + 120, 32, 32)


def darkwater(name, exit_kind, width, start_top, lineup, checkpoint=None, extra=None, shoals=True):
    s = Stage(name, width, H, land="darkwaters", background="#180c28")
    s.begin(start_top)
    for i, (walkers, top, water) in enumerate(lineup):
        x = s.stretch(1200 if walkers else 700, walkers, top=top, pit=0, pen_length=400)
        if water:
            sea(s, water)
            if shoals and i % 2:
                shoal(s, s.x - water // 2, s.top)
    s.run(s.width - s.x, top=s.top if not lineup else lineup[-1][1])
    if checkpoint:
        cx, cy = checkpoint
        s.checkpoint(cx, cy)
        s.coins(cx + 80, cy - 24, 6)
    if extra:
        extra(s)
    s.finish(exit_kind)
    s.write()


def spiked_rock(s, x, top):
    """A rock above the road, clear of every jump, whose top bursts the
    bubble spikes falling onto it."""
    s.solid(x, top - 200, 160, 32)
    s.put("BUBBLESPIKEFLOOR", x, top - 200, 160, 16)
    for dx, y in ((40, 420), (104, 520)):
        s.put("BUBBLESPIKEFALL", x + dx, top - y, 16, 32)


def first_landing(s):
    spiked_rock(s, 380, 1110)
    tail_isle(s)


def far_isle(s):
    """The last island's wreck, and on its shore the sea beast's bar."""
    s.pen(s.width - 1500, s.width - 900, [PIRATE, MERMAID, SERPENT])
    s.item("HEALTHFULL", s.width - 700, s.top)
    s.put("SEABEASTATTACKBAR", s.width - 500, s.top - 96, 32, 96)


def tail_isle(s):
    s.pen(s.width - 1300, s.width - 700, [SERPENT, PIRATE, MERMAID])
    s.coins(s.width - 600, s.top - 24, 6)


darkwater("DARKWATERONE", "TOSANDSONE", 7200, 1110,
          [([MERMAID, PIRATE], 1110, 224), ([SERPENT, MERMAID], 1110, 192), ([], 1110, 0),
           ([PIRATE, SERPENT], 1110, 256), ([MERMAID, PIRATE, SERPENT], 1110, 0)],
          (3590, 1110), first_landing)
darkwater("DARKWATERTWO", "TODARKWATERSBOSS", 7200, 1110,
          [([PIRATE, SERPENT], 1110, 192), ([MERMAID, PIRATE], 1110, 224), ([], 1110, 0),
           ([SERPENT, MERMAID], 1110, 224), ([PIRATE, MERMAID, SERPENT], 1110, 0)],
          (3590, 1110), tail_isle)
darkwater("DARKWATERTHREE", "TOPHOENIXONE", 9600, 860,
          [([MERMAID, SERPENT], 860, 224), ([PIRATE, MERMAID], 810, 192), ([SERPENT, PIRATE], 760, 256),
           ([MERMAID, PIRATE], 710, 224), ([SERPENT, MERMAID, PIRATE], 660, 192)],
          (6540, 660), far_isle, shoals=False)
