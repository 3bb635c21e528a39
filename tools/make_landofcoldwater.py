#!/usr/bin/env python3
"""Writes the three stages of the Land of Cold Water and their recorded
runs: assets/scenes/LANDOFCOLDWATERONE.tmj, LANDOFCOLDWATERTWO.tmj,
LANDOFCOLDWATERTHREE.tmj.

The frozen shore of the north: an ice road broken by channels of freezing
water, cold crabs scuttling along the glacier shelves above it, sea serpents
coiled on the floes and arctic vampires spitting fire down from theirs;
the frost men, ice nomads, penguins of every kind and the snow beast roam
the same shelves. Ice
spikes hang from the ice roofs over the glacier shelves and fall on a warrior
who climbs up under them; ice platforms slide between their markers high
over the road, and snow spirits blow over the water; silver fish swim the channels under the
stars and the drifting clouds. The first stage is the
long march along the shore (its checkpoint near the far end, (30080, 558));
the second and third cross the sea ice under the aurora to the battlefield.
"""

from itertools import cycle, islice

from stage_kit import Stage

CRAB, SERPENT, VAMPIRE = ("COLDCRABBER", "coldcrabR"), ("SEASERPENTT", "seasepentR"), ("ARTICVAMPIREfire", "articvampireR")
WATER = "WATERICEE"
FROSTY, NOMAD, YETI = ("FROSTY", "frostyR"), ("ICENOMADjump", "icenomadR"), ("SNOWMONSTER", "abominableR")
PENGUIN, SOLDIER = ("PENGUIN", "smkwpenguinR"), ("SOLDIERPENGUIN", "penguinarmyR")
ICEPENGUIN, MINER = ("ICEEPENGUIN", "icepenguinR"), ("MINNERPENGUIN", "minerpenguinR")
PAIRS = [(CRAB, SERPENT), (VAMPIRE, FROSTY), (PENGUIN, CRAB), (SERPENT, NOMAD), (ICEPENGUIN, VAMPIRE),
         (YETI, CRAB), (SOLDIER, SERPENT), (MINER, VAMPIRE), (CRAB, FROSTY)]


def glacier_shelf(s, x, top):
    """A glacier shelf beside the road under a roof of ice blocks, two ice
    spikes hanging from the roof: they fall on a warrior standing on the
    shelf, never on one walking the road below."""
    shelf = top - 200
    s.ledge(x, shelf, 224)
    s.put("GLACIEROBJ", x, shelf, 224, 16)
    s.coins(x + 32, shelf - 24, 4, 48)
    for i in range(7):
        s.put("SOLIDICE", x + i * 32, top - 512, 32, 32)
    for sx in (x + 64, x + 160):
        s.put("ICESPIKE", sx - 8, top - 480, 16, 32)


def ice_platform(s, x, top):
    """An ice platform sliding between two markers high over the road, a
    still glacier floe at its far end."""
    y = top - 380
    s.put("TURNRIGHTMARK", x, y - 24, 4, 48)
    s.put("TURNLEFTMARK", x + 420, y - 24, 4, 48)
    s.put("ICEEMOVPLATFORM", x + 40, y, 96, 16)
    s.put("VERTGLACIER", x + 440, y, 96, 16)
    s.coins(x + 452, y - 24, 2, 36)


def sky(s, top):
    """Stars over the ice and two clouds drifting out of step, far above the
    road."""
    for i, x in enumerate(range(400, s.width, 1100)):
        s.centred("STAR", "starr", x, 60 + (i * 37) % 140)
    for kind, x in (("WHITEPUFFYONE", 2000), ("WHITEPUFFYTWO", 5200)):
        s.centred(kind, "whitepuffy", x, top - 440)


def channel(s, width):
    """A channel of freezing water, jumped; a silver fish swims to and fro
    under the surface between its banks."""
    x0, top = s.x, s.top
    s.pit(width, water=WATER)
    fish_y = (top + 48 + s.height) // 2
    s.put("TURNRIGHTMARK", x0, fish_y - 24, 4, 48)
    s.put("TURNLEFTMARK", x0 + width - 4, fish_y - 24, 4, 48)
    s.put("SILVERFISH", x0 + width // 2 - 16, fish_y - 8, 32, 16)


def coldwater(name, card, exit_kind, width, height, start_top, tops, checkpoint, backdrop=None, snow=()):
    s = Stage(name, width, height, land="coldwater", backdrop=backdrop, background="#0c1828")
    s.begin(start_top, card=card)
    lineup = islice(cycle(PAIRS), len(tops))
    for i, (walkers, (top, pit)) in enumerate(zip(lineup, tops)):
        x = s.stretch(1500, walkers, top=top, pit=0, pen_length=420)
        if i % 2:
            glacier_shelf(s, x + 1080, s.top)
        else:
            ice_platform(s, x + 600, s.top)
        if pit:
            channel(s, pit)
    sky(s, start_top)
    for x in snow:
        s.put("SNOWFLYCREATE", x, 40, 64, 96)
    s.home_stretch(checkpoint, exit_kind)


coldwater("LANDOFCOLDWATERONE", "LOGOCOLDWATERONE", "TOICETWO", 31040, 800, 558,
          [(558, 192), (558, 224), (518, 0), (558, 256), (598, 192), (558, 0),
           (558, 224), (518, 192), (558, 256), (598, 0), (558, 192), (558, 224),
           (518, 0), (558, 256), (598, 192), (558, 224), (558, 0)],
          (30080, 558), snow=(6000,))
coldwater("LANDOFCOLDWATERTWO", "LOGOCOLDWATERTWO", "TOICETHREE", 15680, 1024, 850,
          [(850, 192), (810, 224), (850, 0), (890, 256), (850, 192), (850, 224), (850, 0), (850, 192)],
          (14680, 850), backdrop="COLDAURORABACK")
coldwater("LANDOFCOLDWATERTHREE", "LOGOCOLDWATERTHREE", "TODARKBATTLE", 15520, 1024, 850,
          [(850, 224), (850, 192), (810, 0), (850, 256), (890, 224), (850, 0), (850, 192), (850, 224)],
          (14480, 850), backdrop="COLDAURORABACK")
