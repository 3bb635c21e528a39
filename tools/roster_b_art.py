#!/usr/bin/env python3
"""Writes assets/art/roster_b_<warrior>.json and roster_b_<warrior>_alt.json:
the art of roster B's seven warriors (RAVENFELL, HEADHUNTER, WATERANGEL,
SENTRY, EMERALDKING, SENORELOTE, DONVINCHI) and their second costumes.

Every warrior stands on the first warrior's skeleton and is drawn with the
figure kit of tools/roster_a_art.py (the same box, origin, tagged parts and
poses), so every form walks, climbs and lands alike. What tells the warriors
apart is drawn on that skeleton: build, headgear, garb, colours and what the
front hand holds, which is what the warrior throws.

A second costume is a palette copy of its base, sprite for sprite; every
left sprite mirrors its right one. The sprite names are the game's, odd ones
included, so each warrior lists its own names role by role. Run it after
changing a figure: `python3 tools/roster_b_art.py`."""
import json
import os

import roster_a_art as kit

ART = kit.ART
SHOULDER_F, SHOULDER_B, HIP_F, HIP_B = kit.SHOULDER_F, kit.SHOULDER_B, kit.HIP_F, kit.HIP_B
HIDDEN = "#00000000"  # a part one costume leaves out


# ---------------------------------------------------------------- poses

def aim_frames():
    """The throw with the weapon kept in the hand: the arm and what it holds
    swing forward together, a flash at the tip."""
    return [{"parts": {"arm_front": {"rotate": 78, "pivot": SHOULDER_F}, "weapon": {"rotate": 78, "pivot": SHOULDER_F},
                       "arm_back": {"rotate": -25, "pivot": SHOULDER_B},
                       "leg_front": {"rotate": 14, "pivot": HIP_F}, "leg_back": {"rotate": -14, "pivot": HIP_B}},
             "shapes": [{"circle": [38, 18, 3], "color": "glow"}, {"circle": [38, 18, 1.5], "color": "glow_core"}]}]


def leap_frames():
    """A leap with the weapon swung up high, the knees drawn up: read in the
    air as a jump and on the ground as a swing."""
    frames = []
    for i, lift in enumerate((120, 135, 120, 105)):
        frames.append({"offset": [0, -2 if i % 2 else 0],
                       "parts": {"arm_front": {"rotate": lift, "pivot": SHOULDER_F},
                                 "weapon": {"rotate": lift, "pivot": SHOULDER_F},
                                 "arm_back": {"rotate": -40, "pivot": SHOULDER_B},
                                 "leg_front": {"rotate": 40, "pivot": HIP_F}, "leg_back": {"rotate": -25, "pivot": HIP_B},
                                 "cape": {"rotate": -20, "pivot": kit.NECK}}})
    return frames


def fling_frames():
    """The throw as a fling from over the shoulder, one knee up: what was
    held is gone from the hand and flies as a glow in front."""
    frames = []
    for i, arm in enumerate((110, 70, 40)):
        frames.append({"parts": {"arm_front": {"rotate": arm, "pivot": SHOULDER_F},
                                 "arm_back": {"rotate": -30, "pivot": SHOULDER_B},
                                 "leg_front": {"rotate": 35, "pivot": HIP_F}, "leg_back": {"rotate": -15, "pivot": HIP_B}},
                       "hide": ["weapon"],
                       "shapes": [{"circle": [30 + 3 * i, 12 + 2 * i, 3.5], "color": "glow"},
                                  {"circle": [30 + 3 * i, 12 + 2 * i, 2], "color": "glow_core"}]})
    return frames


def fly_frames():
    """Hovering on jets, leant into the flight, the flames flickering."""
    frames = []
    for i in range(2):
        flame = 7 if i == 0 else 5
        frames.append({"offset": [0, -6], "rotate": -12, "pivot": [16, 30],
                       "parts": {"leg_front": {"rotate": -10, "pivot": HIP_F}, "leg_back": {"rotate": -22, "pivot": HIP_B},
                                 "arm_back": {"rotate": 30, "pivot": SHOULDER_B}},
                       "shapes": [{"poly": [[17, 47], [24, 47], [20.5, 47 + flame]], "color": "jet"},
                                  {"poly": [[18.5, 47], [22.5, 47], [20.5, 45 + flame]], "color": "jet_core"},
                                  {"poly": [[10, 46], [16, 46], [13, 46 + flame - 1]], "color": "jet"}]})
    return frames


