#!/usr/bin/env python3
"""Writes the three stages of the Lost World and their recorded runs:
assets/scenes/JUNGLEOFMONSTERSONE.tmj, JUNGLEOFMONSTERSTWO.tmj,
JUNGLEOFMONSTERSTHREE.tmj.

The jungle of the old beasts, by day, at noon and at night. Thunder
lizards, rhino men, the blood carnal and the great bone elephants tramp
the wide ledges above the path, reptile men and man-eating plants keep
theirs. Vines hang from the canopy, pools of water fill the hollows of the
path and springs on the ledges throw a climber up to the high branches of
green leaves with their coins. The Lost World has no boss of its own: the third stage
leads on to the Moonlight Bridge.
"""

from stage_kit import Stage

BRONT, CARNAL, RHINO = ("BRONTAUS", "brontausR"), ("CARNAL", "bloodcarnalR"), ("RHINOMAN", "rhinomanR")
REPT, MANEATER, TARMON = ("REPTILLA", "reptilianR"), ("MANEATER", "maneaterR"), ("TARMON", "elephantskeletonR")


def canopy(s, x, top, i):
    """Past each pen: a vine over the path, or a spring on a ledge that
    throws a climber up to a branch with coins."""
    if i % 2:
        s.put("VINE", x + 100, max(top - 460, 16), 16, 96)
    else:
        s.ledge(x, top - 190, 160)
        s.put("SPRINGPAD", x + 64, top - 190 - 16, 32, 16)
        s.ledge(x - 40, max(top - 460, 60), 240, floor="BIGGREENMAIN", coins=5)


def jungle(name, card, exit_kind, width, height, backdrop, lineup, checkpoint, last):
    s = Stage(name, width, height, land="jungle", backdrop=backdrop, background="#0c1c08")
    s.begin(lineup[0][1], card=card)
    s.lay(lineup, canopy, water="GODWATERS")
    s.home_straight(exit_kind, checkpoint, last)




jungle("JUNGLEOFMONSTERSONE", "LOGOJUNGLEONE", "TOJUNGLETWO", 17600, 1280, "JUNGLEDAY",
       [([REPT, MANEATER], 980, 192), ([BRONT], 980, 224), ([CARNAL, REPT], 940, 0), ([TARMON], 980, 192),
        ([MANEATER, RHINO], 980, 160), ([REPT, CARNAL], 932, 224), ([BRONT], 980, 0), ([RHINO, MANEATER], 980, 192),
        ([TARMON], 940, 160), ([CARNAL, REPT], 980, 0)],
       (16016, 980), [RHINO, REPT])
jungle("JUNGLEOFMONSTERSTWO", "LOGOJUNGLETWO", "TOJUNGLETHREE", 11520, 960, "JUNGLEMIDDAYBACK",
       [([MANEATER, CARNAL], 860, 224), ([TARMON], 800, 192), ([REPT, RHINO], 740, 0), ([BRONT], 680, 160),
        ([CARNAL, MANEATER], 640, 224), ([RHINO, REPT], 640, 0)],
       (10140, 640), [TARMON, CARNAL])
jungle("JUNGLEOFMONSTERSTHREE", "LOGOJUNGLETHREE", "TODUNGEONONE", 16640, 960, "JUNGLENIGHT",
       [([RHINO, REPT], 860, 192), ([BRONT], 820, 224), ([MANEATER, CARNAL], 760, 0), ([TARMON], 720, 192),
        ([REPT, RHINO], 720, 160), ([CARNAL, MANEATER], 720, 224), ([BRONT], 720, 0), ([RHINO, REPT], 720, 192),
        ([TARMON], 720, 0)],
       (14920, 720), [MANEATER, CARNAL])
