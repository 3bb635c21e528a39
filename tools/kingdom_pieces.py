"""The Kingdom of Draconan's pieces, shared by its stages and the last
arena: its walkers, the pits of Draconan's burning water, the skull fires on
their high ledges and the black flames along the walls."""

SINNER, DARKER = ("DARKSINNER", "sinnerR"), ("DARKERSINNER", "sinner2R")
ROTT, GARKON, CREEP = ("DEADROTT", "deadrottR"), ("GARKON", "garkonR"), ("DARKCREEP", "darkcreepR")
HORSEMAN, RIDER, POSSESOR = ("HORSEANDMAN", "draconianwarriorsR"), ("DARKMANHORSE", "dragonwarriorsblacR"), ("POSSESOR", "possesorR")
NINJA, PHANTOM = ("DEATHNINJA", "deathphantomR"), ("DEATHPHANTOM", "deathphantomR")
PHANTOMHORSE, PRIEST = ("PHANTOMHORSEjump", "PhantomHorseWalkR"), ("PRIESTHORSEMAN", "redhorsemanR")
OGRE, WORSHIPPER = ("OGREDARK", "darkogreR"), ("WORSHIPPERL", "worshipperl")

BURNING, DARK_LAVA = "WATERDRACONAN", "BLUELAVADARK"
TILE_W = 64
FLAME_ART = {"DRKFLAMEHOLDER": "darkflameholder", "BLACFLAMED": "theblacflame", "MEDBLACFLAMEOBJ": "medblacflame",
             "BIGFLAME": "biblacflame", "FLAMEED": "flamee"}


def burning_pit(s, width):
    """A pit over Draconan's burning water, its surface laid in tiles 48 px
    below the road over the dark lava of the deep."""
    x0, top = s.x, s.top
    s.pit(width)
    for x in range(x0, x0 + width, TILE_W):
        s.put(BURNING, x, top + 48, min(TILE_W, x0 + width - x), 32)
        # Below the burning surface, the dark lava of the deep.
        s.put(DARK_LAVA, x, min(top + 80, s.height - 32), min(TILE_W, x0 + width - x), 32)


def skull_ledge(s, x, top):
    """A high ledge with a skull fire: its skulls fly straight up, above
    the top of any jump from the road."""
    y = top - 300
    s.solid(x, y, 96, 32)
    s.centred("BLSKULLFIRE", "blskullfire", x + 48, y - 22)


def flame_wall(s, x, top):
    """Black flames in their holders along a wall over the road, a row of
    coins under them."""
    wall = top - 320
    s.solid(x, wall, 256, 32)
    for i, kind in enumerate(("DRKFLAMEHOLDER", "BLACFLAMED", "MEDBLACFLAMEOBJ", "BIGFLAME", "FLAMEED")):
        s.centred(kind, FLAME_ART[kind], x + 24 + i * 52, wall)
