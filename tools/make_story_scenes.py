#!/usr/bin/env python3
"""Writes the story scenes that hold no fight: the prologue's four rooms
(PROLOGUEONE to PROLOGUEFOUR) and the epilogue run (EPICLOGUE), the
warhammer shaman's scene (WARHAMMERCUTSCENE), the river scenes
(RIVERCUTSCENEA, RIVERCUTSCENEB) and the gods scene (CUTSCENEGODS).

Controllers draw nothing, so they stand in the top-left corner. The
pictures are background layers from assets/art/story.json.

- The prologue's rooms each show one picture under their controller; the
  second shows the dark riders, two figures held still.
- The epilogue's two runners set out from the left of a field twice the
  view wide; the view follows the first, whose leaving ends the run.
- The shaman's scene is the cave by night on layer 0, the frame on layer 1
  and the three panels on layers 2 to 4, all hidden until its controller
  shows them. It holds no player body: the stage checkpoint row of this
  scene then has nothing to move.
- The first river scene is a short walk from the left to the trigger, past
  which the river's monster stands; its own timer takes the game on to the
  river stage if the walker dawdles. The second holds the way on, the exit
  that opens the river's second stage.
- The gods scene: the warrior walks right at 4 px a step to the marker in
  front of the god, and the gods' words come over the scene point
  (1250, 360) with the view centred on it; the doves fly over the start.
"""
from cards_and_exits import stage_exit
from scene_writer import Scene, view_props

CORNER = 0


def picture(n, image, visible=True, tile_h=False, tile_v=False):
    props = [{"name": f"bg{n}_image", "type": "string", "value": image}]
    if not visible:
        props.append({"name": f"bg{n}_visible", "type": "bool", "value": False})
    if tile_h:
        props.append({"name": f"bg{n}_tile_h", "type": "bool", "value": True})
    if tile_v:
        props.append({"name": f"bg{n}_tile_v", "type": "bool", "value": True})
    return props


def colour(hex_rgb):
    return [{"name": "background_color", "type": "color", "value": "#ff" + hex_rgb[1:]}]


def controller(scene, kind, slot=0):
    scene.put(kind, CORNER + 16 * slot, CORNER, 16, 16)


def warrior(scene, kind, cx, foot):
    """A body on the warriors' 40 x 64 frame, its feet at (cx, foot)."""
    scene.put(kind, cx - 20, foot - 64, 40, 64)


# ---- the prologue ----

PROLOGUE = [("PROLOGUEONE", "CUTSCENEONECONTROL", "prologueone"),
            ("PROLOGUETWO", "CUTSCENETWOCONTROL", "prologuetwo"),
            ("PROLOGUETHREE", "CUTSCENETHREECONTROL", "prologuethree"),
            ("PROLOGUEFOUR", "CUTSCENEFOURCONTROL", "prologuefour")]
for name, kind, image in PROLOGUE:
    s = Scene(640, 480)
    controller(s, kind)
    if name == "PROLOGUETWO":
        # The dark riders on the near hill, facing the fallen kingdom.
        s.walker("PRLGSTEER", "draconianwarriorsR", 220, 380)
        s.walker("PRLGSTEERB", "dragonwarriorsblacR", 330, 386)
    s.write(name, "#000000", picture(0, image) + colour("#000000"))

# ---- the epilogue run ----

FIELD = 400
s = Scene(1280, 480)
warrior(s, "MRKEPICLOGUE", 120, FIELD)
warrior(s, "BGOREEPICLOGUE", 60, FIELD)
s.write("EPICLOGUE", "#5a8ab0", view_props("MRKEPICLOGUE", hborder=320) + picture(0, "epiloguefield", tile_h=True) +
        colour("#5a8ab0"))

# ---- the warhammer shaman ----

s = Scene(640, 480)
controller(s, "SHAMANCUTCONTROL", 0)
controller(s, "WARHAMWORDSAPPEAR", 1)
s.put("WARHAMMERMUS", 32, CORNER, 32, 32)
s.write("WARHAMMERCUTSCENE", "#0a0806",
        picture(0, "shamannight") + picture(1, "shamanframe", False) + picture(2, "shamanpanelone", False) +
        picture(3, "shamanpaneltwo", False) + picture(4, "shamanpanelthree", False) + colour("#0a0806"))


# ---- the river ----

def river_room(width):
    s = Scene(width, 480)
    s.put("BLOODBACK", 0, 0, 32, 32)
    s.put("RIVERMUS", 32, 0, 32, 32)
    s.solid(0, RIVER_GROUND, width, 480 - RIVER_GROUND)
    s.solid(0, 0, 16, RIVER_GROUND)
    s.solid(width - 16, 0, 16, RIVER_GROUND)
    warrior(s, "PLAYERDUMMY", 120, RIVER_GROUND)
    return s


RIVER_GROUND = 416
s = river_room(1280)
s.put("RIVERCNTRLSTART", 640, RIVER_GROUND - 192, 32, 192)
s.walker("BIGFREAKK", "bigfreakk", 1000, RIVER_GROUND)
s.write("RIVERCUTSCENEA", "#2a0608", view_props("PLAYERDUMMY") + colour("#2a0608"))

s = river_room(960)
stage_exit(s, "TORIVERTWO", 960 - 16, RIVER_GROUND)
s.write("RIVERCUTSCENEB", "#2a0608", view_props("PLAYERDUMMY") + colour("#2a0608"))

# ---- the gods ----

GODS_WIDTH, GODS_GROUND = 1920, 470
STOP_X = 1257  # the walker's box (7 px right of its feet) meets it with its feet at 1252
s = Scene(GODS_WIDTH, 480)
s.put("GODSCUTMUS", 0, 0, 32, 32)
# The god first: the doves take their height from it.
s.put("CUTMERCGOD", 1460 - 64, GODS_GROUND - 205, 128, 205)
controller(s, "GODDOVES", 2)
s.put("STOPMARKER", STOP_X, GODS_GROUND - 64, 4, 64)
warrior(s, "GODSSCENEFOLLOW", 100, GODS_GROUND)
s.write("CUTSCENEGODS", "#fff4d0", view_props("GODSSCENEFOLLOW", hborder=320) +
        picture(0, "godsheaven", tile_h=True) + colour("#fff4d0"))
