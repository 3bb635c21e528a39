#!/usr/bin/env python3
"""Writes assets/scenes/WARHAMMERTHREE.tmj, the last stage of the Warhammer
land, and its recorded run.

The road to the castle (13,408 px, ground top 860): the slaves' fields with
spiked ledges and grass hands, where a grass ninja runs at a warrior it
sees, barrels by the old gate and on the castle's store shelf, a smash block in the
gate to jump, the ogres' yards with the bone riders, and past the checkpoint
(10340, 860) the castle itself rising behind the last stretch, where the exit
opens the Warhammer boss. Above the road the walkers pace their pens and
crows wait for a warrior passing below; the staff spot and the hidden
costume stand on ledges a climber reaches.
"""

from stage_kit import Stage

W, H, TOP = 13408, 960, 860

stage = Stage("WARHAMMERTHREE", W, H, land="warhammer", background="#1a1428")
put = stage.put
stage.begin(TOP, card="LOGOWARHAMMERTHREE")

# --- the slaves' fields ---
stage.run(1100, coins=6)
stage.pen(420, 900, [("SLAVEMONSTER", "slaveR"), ("GRASSNINJA", "grassgoblinR"), ("SLAVEMONSTER", "slaveR")])
stage.pit(192)
x = stage.run(900, coins=5)
# A spike hangs under a solid ledge above the road; grass hands wait on it.
stage.scene.solid(x + 300, TOP - 220, 160, 32)
put("SPIKEUNDER", x + 364, TOP - 188, 32, 16)
put("GRASSHANDL", x + 340, TOP - 220 - 32, 32, 32)
stage.pit(224)
x = stage.run(1300, coins=8)
stage.pen(x + 620, x + 1140, [("BLACKBONE", "boneyR"), ("SLAVEMONSTER", "slaveR")])
stage.floater("AVIARY", "CrowR", x + 400, TOP - 300)

# --- the old gate ---
x = stage.run(700, top=TOP - 48, coins=4)
put("OILDEBARREL", x + 500, TOP - 48 - 32, 24, 32)
put("CHEMDBARREL", x + 560, TOP - 48 - 32, 24, 32)
x = stage.run(900, top=TOP)
# The smash block falls and rises in the gate: the road jumps it.
put("SMASHSTOPMARK", x + 400, TOP - 106, 64, 16)
put("SMASHBLOCK", x + 400, TOP - 96, 64, 64)
put("TURNLEFTMARK", x + 400, TOP - 16, 64, 8)
stage.hurdle(x + 400, lead=150)
stage.coins(x + 600, TOP - 24, 5)
stage.pit(256)

# --- the ogres' yards ---
x = stage.run(1500, coins=10)
stage.pen(x + 560, x + 1400, [("BLUEOGRE", "ogreblueR"), ("MROGRE", "ogreR"), ("BERSERKER", "berserkerR")])
stage.floater("AVIARY", "CrowR", x + 300, TOP - 300)
stage.ledge(x + 120, TOP - 200, 192, coins=4)
stage.item("POINTSHUNDREDITEM", x + 216, TOP - 200)
stage.pit(192)
x = stage.run(1400, coins=8)
stage.pen(x + 600, x + 1300, [("DEDRIDER", "bonebeastR"), ("BERSERKER", "berserkerR")])
# The staff spot stands on a ledge the climb reaches.
stage.climb(x + 150, TOP - 300, TOP)
put("STAFFSPOT", x + 260, TOP - 300 - 32, 32, 32)
stage.pit(160)
x = stage.run(800, coins=4)
stage.pen(x + 340, x + 700, [("DEDRIDER", "bonebeastR"), ("BLACKBONE", "boneyR")])
stage.pit(192)

# --- the castle ---
stage.run(W - stage.x)
stage.checkpoint(10340, TOP)
stage.scene.solid(10900, TOP - 220, 128, 32)
put("SPIKEUNDER", 10948, TOP - 188, 32, 16)
stage.coins(10500, TOP - 24, 8)
stage.pen(10700, 11300, [("MROGRE", "ogreR"), ("BLUEOGRE", "ogreblueR")])
stage.floater("AVIARY", "CrowR", 11800, TOP - 300)
stage.ledge(12000, TOP - 200, 256, coins=5)
stage.item("UREKALTITEM", 12128, TOP - 200, 24, 24)
# The castle's store shelf: a barrel floor above the road, where no jump
# rises, with its barrels settled on it.
put("BARRELFLOOR", 11380, TOP - 200, 160, 32)
put("OILDEBARREL", 11420, TOP - 232, 24, 32)
put("CHEMDBARREL", 11480, TOP - 232, 24, 32)
stage.item("HEALTHFULL", 11600, TOP)
stage.item("POINTSTHOUSANDITEM", 12700, TOP, 20, 16)
stage.coins(12300, TOP - 24, 6)
stage.finish("TOWARHAMMERBOSS")
stage.write()
