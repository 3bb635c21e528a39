#!/usr/bin/env python3
"""Writes the Brimstone land's two outer stages and their recorded runs:
assets/scenes/MOONNIGHTBRIDGE.tmj (the Moonlight Bridge) and
BRIMSTONECOURTYARD.tmj (the Dungeon Courtyard).

The dark fortress of brimstone. Dark freaks, gorilla riders and the
tarmons, black and grey, hold the battlements above the way with the fiery
demons; dragons come out of their lairs and moths flutter about the
towers. Fire spinners turn over the walls, fire spitters spit from the
battlements across the air, purple flames burn on them and smash blocks
guard the gates. Over the open courtyard fire rains from the sky. The bridge crosses the moat under the moon
(checkpoint 680 down); the courtyard leads on to the frozen north.
"""

from stage_kit import Stage

FREAK, RIDER = ("DARKFREAK", "darkfreakR"), ("GORENRIDER", "gorillariderR")
TARMON, BLACK = ("DARKTARMON", "tarmonR"), ("BLACKTARMON", "tarmonblackR")
DEMON = ("FIERYDEMON", "fierydemonR")


def fortress(s, x, top, i, gates=True):
    """Past each pen, in turn: a fire spinner over the wall, a fire spitter
    on a battlement, or (where the way has gates) a smash block in a gate,
    which the walk jumps."""
    kind = i % 3 if gates else i % 2
    if kind == 0:
        s.put("FIRESPINNER", x + 40, max(top - 420, 40), 96, 96)
    elif kind == 1:
        s.solid(x, top - 300, 160, 32)
        s.put("FIRESPITTERL", x + 120, top - 348, 32, 48)
        s.centred("PHOENIXFIRE", "purplefire", x + 24, top - 300)  # a purple flame on it
    else:
        s.put("SMASHSTOPMARK", x + 200, top - 106, 64, 16)
        s.put("SMASHBLOCK", x + 200, top - 96, 64, 64)
        s.put("TURNLEFTMARK", x + 200, top - 16, 64, 8)
        s.hurdle(x + 200, lead=150)
    if i % 2:
        s.floater("BATHEMOTHL", "bathemothL", x + 100, max(top - 380, 60))
    if i == 3:
        s.put("DRAGONCREATE", x + 300, max(top - 440, 20), 32, 32)


def brimstone(name, card, exit_kind, width, height, backdrop, lineup, checkpoint, last, gates=True, sky_fire=False,
              sky=None):
    s = Stage(name, width, height, land="brimstone", backdrop=backdrop, background="#140808")
    s.begin(lineup[0][1], card=card)
    if sky:
        s.put(sky, 64, 32, 32, 32)
    # Embers drop from the towers as the warrior sets out: they fall past
    # and through the road ahead of him well before he walks under them.
    s.centred("FIREDEBRI", "firedebri", 600, 6)
    if sky_fire:
        s.put("FIREFIREGO", 0, 0, 16, 16)
    s.lay(lineup, lambda st, x, top, i: fortress(st, x, top, i, gates))
    s.home_straight(exit_kind, checkpoint, last)


brimstone("MOONNIGHTBRIDGE", "LOGODUNGEONONE", "TODUNGEONTWO", 7680, 960, "CASTLEIPILARS",
          [([FREAK, RIDER], 680, 224), ([TARMON], 680, 192), ([BLACK, DEMON], 680, 0),
           ([RIDER, FREAK], 680, 0)],
          (5140, 680), [TARMON, FREAK, BLACK], gates=False)
brimstone("BRIMSTONECOURTYARD", "LOGODUNGEONTHREE", "TOICEONE", 9920, 960, "COURTYARDBACK",
          [([RIDER, FREAK], 860, 192), ([BLACK], 860, 224), ([DEMON, RIDER], 820, 0), ([TARMON], 860, 160),
           ([FREAK, BLACK], 860, 0)],
          (7710, 860), [RIDER, TARMON], sky_fire=True, sky="COURTYARDCOLOR")
