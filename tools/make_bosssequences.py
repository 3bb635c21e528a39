#!/usr/bin/env python3
"""Writes assets/scenes/BOSSSEQUENCES.tmj, the development scene of the boss
sequences that no fight starts, and of the sea beast.

A long hall (floor top 560). Ten runners (SEQUENCERUNNER) stand along the
floor, 160 px apart; the scene's start code runs the k-th runner's sequence
once from moment 0, in this order: ICEBOMBTHROWONE, BATTHROW, CANNONLINE,
ICERBALLS, DRACONANSHOOT, MIDBOSSDEATH, SKULLERBOSSDEATH, ACIDBALLS,
DARKDRAGGONCREATE, EGGERS. The ice bombs' and the bats' runners walk right;
the acid balls' runner runs left from its fourth moment.

The player starts at the west end; a few steps east stands the sea beast's
bar, which releases the beast under the floor as the player walks into it.
"""

from scene_writer import Scene, sprite_sizes, view_props

SEQUENCES = ["ICEBOMBTHROWONE", "BATTHROW", "CANNONLINE", "ICERBALLS", "DRACONANSHOOT", "MIDBOSSDEATH",
             "SKULLERBOSSDEATH", "ACIDBALLS", "DARKDRAGGONCREATE", "EGGERS"]
WIDTH, HEIGHT = 2400, 720
GROUND = 560

ART = sprite_sizes("stage.json", "bosses_sequences.json", "bosses_seabeast.json")
(RUNNER_W, RUNNER_H), (RUNNER_OX, _) = ART["sequencerunner"]
(BAR_W, _), _ = ART["seabeastattackbar"]

scene = Scene(WIDTH, HEIGHT)
scene.put("DARKNESSBACK", 32, 0, 32, 32)
scene.solid(0, GROUND, WIDTH, HEIGHT - GROUND)
scene.solid(0, 0, 16, GROUND)
scene.solid(WIDTH - 16, 0, 16, GROUND)

scene.put("PLAYERDUMMY", 120 - 20, GROUND - 64, 40, 64)
scene.put("HEALTHANDALL", 64, 0, 16, 16)
scene.put("SEABEASTATTACKBAR", 260, GROUND - 96, BAR_W, 96)

# The runners, in the start code's order, their feet on the floor's top.
for k, _name in enumerate(SEQUENCES):
    x = 600 + 160 * k
    scene.put("SEQUENCERUNNER", x - RUNNER_OX, GROUND - RUNNER_H, RUNNER_W, RUNNER_H)

scene.write("BOSSSEQUENCES", "#0a0610", view_props("PLAYERDUMMY") + [
    {"name": "note", "type": "string", "value": "Development: each runner runs one boss sequence once; the player's walk east releases the sea beast."},
    {"name": "background_color", "type": "color", "value": "#ff0a0610"},
])