STAND = dict(kit.BOX, size=[48, 64])
WIDE = [54, 64]
FRAMES = {"walk": lambda: kit.WALK, "shoot": kit.shoot_frames, "aim": aim_frames, "leap": leap_frames,
          "fling": fling_frames}


def posed(name, base, pose):
    """A pose drawn from the stand recipe `base`."""
    if pose == "flip":
        return dict({"name": name, "copy_of": base}, **kit.FLIP_BOX, frames=kit.flip_frames())
    if pose == "fly":
        return dict({"name": name, "copy_of": base}, **kit.FLIP_BOX, frames=fly_frames())
    if pose == "slash":
        return {"name": name, "copy_of": base, "size": [76, 64], "frames": kit.slash_frames()}
    sprite = {"name": name, "copy_of": base, "frames": FRAMES[pose]()}
    if pose in ("shoot", "aim", "leap", "fling"):
        sprite["size"] = WIDE if pose != "leap" else [56, 64]
    return sprite


def pair(right, left, sprite):
    out = [dict(sprite, name=right)]
    if left:
        out.append({"name": left, "mirror_of": right})
    return out


# ---------------------------------------------------------------- the warriors

def face(extra=()):
    return kit.face(extra)


WARRIORS = []

# RAVENFELL: a fire mage in a cloak of black raven feathers, a beaked hood
# and a staff whose head burns; the flame is what it throws.
WARRIORS.append({
    "key": "ravenfell",
    "palette": {"armor": "#2c2634", "armor_dark": "#1a161f", "armor_light": "#4a3f5c", "belt": "#5a2a1a", "trim": "#e08a2a",
                "pants": "#262028", "cape": "#1e1a24", "cape_dark": "#120e16", "feather": "#3c3450", "beak": "#d9b040",
                "staff": "#3a2a22", "flame": "#ff7a1a", "flame_core": "#ffe070", "eye": "#ff9a30",
                "glow": "#ff7a1a", "glow_core": "#fff0a0", "wake": "#ffc08080", "wake_faint": "#ffc08060",
                "mark": "#ffa06040"},
    "cape": True,
    "behind": [{"poly": [[9, 30], [6, 38], [10, 35], [11, 40], [13, 34]], "color": "feather", "tag": "cape"}],
    "chest": [{"poly": [[13, 17], [20, 17], [19, 26], [14, 26]], "color": "armor_light"},
              {"line": [14, 19, 19, 19], "width": 1, "color": "feather", "repeat": [1, 0, 3, 2.5]}],
    "head": [{"circle": [17, 9, 5.5], "color": "skin"}, {"rect": [19, 7.5, 2, 1.6], "color": "eye"},
             {"poly": [[10, 14], [10, 5], [14, 1], [20, 1], [23, 4], [23, 7], [19, 6], [14, 7], [14, 15]], "color": "feather"},
             {"poly": [[12, 3], [9, -1], [14, 1.5]], "color": "feather"},
             {"poly": [[21, 4.5], [28, 7], [21, 8.5]], "color": "beak"}],
    "shoulder": [{"ellipse": [20, 17, 3.5, 2.5], "color": "feather"}],
    "weapon": [{"line": [22.5, 36, 26, 6], "width": 1.6, "color": "staff"},
               {"poly": [[23.5, 6], [26, -2], [28.5, 6], [26, 8]], "color": "flame"},
               {"circle": [26, 5, 1.6], "color": "flame_core"}],
    "head_back": [{"poly": [[10, 15], [10, 6], [16, 2], [22, 6], [22, 15]], "color": "feather"},
                  {"poly": [[14, 3], [16, -2], [18, 3]], "color": "feather"}],
    "slung": [{"line": [9, 34, 22, 8], "width": 1.6, "color": "staff"}, {"circle": [22, 7, 2], "color": "flame"}],
    "sprites": [("stand", "rvR", "rvL"), ("walk", "rvwalkR", "rvwalkL"), ("climb", "rvclimb", None),
                ("shoot", "rvshootR", "rvshootL"), ("slash", "ravenfellslashR", "ravenfellslashL"),
                ("mark", "ravenfelmarkR", "ravenfellmarkL")],
    "alt": {"palette": {"armor": "#e8e4ec", "armor_dark": "#b8b2c0", "armor_light": "#ffffff", "feather": "#d0ccd8",
                        "cape": "#e0dce6", "cape_dark": "#a8a2b2", "pants": "#8a8494", "beak": "#404048",
                        "flame": "#4ab0ff", "flame_core": "#e0f4ff", "eye": "#4ab0ff", "trim": "#4ab0ff",
                        "glow": "#4ab0ff", "glow_core": "#f0faff", "wake": "#c8e8ff80", "wake_faint": "#c8e8ff60",
                        "mark": "#b0dcff40"},
            "sprites": [("stand", "rvrRalt", "rvLalt"), ("walk", "rvRwalkalt", "rvLwalkalt"), ("climb", "rvaltclimb", None),
                        ("shoot", "rvshootAltR", "rvshootAltL"), ("slash", "ravenfellslashaltR", "ravenfellslashaltL"),
                        ("mark", "ravenfellaltmarkR", "ravenfellaltmarkL")]},
})

