#!/usr/bin/env python3
"""Writes the three stages of the Forest of Dark Souls and their recorded
runs: assets/scenes/DARKSOULSONE.tmj, DARKSOULSTWO.tmj, DARKSOULSTHREE.tmj.

A night road under the moon through the haunted wood. The dead walk their
pens above the road (creepers, mourners, spookers, the crawling torso),
pumpkin demons and headless riders charge along theirs when a warrior comes
near, wood goblins pace the branches and ghosts and moths drift over the
treetops. Past the first two stages' last graves an eye bat flies its way
to and fro high over the road, by a high branch a climber reaches. Vines swing from the high branches, druids stand in the clearings
and the wood's graves open in pits a warrior must jump. The second stage
hides the raven's feather on a ledge above its far clearing; the third
climbs from the valley floor up to the high ridge (its checkpoint stands
at 520) before the way into the riders' wood.
"""

from stage_kit import Stage

H = 960
DEAD = [("CREEPER", "creeperR"), ("DEADMOURNER", "volotosR"), ("EYESPOOKER", "eyespookR"),
        ("MRCRAWLY", "torsodeadR")]
CHARGERS = [("PUMPKINDEMONIO", "pumpkindemonioR"), ("HEADLESSMONSTER", "headlessR")]
GOBLIN = ("TREEGOBLIN", "woodgoblinR")


def clearing(stage, x, top, length):
    """Druids among the trees beside the road and a vine over it, high
    enough that a walker passes below its swing."""
    stage.standing("DARKDRUIDOBJ", "darkdruid", x + length // 3, top)
    stage.put("VINE", x + 2 * length // 3, top - 420, 16, 96)


def drifters(stage, x0, x1, top):
    """A ghost and a moth above the jumps' reach."""
    stage.floater("GHOSTLEFT", "ghostL", x1, top - 330)
    stage.floater("BATHEMOTHL", "bathemothL", (x0 + x1) // 2, top - 360)


def eye_bat(stage, kind):
    """An eye bat at the start of the fliers' path (5840 to 7040, 200 to 320
    high), which it flies to and fro far higher than any jump from the road
    below; a climb past the last jump's landing reaches a branch under the
    path's far end, where a warrior meets it."""
    stage.floater(kind, "eyebatz", 5860, 328)
    stage.climb(6820, 460, 860)
    stage.coins(6890, 436, 3)


def forest_one():
    s = Stage("DARKSOULSONE", 9600, H, land="forest", background="#0c0a18")
    s.begin(860, card="LOGOHOMEONE")
    x = s.run(1400, coins=6)
    s.pen(400, 1000, [DEAD[0], DEAD[1]])
    clearing(s, 0, 860, 400)
    s.pit(192)
    x = s.run(1500, coins=8)
    s.pen(x + 600, x + 1400, [CHARGERS[0], DEAD[2]])
    drifters(s, x, x + 1500, 860)
    s.pit(224)
    x = s.run(1400, top=820, coins=6)
    s.pen(x + 560, x + 1300, [GOBLIN, DEAD[3]], marker=24)
    clearing(s, x, 820, 500)
    s.pit(192)
    x = s.run(1300, top=860, coins=6)
    s.pen(x + 600, x + 1200, [CHARGERS[1], DEAD[0]])
    s.ledge(x + 100, 660, 192, coins=4)
    s.item("POINTSHUNDREDITEM", x + 196, 660)
    s.pit(160)
    eye_bat(s, "EYEBATZa")
    x = s.run(s.width - s.x)
    s.checkpoint(8164, 860)
    drifters(s, x, x + 1800, 860)
    s.pen(8400, 9100, [DEAD[1], GOBLIN, DEAD[2]])
    s.coins(8300, 836, 6)
    s.item("HEALTHFULL", 9300, 860)
    s.finish("TOFORESTTWO")
    s.write()


def forest_two():
    s = Stage("DARKSOULSTWO", 9920, H, land="forest", background="#0c0a18")
    s.begin(860, card="LOGOHOMETWO")
    x = s.run(1300, coins=6)
    s.pen(360, 980, [DEAD[2], CHARGERS[0]])
    s.pit(256)
    x = s.run(1400, top=812, coins=6)
    s.pen(x + 600, x + 1300, [DEAD[0], DEAD[3]])
    clearing(s, x, 812, 500)
    drifters(s, x, x + 1400, 812)
    s.pit(192)
    x = s.run(1500, top=860, coins=8)
    s.pen(x + 600, x + 1400, [CHARGERS[1], GOBLIN, DEAD[1]])
    s.ledge(x + 80, 660, 192, coins=4)
    s.pit(224)
    x = s.run(1400, coins=6)
    s.pen(x + 600, x + 1300, [DEAD[2], DEAD[0]])
    clearing(s, x, 860, 560)
    s.pit(160)
    eye_bat(s, "EYEBATZc")
    x = s.run(s.width - s.x)
    s.checkpoint(8220, 860)
    drifters(s, x, x + 1600, 860)
    s.pen(8400, 9000, [CHARGERS[0], DEAD[3]])
    # The raven's feather on a ledge above the far clearing: a jump from
    # the road lands on it.
    s.ledge(9200, 660, 256, coins=4)
    s.item("RAVENFELLITEM", 9328, 660, 24, 24)
    s.coins(8300, 836, 5)
    s.finish("TOFORESTTHREE")
    s.write()


def forest_three():
    s = Stage("DARKSOULSTHREE", 16000, H, land="forest", background="#0c0a18")
    s.begin(860, card="LOGOHOMETHREE")
    x = s.run(1400, coins=6)
    s.pen(400, 1000, [DEAD[0], CHARGERS[1]])
    s.pit(192)
    x = s.run(1400, coins=6)
    s.pen(x + 560, x + 1300, [DEAD[1], DEAD[2]])
    drifters(s, x, x + 1400, 860)
    s.pit(224)
    # The climb out of the valley to the ridge at 520: terraces, one jump each.
    top = 860
    for rise in (56, 56, 56, 56, 56, 60):
        top -= rise
        x = s.run(700, top=top, coins=3)
    x = s.run(1500, coins=8)
    s.pen(x + 600, x + 1400, [CHARGERS[0], DEAD[0]], marker=24)
    clearing(s, x, top, 500)
    s.pit(192)
    x = s.run(1400, coins=6)
    s.pen(x + 600, x + 1300, [DEAD[2], GOBLIN], marker=24)
    drifters(s, x, x + 1400, top)
    s.pit(160)
    x = s.run(1300, coins=6)
    s.pen(x + 560, x + 1200, [CHARGERS[1], DEAD[1]], marker=24)
    s.pit(192)
    x = s.run(s.width - s.x)
    s.checkpoint(14960, 520)
    s.pen(15100, 15700, [DEAD[0], DEAD[3]], marker=24)
    s.coins(15000, 496, 6)
    s.item("HEALTHFULL", 15850, 520)
    s.finish("TOFORESTBOSS")
    s.write()


forest_one()
forest_two()
forest_three()
