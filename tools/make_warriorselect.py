#!/usr/bin/env python3
"""Writes the warrior select: assets/scenes/WARRIORSELECT.tmj, the two-player
notice assets/scenes/WARRIORSELECTTWO.tmj, and the portraits' recipes,
assets/art/warrior_select.json.

WARRIORSELECT: the 48 portrait tiles in four rows of twelve, in tile order, so
each warrior's two forms stand side by side and the second pair for indexes 42
and 43 stands beside the last warriors. A locked warrior's place holds its
hidden tile. The cursor starts at (16, 230), on the bare floor left of the
field's foot; walls run round the field and under it, so the captions' lines
(y 330 to 384) stay clear of the cursor.
"""
import json
import os

from scene_writer import ART, Scene

TILE = 40
STEP = 44
COLUMNS = 12
LEFT = 64
TOP = 40
WALL = 8
FIELD_BOTTOM = 300   # the wall under the field

# Tile number, its hidden tile or None, the warrior's colours (backdrop,
# armour, hair or helm) for the first form; the second form swaps armour and helm.
TILES = [
    (1323, None, "#7a1010", "#c8a030", "#f0e0a0"), (1324, None, "#7a1010", "#c8a030", "#f0e0a0"),
    (1325, "ONESECRETMERK", "#40102a", "#e05818", "#ffd040"),
    (1326, "ONESECRETUREKSEL", "#102048", "#c0c8e0", "#f0f040"),
    (1327, "ONESECRETUREKSELALT", "#102048", "#c0c8e0", "#f0f040"),
    (1328, None, "#2a3a4a", "#8a5a30", "#d8d8d8"), (1329, None, "#2a3a4a", "#8a5a30", "#d8d8d8"),
    (1330, None, "#243018", "#5a7a30", "#303030"), (1331, None, "#243018", "#5a7a30", "#303030"),
    (1332, None, "#3a2a10", "#a06020", "#202020"), (1333, None, "#3a2a10", "#a06020", "#202020"),
    (1334, None, "#b0d8f0", "#202838", "#f0a020"), (1335, None, "#b0d8f0", "#202838", "#f0a020"),
    (1336, None, "#401810", "#e07020", "#f0c040"), (1337, None, "#401810", "#e07020", "#f0c040"),
    (1338, None, "#180c20", "#503070", "#80f080"), (1339, None, "#180c20", "#503070", "#80f080"),
    (1340, "ONESECRETRVNFLSEL", "#300808", "#202020", "#e03020"),
    (1341, "ONESECRETRVNFLALTSEL", "#300808", "#202020", "#e03020"),
    (1342, None, "#20203a", "#a8b0c8", "#3050c0"), (1343, None, "#20203a", "#a8b0c8", "#3050c0"),
    (1344, None, "#2a1a2a", "#708040", "#c03030"), (1345, None, "#2a1a2a", "#708040", "#c03030"),
    (1346, None, "#0a3050", "#30a0d0", "#e0f0ff"), (1347, None, "#0a3050", "#30a0d0", "#e0f0ff"),
    (1348, "ONESECRETSENTRYSEL", "#101820", "#909aa8", "#40e0ff"),
    (1349, "ONESECRETSENTRYSELALT", "#101820", "#909aa8", "#40e0ff"),
    (1350, "ONESECRETEMERALDSEL", "#0a2a14", "#20a050", "#e0f8ff"),
    (1351, "ONESECRETYEMERALDSELALT", "#0a2a14", "#20a050", "#e0f8ff"),
    (1352, "ONESECRETELOTESEL", "#5a3a10", "#c08040", "#f0e060"),
    (1353, "ONESECRETELOTESELALT", "#5a3a10", "#c08040", "#f0e060"),
    (1354, None, "#3a1010", "#f0f0f0", "#d03020"), (1355, None, "#3a1010", "#f0f0f0", "#d03020"),
    (1356, "ONESECRETAREOSSEL", "#301a40", "#d0a020", "#f06030"),
    (1357, "ONESECRETAREOSSELALT", "#301a40", "#d0a020", "#f06030"),
    (1358, None, "#2a2a2a", "#806040", "#a0a0a0"), (1359, None, "#2a2a2a", "#806040", "#a0a0a0"),
    (1360, "ONESECRETGHASTLYSEL", "#081808", "#c0d8c0", "#40ff40"),
    (1361, "ONESECRETGHASTLYSELALT", "#081808", "#c0d8c0", "#40ff40"),
    (1362, None, "#200810", "#601020", "#e0e0d0"), (1363, None, "#200810", "#601020", "#e0e0d0"),
    (1364, None, "#102040", "#4080e0", "#202020"), (1365, None, "#401008", "#e04020", "#202020"),
    (1366, None, "#050510", "#303048", "#f0f0a0"), (1367, None, "#050510", "#303048", "#f0f0a0"),
    (1368, None, "#30103a", "#c040c0", "#f0d040"), (1369, None, "#30103a", "#c040c0", "#f0d040"),
    (1371, None, "#200000", "#801818", "#101010"),
]
SECOND_FORMS = {1324, 1327, 1329, 1331, 1333, 1335, 1337, 1339, 1341, 1343, 1345, 1347, 1349,
                1351, 1353, 1355, 1357, 1359, 1361, 1363, 1367, 1369}


