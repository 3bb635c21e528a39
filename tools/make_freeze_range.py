#!/usr/bin/env python3
"""Writes tests/fixtures/scenes/freeze_range.tmj: the freezing and
kill-remains lane (freeze_lane.py) with the player starting in it, on a
ground between two walls, for the scripted freeze-and-thaw and shatter run
and for looking at with --scene-file. View 0 follows the player."""
import os

from freeze_lane import LANE_WIDTH, freeze_and_props_lane
from scene_writer import Scene, view_props

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
WIDTH, HEIGHT = LANE_WIDTH + 200, 480
GROUND = 448

scene = Scene(WIDTH, HEIGHT)
scene.solid(0, 0, 16, GROUND)
scene.solid(WIDTH - 16, 0, 16, GROUND)
scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
freeze_and_props_lane(scene, 0, GROUND, player_starts_here=True)
scene.write("freeze_range", "#1a1826", view_props("PLAYERDUMMY"), folder=FIXTURES)