# HEADHUNTER: a jungle hunter, bare-armed and war-painted, a topknot with a
# feather, trophy skulls on the belt and a curved bone blade to throw. The
# second costume carries a pistol instead: each costume leaves the other's
# weapon out of its palette.
WARRIORS.append({
    "key": "headhunter", "arm": "skin", "arm_back": "skin_dark",
    "palette": {"skin": "#b07a48", "skin_dark": "#7e522c", "armor": "#6a4a2a", "armor_dark": "#4a321c",
                "armor_light": "#8a6a3a", "belt": "#3a2414", "trim": "#e8e0c8", "pants": "#5a4a30",
                "paint": "#c02a1a", "hair": "#1a1410", "plume": "#2a9a5a", "skull": "#e8e0c8",
                "blade": "#ece4cc", "blade_edge": "#fffaf0", "grip": "#5a3a1e", "gun": HIDDEN, "gun_dark": HIDDEN,
                "glow": "#f4ecd8", "glow_core": "#ffffff", "wake": "#fff0d080", "wake_faint": "#fff0d060",
                "mark": "#ffe8c040"},
    "chest": [{"poly": [[12, 17], [21, 17], [20, 28], [13, 28]], "color": "armor_light"},
              {"line": [13, 17, 20, 28], "width": 1.2, "color": "belt"}],
    "belt": [{"circle": [14, 32, 1.6], "color": "skull", "repeat": [3, 3, 1, 0]}],
    "skirt": [{"poly": [[11, 31], [22, 31], [23, 37], [10, 37]], "color": "armor_dark"}],
    "head": face([{"rect": [18.5, 9.5, 4, 1], "color": "paint"}, {"rect": [18.5, 11.5, 3, 1], "color": "paint"},
                  {"poly": [[11, 9], [11, 4], [15, 2.5], [21, 3], [22, 5], [14, 6], [13, 10]], "color": "hair"},
                  {"ellipse": [14, 1.5, 2.5, 2], "color": "hair"},
                  {"line": [13, 1, 9, -4], "width": 1.5, "color": "plume"}]),
    "shoulder": [{"ellipse": [20, 17, 2.5, 2], "color": "skin"}],
    "weapon": [{"line": [22, 29, 23, 24], "width": 1.8, "color": "grip"},
               {"poly": [[22, 25], [23, 14], [27, 7], [30, 6], [27, 13], [25, 25]], "color": "blade"},
               {"line": [27, 8, 24.5, 20], "width": 0.8, "color": "blade_edge"},
               {"rect": [22, 22.5, 8, 2.4], "color": "gun"}, {"circle": [24, 23.7, 1.6], "color": "gun_dark"}],
    "head_back": [{"circle": [16, 9.5, 5.5], "color": "hair"}, {"ellipse": [16, 3, 2.5, 2], "color": "hair"},
                  {"line": [16, 2, 14, -4], "width": 1.5, "color": "plume"}],
    "back": [{"line": [12, 16, 20, 29], "width": 1.2, "color": "belt"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 2.5, 2], "color": "skin"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 2.5, 2], "color": "skin"}],
    "slung": [{"poly": [[12, 28], [14, 18], [18, 13], [16, 20], [14, 29]], "color": "blade"},
              {"rect": [17, 27, 6, 2.4], "color": "gun"}],
    "sprites": [("stand", "headhunterR", "headhunterL"), ("walk", "headhunterWalkR", "headhunterWalkL"),
                ("flip", "headhunterjumpR", "headhunterjumpL"), ("climb", "headhunterClimb", None),
                ("shoot", "headhuntershootR", "headhuntershootL"), ("slash", "headhunterslashR", "headhunterslashL"),
                ("mark", "hhuntermarkR", "hhuntermarkL")],
    "alt": {"palette": {"skin": "#6a4428", "skin_dark": "#4a2e18", "armor": "#2a3a2a", "armor_dark": "#1a261a",
                        "armor_light": "#3e543e", "pants": "#2a2a22", "paint": "#e8e8e0", "plume": "#c02a2a",
                        "blade": HIDDEN, "blade_edge": HIDDEN, "gun": "#3a3c44", "gun_dark": "#1c1e24",
                        "glow": "#ffd040", "glow_core": "#fff8d0", "wake": "#f0f0e080", "wake_faint": "#f0f0e060",
                        "mark": "#e8e8d840"},
            "sprites": [("stand", "headhunterAltR", "headhunteraltL"), ("walk", "headhunterWalkAltR", "headhunterWalkAltL"),
                        ("climb", "headhunterAltclimb", None), ("shoot", "headhunteraltshootR", "headhunteraltshootL"),
                        ("slash", "headhunteraltslashR", "headhunteraltslashL"),
                        ("mark", "headhunteraltmarkerR", "headhunteraltmarkerL")]},
})

