#!/usr/bin/env python3
"""Writes tests/fixtures/scenes/roster_range.tmj: a floor between two walls
with a climbing zone, where any warrior form (picked with --set pone=N)
walks, throws, slashes, climbs and drops in one scripted run
(tests/fixtures/inputs/roster_range_moves.txt). View 0 follows the player."""
import os

from scene_writer import Scene, view_props

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "scenes")
WIDTH, HEIGHT = 1600, 960
GROUND = 800
ZONE_X, ZONE_TOP = 560, 480

scene = Scene(WIDTH, HEIGHT)
scene.solid(0, 0, 16, GROUND)
scene.solid(WIDTH - 16, 0, 16, GROUND)
scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
scene.put("CLIMBZONE", ZONE_X, ZONE_TOP, 32, GROUND - ZONE_TOP)
scene.put("PLAYERDUMMY", 200 - 20, GROUND - 64, 40, 64)
scene.write("roster_range", "#1a1826", view_props("PLAYERDUMMY"), folder=FIXTURES)
