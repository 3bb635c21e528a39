#!/usr/bin/env python3
"""Writes two scenes of tests/fixtures/scenes, where every weapon kind is seen
at work: weapon_kinds_gallery.tmj, to look at with --scene-file, and
weapon_kinds_druids.tmj, the end-to-end test's single row.

No stage throws most of the kinds yet, so each kind is placed bare (a placed
kind is one unseen weapon of it, a 16 px box) resting on its partners. Eleven
columns, one a kind from 811 on the left to 821 on the right. In the gallery
each column holds a dark druid on the top shelf, an oil barrel on the middle
shelf and a coin-carrying bird on the low shelf, each with a weapon of the
column's kind at its middle; the warrior stands on the ground below. Columns
stand 64 px apart, so an explosion set off at one column's weapon reaches no
partner of the next. The scene is a little wider than the view: the columns up
to the burn-up kind's (the only kind that leaves by the view) are in view 0 at
the start."""
import os

from scene_writer import Scene, view_props, walker_art

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
KINDS = ["WM", "WMNODISAPPEAR", "WMBLUETHUNDER", "WMFIRE", "WMFIRENODELETE", "WMBLOODGORE", "WMICE",
         "WMDISAPPEAR", "WMKINISESNBURN", "WMTELEKINISES", "WMBUBBLEUP"]
WIDTH, HEIGHT = 768, 480
FIRST_COLUMN, COLUMN = 32, 64  # column centres
SHELF = 16  # shelf thickness
DRUIDS, BARRELS, BIRDS, GROUND = 128, 256, 384, 448  # floor tops
DRUID = ("DARKDRUIDOBJ", "darkdruid", DRUIDS)
PARTNERS = [DRUID, ("OILDEBARREL", "oildebarrel", BARRELS), ("PARADISEBIRD", "paradisebirdL", BIRDS)]
ART = walker_art()


def columns(scene, partners):
    for column, kind in enumerate(KINDS):
        cx = FIRST_COLUMN + column * COLUMN
        for partner, sprite, top in partners:
            (w, h), _ = ART[sprite]
            scene.put(partner, cx - w // 2, top - h, w, h)
            scene.put(kind, cx - 8, top - h // 2 - 8, 16, 16)


def write(name, partners, shelves):
    scene = Scene(WIDTH, HEIGHT)
    for top in shelves:
        scene.solid(0, top, WIDTH, SHELF)
    scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
    columns(scene, partners)
    (w, h), _ = ART["playerdummy"]
    scene.put("PLAYERDUMMY", 40, GROUND - h, w, h)
    scene.write(name, "#1a1826", view_props("PLAYERDUMMY"), folder=FIXTURES)


write("weapon_kinds_gallery", PARTNERS, (DRUIDS, BARRELS, BIRDS))
write("weapon_kinds_druids", [DRUID], (DRUIDS,))