# WATERANGEL: a winged water spirit in a long blue robe under a golden halo,
# long pale hair, a coral wand with the water sphere it throws.
WARRIORS.append({
    "key": "waterangel",
    "palette": {"skin": "#f0d4bc", "skin_dark": "#c8a48c", "armor": "#2a6ab4", "armor_dark": "#1a4a84",
                "armor_light": "#5a9adc", "belt": "#e0ecf4", "trim": "#f0f8ff", "pants": "#2a6ab4",
                "hair": "#a8dcf4", "wing": "#f2f8ff", "wing_dark": "#b4cce4", "halo": "#ffe070", "coral": "#f08a7a",
                "water": "#4ac4ff", "water_core": "#e4f8ff",
                "glow": "#4ac4ff", "glow_core": "#e4f8ff", "wake": "#c8f0ff80", "wake_faint": "#c8f0ff60",
                "mark": "#a8e4ff40"},
    "behind": [{"poly": [[13, 17], [4, 7], [1, 12], [2, 19], [5, 25], [9, 28], [13, 24]], "color": "wing", "tag": "cape"},
               {"line": [12, 19, 4, 11], "width": 1, "color": "wing_dark", "tag": "cape"},
               {"line": [12, 22, 4, 19], "width": 1, "color": "wing_dark", "tag": "cape"}],
    "chest": [{"poly": [[13, 17], [20, 17], [19, 24], [14, 24]], "color": "armor_light"}],
    "skirt": [{"poly": [[11, 31], [22, 31], [25, 45], [9, 45]], "color": "armor"},
              {"line": [17, 32, 17, 44], "width": 1, "color": "armor_dark"}],
    "head": face([{"poly": [[11, 8], [12, 3.5], [17, 2.5], [22, 4], [22, 6], [15, 6], [13, 16], [10, 17]], "color": "hair"},
                  {"ellipse": [16.5, 0, 5, 1.2], "color": "halo"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [22.5, 30, 25.5, 19], "width": 1.4, "color": "coral"},
               {"circle": [26.2, 16.2, 3.4], "color": "water"},
               {"circle": [25.2, 15.2, 1.3], "color": "water_core"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hair"}, {"poly": [[11, 10], [21, 10], [20, 19], [12, 19]], "color": "hair"},
                  {"ellipse": [16, 1, 5, 1.2], "color": "halo"}],
    "back": [{"poly": [[13, 18], [3, 8], [1, 18], [9, 27], [13, 24]], "color": "wing"},
             {"poly": [[19, 18], [29, 8], [31, 18], [23, 27], [19, 24]], "color": "wing"}],
    "climb_skirt": [{"poly": [[11, 31], [21, 31], [23, 43], [9, 43]], "color": "armor"}],
    "slung": [{"line": [12, 30, 20, 22], "width": 1.4, "color": "coral"}],
    "sprites": [("stand", "wangelR", "wangelL"), ("walk", "wangelWalkR", "wangelWalkL"), ("climb", "wangelclimb", None),
                ("shoot", "wangelswingR", "wangelswingL"), ("slash", "waterangelslashR", "waterangelslashL"),
                ("mark", "wangelmarkR", "wangelmarkL")],
    "alt": {"palette": {"armor": "#1a6a5a", "armor_dark": "#0e4a3e", "armor_light": "#3a9a84", "pants": "#1a6a5a",
                        "hair": "#f0e0a0", "wing": "#c8f0e0", "wing_dark": "#88c0ac", "halo": "#c0f0ff",
                        "water": "#3ae0b0", "water_core": "#e0fff4", "glow": "#3ae0b0", "glow_core": "#e0fff4",
                        "wake": "#c8ffe880", "wake_faint": "#c8ffe860", "mark": "#a8ffd840"},
            "sprites": [("stand", "wangelAltR", "wangelAltL"), ("walk", "wangelAltWalkR", "wangelAltWalkL"),
                        ("climb", "wangelAltclimb", None), ("shoot", "wangelaltswingR", "wangelaltswingL"),
                        ("slash", "waterangelaltslashR", "waterangelaltslashL"),
                        ("mark", "wangelaltmarkR", "wangelaltmarkL")]},
})

# SENTRY: a steel sentinel with a visor slit glowing red, a laser emitter
# on the shoulder and an energy sword; it hovers on jets through the air.
WARRIORS.append({
    "key": "sentry",
    "palette": {"skin": "#9aa4ae", "skin_dark": "#6a737c", "armor": "#8a96a4", "armor_dark": "#5a6470",
                "armor_light": "#c0cad4", "belt": "#3a4048", "trim": "#ff3a3a", "pants": "#5a6470", "boots": "#3a4048",
                "helm": "#a8b2bc", "visor": "#ff3a3a", "hilt": "#3a4048", "beam": "#ff5a5a", "beam_core": "#ffe0e0",
                "jet": "#ff9a30", "jet_core": "#fff0a0",
                "glow": "#ff4040", "glow_core": "#ffe8e8", "wake": "#ffc8c880", "wake_faint": "#ffc8c860",
                "mark": "#ffa0a040"},
    "chest": [{"poly": [[13, 17], [20, 17], [19, 25], [14, 25]], "color": "armor_light"},
              {"circle": [16.5, 21, 1.6], "color": "trim"}],
    "belt": [{"rect": [13, 29.5, 8, 1], "color": "trim"}],
    "head": [{"poly": [[11, 4], [13, 2], [21, 2], [23, 4], [23, 14], [12, 14], [11, 12]], "color": "helm"},
             {"rect": [16, 6.5, 7, 2], "color": "visor"},
             {"rect": [12, 9, 3, 3], "color": "armor_dark"},
             {"line": [14, 2, 12, -3], "width": 1, "color": "armor_dark"}, {"circle": [12, -3, 1], "color": "trim"}],
    "shoulder": [{"ellipse": [20, 17, 4, 3], "color": "armor_light"}, {"rect": [20, 14.5, 5, 2], "color": "armor_dark"},
                 {"circle": [25.5, 15.5, 1], "color": "trim"}],
    "weapon": [{"line": [22, 31, 23, 27], "width": 2, "color": "hilt"}, {"rect": [20, 26.5, 5, 1.5], "color": "hilt"},
               {"line": [23.2, 26, 27, 4], "width": 2.2, "color": "beam"},
               {"line": [23.4, 25, 26.7, 6], "width": 0.8, "color": "beam_core"}],
    "head_back": [{"poly": [[10, 4], [12, 2], [20, 2], [22, 4], [22, 14], [10, 14]], "color": "helm"},
                  {"rect": [12, 6, 8, 1], "color": "armor_dark"}],
    "back": [{"rect": [12, 17, 8, 9], "color": "armor_light"}, {"rect": [13, 26, 2, 3], "color": "jet"},
             {"rect": [17, 26, 2, 3], "color": "jet"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3.5, 3], "color": "armor_light"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3.5, 3], "color": "armor_light"}],
    "slung": [{"line": [11, 33, 14, 29], "width": 2, "color": "hilt"}],
    "sprites": [("stand", "sentryR", "sentryL"), ("walk", "sentryRWalk", "sentryLWalk"), ("fly", "sentryflyR", "sentryflyL"),
                ("climb", "sentryclimb", None), ("shoot", "sentryshootR", "sentryshootL"),
                ("slash", "sentryslashR", "sentryslashL"), ("mark", "sentryswordmarkerR", None)],
    "alt": {"palette": {"armor": "#3a3a44", "armor_dark": "#24242c", "armor_light": "#5a5a68", "helm": "#4a4a56",
                        "pants": "#2a2a32", "visor": "#40ff80", "trim": "#40ff80", "beam": "#40ff80", "beam_core": "#e0ffe8",
                        "jet": "#40c0ff", "jet_core": "#e0f8ff", "glow": "#40ff80", "glow_core": "#e8ffef",
                        "wake": "#c8ffd880", "wake_faint": "#c8ffd860", "mark": "#a0ffc040"},
            "sprites": [("stand", "sentryaltR", "sentryaltL"), ("walk", "sentrywalkaltR", "sentrywalkaltL"),
                        ("fly", "sentryaltflipR", "sentryaltflipL"), ("climb", "sentryaltclimb", None),
                        ("shoot", "sentryaltswingR", "sentryaltswingL"), ("slash", "sentryaltslashR", "sentryaltslashL"),
                        ("mark", "sentryaltmarkerR", "sentryaltmarkerL")]},
})