def place(i):
    return LEFT + (i % COLUMNS) * STEP, TOP + (i // COLUMNS) * (STEP + 4)


def darker(colour, f=0.55):
    r, g, b = (int(colour[k:k + 2], 16) for k in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def art():
    """One bust in a frame; every portrait is a palette copy of it in its
    warrior's colours, the second form with armour and helm swapped."""
    base = {"name": "portraitbust", "size": [TILE, TILE], "origin": [0, 0], "outline": "outline",
            "palette": {"back": "#303040", "back_dark": "#181820", "armour": "#808080", "armour_dark": "#404040",
                        "helm": "#c0c0c0", "skin": "#e8b890", "eye": "#101010", "frame": "#c8a860"},
            "shapes": [
                {"rect": [0, 0, 40, 40], "color": "frame"},
                {"rect": [2, 2, 36, 36], "color": "back", "to": "back_dark"},
                {"poly": [[6, 38], [8, 28], [14, 25], [26, 25], [32, 28], [34, 38]], "color": "armour"},
                {"poly": [[14, 25], [20, 31], [26, 25]], "color": "armour_dark"},
                {"rect": [16, 20, 8, 6], "color": "skin"},
                {"circle": [20, 15, 7], "color": "skin"},
                {"poly": [[12, 14], [13, 7], [20, 4], [27, 7], [28, 14], [25, 10], [15, 10]], "color": "helm"},
                {"rect": [16, 14, 2, 2], "color": "eye"},
                {"rect": [22, 14, 2, 2], "color": "eye"}]}
    locked = {"name": "portraitlocked", "size": [TILE, TILE], "origin": [0, 0], "outline": "outline",
              "shapes": [
                  {"rect": [0, 0, 40, 40], "color": "#5a5a60"},
                  {"rect": [2, 2, 36, 36], "color": "#202024", "to": "#101012"},
                  {"poly": [[6, 38], [8, 28], [14, 25], [26, 25], [32, 28], [34, 38]], "color": "#2e2e34"},
                  {"circle": [20, 15, 7], "color": "#2e2e34"},
                  {"rect": [16, 20, 8, 6], "color": "#2e2e34"},
                  {"circle": [20, 13, 4], "color": "#8a8a90"}, {"circle": [20, 13, 2], "color": "#2e2e34"},
                  {"rect": [16, 16, 2, 2], "color": "#2e2e34"},
                  {"rect": [19, 19, 2, 4], "color": "#8a8a90"},
                  {"rect": [19, 25, 2, 2], "color": "#8a8a90"}]}
    sprites = [base, locked]
    for number, _, back, armour, helm in TILES:
        if number in SECOND_FORMS:
            armour, helm = helm, armour
        sprites.append({"name": "portrait%d" % number, "copy_of": "portraitbust",
                        "palette": {"back": back, "back_dark": darker(back), "armour": armour,
                                    "armour_dark": darker(armour), "helm": helm}})
    return {"palette": {"outline": "#101014"}, "sprites": sprites}


def main():
    scene = Scene(640, 480)
    scene.put("PLAYERSSELECTMUS", 0, 0, 16, 16)
    scene.put("ONEMERCILESSSEL", 0, 0, 16, 16)
    for i, (number, hidden, *_colours) in enumerate(TILES):
        x, y = place(i)
        scene.put(hidden or "PORTRAIT%d" % number, x, y, TILE, TILE)
    scene.put("SOLIDPLYBLK", 0, 0, 640, WALL)
    scene.put("SOLIDPLYBLK", 0, FIELD_BOTTOM, 640, WALL)
    scene.put("SOLIDPLYBLK", 0, WALL, WALL, FIELD_BOTTOM - WALL)
    scene.put("SOLIDPLYBLK", 640 - WALL, WALL, WALL, FIELD_BOTTOM - WALL)
    scene.write("WARRIORSELECT", "#0c0c14", [
        {"name": "background_color", "type": "color", "value": "#ff0c0c14"},
    ])

    notice = Scene(640, 480)
    notice.put("TWOPLAYERNOTICE", 0, 0, 0, 0)
    notice.write("WARRIORSELECTTWO", "#0c0c14", [
        {"name": "background_color", "type": "color", "value": "#ff0c0c14"},
    ])
    with open(os.path.join(ART, "warrior_select.json"), "w") as f:
        json.dump(art(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
