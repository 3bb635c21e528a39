#!/usr/bin/env python3
"""Writes the world map: assets/scenes/LANDSOFVELDRA.tmj and its picture,
assets/art/land_select_map.json.

One 640 x 480 screen. Every land is an island plate holding its stage spots
in a row (stages in order, the boss last); the lands stand in five rows in
the order they are played, the Darkwaters with both ways into its third
stage. Below them the boxes: the exit, the two warrior selects and the
level-opening box, with the left corner under them kept free for the save
and load boxes. The lines of the stage descriptions are drawn at the foot
(y 460) and, for the Lost World, at (220, 395): nothing stands there. Wall
pieces run round the screen's edge, and the cursor starts on bare sea
between the boxes, touching nothing it acts on.
"""
import json
import os

from scene_writer import ART, Scene

TILE = 32
STEP = 36          # a tile and the sea between two tiles of a land
PAD = 4            # plate edge around its tiles
PLATE_GAP = 5      # sea between two plates of a row
ROW_TOP = 20
ROW_STEP = 64
WALL = 8
CURSOR_START = (440, 360)

# Each land: its spots as (cover, or None for a spot without one, tile), and
# the plate's colour (the land's own shade; dark for the lands without a tint).
LANDS = [
    [("Warhammer", "#a8a8b4", ["GREYONEWARHAMMER", "GREYTWOWARHAMMER", "GREYTHREEWARHAMMER", "GREYBOSSWARHAMMER"]),
     ("Forest of Dark Souls", "#2e6a34", ["GREYONEFOREST", "GREYTWOFOREST", "GREYTHREEFOREST", "GREYBOSSFOREST"]),
     ("Industrial Light", "#6a3aa8", ["GREYONEFIERY", "GREYTWOFIERY", "GREYTHREEFIERY", "GREYBOSSFIERY"]),
     ("Sacred Gods", "#b46a68", ["GREYONEGODS", "GREYTWOGODS", "GREYTHREEGODS"])],
    [("Sand Tomb of Kah", "#5a7a6a", ["GREYONETOMBSANDS", "GREYTWOTOMBSANDS", "GREYTHREETOMBSANDS", "GREYBOSSKAH"]),
     ("Sands of Doom", "#c4b88e", ["GREYONESANDS", "GREYTWOSANDS", "GREYTHREESANDS", "GREYBOSSSANDS"]),
     ("Island of the King", "#e0a860", ["GREYONEZEO", "GREYTWOZEO", "GREYTHREEZEO", "GREYZEOBOSS"]),
     ("Lost World", "#5a9a8a", ["GREYONEJUNGLE", "GREYTWOJUNGLE", "GREYTHREEJUNGLE"])],
    [("River of Blood", "#7a1a1a", ["GREYONERIVER", "GREYTWORIVER", "GREYTHREERIVER", "GREYDEMONBOSS"]),
     ("Underground Labyrinth", "#5a5a4e", ["GREYONEGROUND", "GREYTWOGROUND", "GREYTHREEGROUND", "GREYGROUNDBOSS"]),
     ("Brimstone", "#3a3c44", ["GREYONEDUNGEON", "GREYTWODUNGEON", "GREYTHREEDUNGEON", "GREYDUNGEONBOSS"]),
     ("Stone Heights", "#a0a8b0", ["GREYHEIGHTSONE", "GREYHEIGHTSTWO", "GREYHEIGHTSTHREE", "GREYHEIGHTSBOSS"])],
    [("Emerald Nights", "#2a8a3a", ["GREYEMERALDONE", "GREYEMERALDTWO", "GREYEMERALDTHREE", "GREYEMERALDBOSS"]),
     ("Coldmoon Caverns", "#8a5a98", ["GREYMOONONE", "GREYMOONTWO", "GREYMOONTHREE", "GREYMOONBOSS"]),
     ("Coldmoon", "#2a6a9a", ["GREYMOONGRASSONE", "GREYMOONGRASSTWO", "GREYMOONGRASSTHREE", "GREYMOONGRASSBOSS"]),
     ("Land of Cold Water", "#c8e4e8", ["GREYICEONE", "GREYICETWO", "GREYICETHREE"])],
    # The Darkwaters: stages 1 to 3, the coverless second way into stage 3, the boss.
    [("Darkwaters", "#9ac8d0", ["GREYONESEA", "GREYTWOSEA", "GREYTHREESEA", "THREESEASECOND", "GREYWATERBOSS"]),
     ("Darkthrone battle", "#40204a", ["GREYBATTLE"]),
     ("Kingdom of Draconan", "#301830", ["GREYDARKONE", "GREYDARKTWO", "GREYDARKFINAL", "GREYDARKBOSS"])],
]