# EMERALDKING: a grey-bearded king in an emerald robe and a white fur cape,
# a gold crown set with emeralds and a sceptre crowned by a skull in green
# fire, the fire it throws.
WARRIORS.append({
    "key": "emerald",
    "palette": {"armor": "#1e7a4a", "armor_dark": "#125030", "armor_light": "#3aa86a", "belt": "#d9a93a", "trim": "#f0d060",
                "pants": "#125030", "cape": "#f0ece0", "cape_dark": "#c4bcaa", "gold": "#e0b030", "gem": "#30f090",
                "beard": "#b0b0b0", "bone": "#ece6d0", "socket": "#102010", "fire": "#50ff80",
                "glow": "#50ff80", "glow_core": "#e8ffe8", "wake": "#c8ffd080", "wake_faint": "#c8ffd060",
                "mark": "#a0ffb840"},
    "cape": True,
    "chest": [{"poly": [[12, 17], [21, 17], [20, 28], [13, 28]], "color": "armor_light"},
              {"line": [16.5, 17, 16.5, 29], "width": 1, "color": "gold"}],
    "skirt": [{"poly": [[11, 31], [22, 31], [24, 45], [9, 45]], "color": "armor"},
              {"rect": [9.5, 43, 14.5, 2], "color": "gold"}],
    "head": face([{"poly": [[14, 12], [23, 11], [22, 19], [18, 22], [15, 16]], "color": "beard"},
                  {"poly": [[11, 6], [11, 1], [13, 3], [15, -1], [17, 3], [19, -1], [21, 3], [23, 1], [23, 6]], "color": "gold"},
                  {"circle": [17, 4.5, 1], "color": "gem"}, {"circle": [21, 4.5, 0.9], "color": "gem"}]),
    "shoulder": [{"ellipse": [20, 17, 3.5, 2.5], "color": "cape"}],
    "weapon": [{"line": [22.5, 34, 26, 8], "width": 1.6, "color": "gold"},
               {"poly": [[24, 3], [26, -3], [28, 3]], "color": "fire"},
               {"circle": [26.2, 5.5, 2.6], "color": "bone"},
               {"rect": [25, 4.5, 1, 1], "color": "socket"}, {"rect": [27, 4.5, 1, 1], "color": "socket"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "beard"},
                  {"poly": [[10, 7], [10, 2], [13, 4], [16, 0], [19, 4], [22, 2], [22, 7]], "color": "gold"}],
    "climb_skirt": [{"poly": [[11, 31], [21, 31], [23, 43], [9, 43]], "color": "armor"}],
    "slung": [{"line": [10, 34, 22, 8], "width": 1.6, "color": "gold"}, {"circle": [22, 7, 2.2], "color": "bone"}],
    "sprites": [("stand", "emeraldR", "emeraldL"), ("walk", "emeraldRwalk", "emeraldLwalk"), ("climb", "emeraldclimb", None),
                ("shoot", "emeraldshootR", "emeraldshootL"), ("slash", "emeraldslashR", "emeraldslashL"),
                ("mark", "emeraldkingmarkR", "emeraldkingmarkL")],
    "alt": {"palette": {"armor": "#5a1a6a", "armor_dark": "#3a0e46", "armor_light": "#7e3a8e", "pants": "#3a0e46",
                        "cape": "#1a1a1e", "cape_dark": "#0c0c10", "gold": "#c8ccd4", "gem": "#ff3a6a",
                        "beard": "#3a2a1a", "fire": "#ff5aa0", "glow": "#ff5aa0", "glow_core": "#ffe8f0",
                        "wake": "#ffd0e880", "wake_faint": "#ffd0e860", "mark": "#ffb0d040"},
            "sprites": [("stand", "emeraldRAlt", "emeraldLAlt"), ("walk", "emeraldRwalkAlt", "emeraldLwalkAlt"),
                        ("climb", "emeraldclimbalt", None), ("shoot", "emeraldaltshootR", "emeraldaltshootL"),
                        ("slash", "emeraldaltslashR", "emeraldaltslashL"),
                        ("mark", "emeraldkingaltmarkR", "emeraldkingaltmarkL")]},
})

# SENORELOTE: a gunslinger under a broad sombrero, moustached, in a striped
# poncho, a revolver in hand: the bullets it fires.
WARRIORS.append({
    "key": "senorelote",
    "palette": {"skin": "#c8905a", "skin_dark": "#9a6a3e", "armor": "#d8a020", "armor_dark": "#a87810",
                "armor_light": "#e8b840", "belt": "#4a2a14", "trim": "#c8b070", "pants": "#4a3020",
                "stripe": "#b02a20", "stripe_two": "#2a7a4a", "hat": "#c89a4a", "hat_dark": "#8a6428",
                "moustache": "#2a1a10", "gun": "#4a4c54", "gun_dark": "#24262c",
                "glow": "#ffe070", "glow_core": "#fffbe0", "wake": "#fff0c080", "wake_faint": "#fff0c060",
                "mark": "#ffe8a040"},
    "chest": [{"poly": [[10, 17], [23, 17], [24, 30], [9, 30]], "color": "armor"},
              {"rect": [9.5, 22, 14, 1.5], "color": "stripe"}, {"rect": [9.5, 26, 14.5, 1.5], "color": "stripe_two"}],
    "head": face([{"poly": [[16, 12], [23, 11.5], [22.5, 13], [17, 13.5]], "color": "moustache"},
                  {"ellipse": [17, 5, 10, 1.8], "color": "hat"},
                  {"poly": [[12, 5], [13, -1], [16, -3], [19, -3], [21, -1], [22, 5]], "color": "hat"},
                  {"rect": [12.5, 3, 9.5, 1.2], "color": "hat_dark"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [22, 27, 22.5, 30], "width": 1.8, "color": "belt"},
               {"line": [23, 29, 23.5, 36], "width": 2, "color": "gun"},
               {"circle": [23.2, 30.5, 1.5], "color": "gun_dark"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "moustache"}, {"ellipse": [16, 6, 10, 2.2], "color": "hat"},
                  {"poly": [[11, 6], [12, 0], [16, -2], [20, 0], [21, 6]], "color": "hat"}],
    "back": [{"poly": [[9, 16], [23, 16], [24, 30], [8, 30]], "color": "armor"},
             {"rect": [8.5, 22, 15, 1.5], "color": "stripe"}, {"rect": [8.5, 26, 15.5, 1.5], "color": "stripe_two"}],
    "slung": [{"line": [20, 30, 21, 35], "width": 2, "color": "gun"}],
    "sprites": [("stand", "eloteR", "eloteL"), ("leap", "eloteswingR", "eloteswingL"), ("climb", "eloteclimb", None),
                ("aim", "eloteshootR", "eloteshootL"), ("slash", "senoreloteslashR", "senoreloteslashL"),
                ("mark", "selotemarkR", "selotemarkL")],
    "alt": {"palette": {"armor": "#2a2a30", "armor_dark": "#18181c", "armor_light": "#44444c", "stripe": "#c8c8d0",
                        "stripe_two": "#8a1a1a", "hat": "#1e1e22", "hat_dark": "#c0a040", "pants": "#1e1e22",
                        "moustache": "#d8d8d8", "gun": "#c0c4cc", "gun_dark": "#6a6e76",
                        "glow": "#ff9a40", "glow_core": "#fff0d0", "wake": "#ffe0c880", "wake_faint": "#ffe0c860",
                        "mark": "#ffd0b040"},
            "sprites": [("stand", "eloteRAlt", "eloteLAlt"), ("leap", "eloteswingaltR", "eloteswingaltL"),
                        ("climb", "eloteclimbAlt", None), ("slash", "senorelotealtslashR", "senorelotealtslashL"),
                        ("mark", "selotealtmarkR", "selotealtmarkL")]},
})

# DONVINCHI: a bearded maestro in a red beret and a paint-spattered smock,
# a baker's peel in hand with a pizza on it: the pizza it throws.
WARRIORS.append({
    "key": "donvinchi",
    "palette": {"skin": "#ecbc94", "skin_dark": "#c08e68", "armor": "#ece4d4", "armor_dark": "#bab2a2",
                "armor_light": "#faf6ee", "belt": "#6a4a2a", "trim": "#c03020", "pants": "#3a4a6a",
                "beret": "#b02030", "beard": "#8a5a2a", "paint_a": "#2a6ad0", "paint_b": "#30a040",
                "crust": "#e0a040", "sauce": "#c83020", "cheese": "#f8e080",
                "glow": "#e0a040", "glow_core": "#c83020", "wake": "#ffe8c880", "wake_faint": "#ffe8c860",
                "mark": "#ffd8a040"},
    "chest": [{"poly": [[11, 17], [22, 17], [23, 33], [10, 33]], "color": "armor"},
              {"circle": [14, 21, 1], "color": "paint_a"}, {"circle": [19, 25, 1.1], "color": "trim"},
              {"circle": [13.5, 28, 0.9], "color": "paint_b"}],
    "head": face([{"poly": [[14, 11], [23, 10.5], [22, 18], [18, 20], [15, 15]], "color": "beard"},
                  {"ellipse": [16, 3.5, 7, 2.8], "color": "beret"}, {"rect": [15.5, 0, 1, 1.5], "color": "beret"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [22.5, 33, 25.5, 14], "width": 1.6, "color": "wood"},
               {"ellipse": [26.5, 8.5, 4.5, 5.5], "color": "wood"},
               {"circle": [26.5, 8.5, 3.8], "color": "crust"}, {"circle": [26.5, 8.5, 3], "color": "sauce"},
               {"circle": [25.5, 7.5, 0.8], "color": "cheese"}, {"circle": [27.8, 9.5, 0.8], "color": "cheese"},
               {"circle": [26, 10.2, 0.7], "color": "cheese"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "beard"}, {"ellipse": [16, 5, 7, 3], "color": "beret"}],
    "back": [{"poly": [[10, 16], [22, 16], [23, 33], [9, 33]], "color": "armor"},
             {"circle": [13, 22, 1], "color": "paint_a"}, {"circle": [19, 27, 1.1], "color": "trim"}],
    "slung": [{"line": [10, 34, 20, 14], "width": 1.6, "color": "wood"}, {"ellipse": [21, 10, 3.5, 4.5], "color": "wood"}],
    "sprites": [("stand", "donvinchiR", "donvinchiL"), ("walk", "donvinchiwalkR", "donvinchiwalkL"),
                ("climb", "donvinchiclimb", None), ("fling", "donvinchiswingR", "donvinchiswingL"),
                ("slash", "donvinchislashR", "donvinchislashL"), ("mark", "vinchimarkR", "vinchimarkL")],
    "alt": {"palette": {"armor": "#2a3a5a", "armor_dark": "#1a263e", "armor_light": "#3e527a", "beret": "#1a1a1e",
                        "beard": "#d0d0d0", "pants": "#5a3a2a", "paint_a": "#f0d040", "trim": "#f08030",
                        "sauce": "#3a8a2a", "crust": "#d8b060", "glow": "#d8b060", "glow_core": "#3a8a2a",
                        "wake": "#e8ffd080", "wake_faint": "#e8ffd060", "mark": "#d8f8b040"},
            "sprites": [("stand", "donvinchiAltR", "donvinchiAltL"), ("climb", "donvinchiAltclimb", None),
                        ("fling", "donvinchiswingaltR", "donvinchiswingaltL"),
                        ("slash", "donvinchialtslashR", "donvinchialtslashL"), ("mark", "vinchialtmarkR", "vinchialtmarkL")]},
})


# ---------------------------------------------------------------- writing

def base_sprites(w):
    stand = next(r for k, r, _ in w["sprites"] if k == "stand")
    out = []
    for pose, right, left in w["sprites"]:
        if pose == "stand":
            out += pair(right, left, dict(STAND, shapes=kit.body(w)))
        elif pose == "climb":
            out.append(dict({"name": right}, **kit.BOX, shapes=kit.climb(w), frames=kit.climb_frames()))
        elif pose == "mark":
            out += pair(right, left, kit.mark(right))
        else:
            out += pair(right, left, posed(right, stand, pose))
    return out


def alt_sprites(w):
    """Each sprite of the second costume is a palette copy of its base's in
    the same pose; a mark copies the base's right mark."""
    base = {}
    for pose, right, _ in w["sprites"]:
        base.setdefault(pose, right)
    out = []
    for pose, right, left in w["alt"]["sprites"]:
        out += pair(right, left, {"copy_of": base[pose]})
    return out


def main():
    for w in WARRIORS:
        kit.write(os.path.join(ART, "roster_b_%s.json" % w["key"]), dict(kit.COMMON, **w["palette"]), base_sprites(w))
        kit.write(os.path.join(ART, "roster_b_%s_alt.json" % w["key"]), w["alt"]["palette"], alt_sprites(w))


if __name__ == "__main__":
    main()