# The boxes: type, left, top, width, height.
BOXES = [
    ("EXITER", 16, 348, 80, 32),
    ("WARRIORSBOX", 112, 348, 120, 32),
    ("WARRIORSTWOBOX", 248, 348, 136, 32),
    ("LEVELOPENCNTRL", 520, 348, 104, 32),
    # The save corner: the current slot's save box, the second save, the loader.
    ("FILECHOOSEUNOSAV", 16, 392, 48, 48),
    ("SAVEGAMEBOX", 72, 392, 48, 48),
    ("LOADGAMEBOX", 128, 392, 48, 48),
]


MIN_PLATE = 90     # room for a one-spot land's name


def plate_width(n):
    return max(MIN_PLATE, n * STEP - (STEP - TILE) + 2 * PAD)


def layout():
    """(land, colour, plate box, [(type, x, y)]) for every land, each row centred."""
    lands = []
    for r, row in enumerate(LANDS):
        width = sum(plate_width(len(spots)) for _, _, spots in row) + PLATE_GAP * (len(row) - 1)
        x = (640 - width) // 2
        y = ROW_TOP + r * ROW_STEP
        for name, colour, spots in row:
            w = plate_width(len(spots))
            placed = [(kind, x + PAD + i * STEP, y + PAD + 12) for i, kind in enumerate(spots)]
            lands.append((name, colour, (x, y, w, TILE + 2 * PAD + 12), placed))
            x += w + PLATE_GAP
    return lands


def map_picture(lands):
    """The map's picture: a night sea with faint waves, each land's island
    plate with a darker rim and a lighter crest under its name (LANDNAMES writes
    the names), and the
    shelf the boxes stand on."""
    shapes = [{"rect": [0, 0, 640, 480], "to": "sea_deep", "color": "sea"},
              {"line": [0, 6, 12, 6], "width": 1, "color": "wave", "repeat": [27, 24, 40, 12]}]
    for _, colour, (x, y, w, h), _ in lands:
        shapes += [{"rect": [x - 1, y + 2, w + 2, h], "color": "shadow"},
                   {"rect": [x, y, w, h], "color": colour},
                   {"rect": [x, y, w, 3], "color": "crest"},
                   {"rect": [x, y + h - 3, w, 3], "color": "rim"}]
    shapes += [{"rect": [8, 340, 624, 48], "color": "shelf"},
               {"rect": [8, 340, 624, 2], "color": "crest"},
               {"rect": [8, 452, 624, 20], "color": "shelf"}]
    return {"palette": {"sea": "#10243a", "sea_deep": "#08121e", "wave": "#1e3a58", "shadow": "#040a12c0",
                        "crest": "#ffffff40", "rim": "#00000060", "shelf": "#0c1624c0"},
            "sprites": [{"name": "landsofveldramap", "size": [640, 480], "origin": [0, 0], "shapes": shapes}]}


def main():
    lands = layout()
    scene = Scene(640, 480)
    scene.put("CHECKPOZERO", 0, 0, 16, 16)
    scene.put("LANDNAMES", 0, 0, 0, 0)
    for _, _, _, spots in lands:
        for kind, x, y in spots:
            scene.put(kind, x, y, TILE, TILE)
    for kind, x, y, w, h in BOXES:
        scene.put(kind, x, y, w, h)
    scene.cursor_walls(WALL)
    scene.put("LANDSEL", CURSOR_START[0], CURSOR_START[1], 16, 16)
    scene.write("LANDSOFVELDRA", "#08121e", [
        {"name": "background_color", "type": "color", "value": "#ff08121e"},
        {"name": "bg0_image", "type": "string", "value": "landsofveldramap"},
    ])
    with open(os.path.join(ART, "land_select_map.json"), "w") as f:
        json.dump(map_picture(lands), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
