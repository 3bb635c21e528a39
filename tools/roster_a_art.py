#!/usr/bin/env python3
"""Writes assets/art/roster_a_<warrior>.json and roster_a_<warrior>_alt.json:
the art of the eight warriors after the first (MERK, UREK, ARGUS, BLOODGORE,
JOSHUA, MEGALUS, DYNAMO, KEEPER) and the second costumes of seven of them.

Every warrior stands on the first warrior's skeleton (a 30 x 48 design drawn
at 4/3 in a 40 x 64 frame, feet at the origin (20, 64), box [12, 4, 27, 63]),
so walking, climbing and the floor tests treat every form alike, and poses
move the same tagged parts: `leg_front`, `leg_back`, `arm_front`,
`arm_back`, `weapon`, `cape`. What tells the warriors apart is drawn on that
skeleton: build, headgear, garb, colours and the weapon in the front hand.

A second costume is a palette copy of its base, sprite for sprite; every
left sprite mirrors its right one. Run it after changing a figure:
`python3 tools/roster_a_art.py`."""
import json
import os

ART = os.path.join(os.path.dirname(__file__), "..", "assets", "art")

BOX = {"size": [40, 64], "origin": [20, 64], "mask": [12, 4, 27, 63], "outline": "outline",
       "place": {"scale": 1.33, "pivot": [16, 48], "offset": [4, 16]}}
# The somersault needs room for the weapon at every turn (as the first warrior's).
FLIP_BOX = {"size": [72, 80], "origin": [36, 76], "mask": [28, 16, 43, 75],
            "place": {"scale": 1.33, "pivot": [16, 48], "offset": [20, 28]}}

COMMON = {"outline": "#140c0c", "eye": "#1a1a2a", "skin": "#eab68c", "skin_dark": "#b9805a",
          "steel": "#c9d1d9", "steel_dark": "#7d8790", "wood": "#7a4a24", "boots": "#2e2119"}

# Pivots of the skeleton, in design pixels.
HIP_F, HIP_B, SHOULDER_F, SHOULDER_B, NECK = [18, 31], [15, 31], [20, 18], [13, 18], [16, 15]


# ---------------------------------------------------------------- figures


def body(f):
    """The side view, facing right, back to front."""
    big = f.get("big", 0)
    s = []
    s += f.get("behind", [])
    if f.get("cape"):
        s.append({"poly": [[13, 15], [19, 15], [15, 34 + big], [7, 38 + big], [9, 26]], "color": "cape_dark", "tag": "cape"})
    leg_w = 4 + big
    s.append({"line": [15, 31, 14, 42], "width": leg_w, "color": "pants", "tag": "leg_back"})
    s.append({"rect": [11, 42, 6, 5], "color": "boots", "tag": "leg_back"})
    arm = f.get("arm", "armor_dark")
    s.append({"line": [13, 18, 11, 27], "width": 3 + big, "color": f.get("arm_back", arm + "_back" if arm == "skin" else "armor_dark"), "tag": "arm_back"})
    s.append({"circle": [11, 28, 1.8 + big * 0.4], "color": "skin_dark", "tag": "arm_back"})
    s.append({"poly": [[11 - big, 16], [22 + big, 16], [21 + big, 30], [12 - big, 30]], "color": "armor"})
    s += f.get("chest", [{"poly": [[13, 17], [20, 17], [19, 23], [14, 23]], "color": "armor_light"}])
    s.append({"rect": [12 - big, 29, 10 + 2 * big, 3], "color": "belt"})
    s += f.get("belt", [{"rect": [16, 29, 2, 3], "color": "trim"}])
    s.append({"line": [18, 31, 19, 42], "width": leg_w, "color": "pants", "tag": "leg_front"})
    s.append({"rect": [17, 42, 7, 5], "color": "boots", "tag": "leg_front"})
    s += f.get("skirt", [])
    s.append({"rect": [15, 13, 3, 4], "color": "skin_dark"})
    s += f["head"]
    s += [dict(x, tag="weapon") for x in f["weapon"]]
    s.append({"line": [20, 18, 22, 27], "width": 3 + big, "color": "skin" if arm == "skin" else "armor", "tag": "arm_front"})
    s += [dict(x, tag="arm_front") for x in f.get("shoulder", [{"ellipse": [20, 17, 3.5, 2.5], "color": "steel"}])]
    s.append({"circle": [22, 28, 1.8 + big * 0.4], "color": "skin", "tag": "arm_front"})
    return s


def climb(f):
    """The back view, hands up on the climbable."""
    big = f.get("big", 0)
    arm = "skin" if f.get("arm") == "skin" else "armor"
    s = [
        {"line": [14, 31, 13, 42], "width": 4 + big, "color": "pants", "tag": "leg_l"},
        {"rect": [10, 42, 6, 5], "color": "boots", "tag": "leg_l"},
        {"line": [18, 31, 19, 42], "width": 4 + big, "color": "pants", "tag": "leg_r"},
        {"rect": [17, 42, 6, 5], "color": "boots", "tag": "leg_r"},
        {"poly": [[11 - big, 16], [21 + big, 16], [21 + big, 30], [11 - big, 30]], "color": "armor_dark"},
        {"rect": [11 - big, 29, 11 + 2 * big, 3], "color": "belt"},
    ]
    s += f.get("climb_skirt", [])
    s += f.get("back", [])
    if f.get("cape"):
        s += [{"poly": [[11, 15], [21, 15], [24, 36 + big], [16, 34 + big], [8, 36 + big]], "color": "cape"},
              {"line": [16, 17, 16, 33], "width": 1, "color": "cape_dark"}]
    s += [
        {"line": [11, 18, 9, 6], "width": 3 + big, "color": arm, "tag": "arm_l"},
        {"circle": [9, 5, 2], "color": "skin", "tag": "arm_l"},
        {"line": [21, 18, 23, 6], "width": 3 + big, "color": arm, "tag": "arm_r"},
        {"circle": [23, 5, 2], "color": "skin", "tag": "arm_r"},
    ]
    s += [dict(x, tag="arm_l") for x in f.get("climb_shoulder_l", [{"ellipse": [11, 17, 3, 2.5], "color": "steel"}])]
    s += [dict(x, tag="arm_r") for x in f.get("climb_shoulder_r", [{"ellipse": [21, 17, 3, 2.5], "color": "steel"}])]
    s += f["head_back"]
    s += f.get("slung", [])
    return s


WALK = [
    {"parts": {"leg_front": {"rotate": 28, "pivot": HIP_F}, "leg_back": {"rotate": -28, "pivot": HIP_B},
               "arm_back": {"rotate": 20, "pivot": SHOULDER_B}, "arm_front": {"rotate": -10, "pivot": SHOULDER_F},
               "weapon": {"rotate": -10, "pivot": SHOULDER_F}}},
    {"offset": [0, -1], "parts": {"leg_front": {"rotate": 6, "pivot": HIP_F}, "leg_back": {"rotate": -6, "pivot": HIP_B}}},
    {"parts": {"leg_front": {"rotate": -28, "pivot": HIP_F}, "leg_back": {"rotate": 28, "pivot": HIP_B},
               "arm_back": {"rotate": -20, "pivot": SHOULDER_B}, "arm_front": {"rotate": 10, "pivot": SHOULDER_F},
               "weapon": {"rotate": 10, "pivot": SHOULDER_F}, "cape": {"rotate": -8, "pivot": NECK}}},
    {"offset": [0, -1], "parts": {"leg_front": {"rotate": -6, "pivot": HIP_F}, "leg_back": {"rotate": 6, "pivot": HIP_B}}},
]


def raised_walk(lift):
    """The walk with the weapon held up by `lift` degrees (a charge through the air)."""
    frames = json.loads(json.dumps(WALK))
    for fr in frames:
        p = fr.setdefault("parts", {})
        base = p.get("arm_front", {}).get("rotate", 0)
        p["arm_front"] = {"rotate": base + lift, "pivot": SHOULDER_F}
        p["weapon"] = {"rotate": base + lift, "pivot": SHOULDER_F}
    return frames


def flip_frames():
    tuck = {"leg_front": {"rotate": 95, "pivot": HIP_F}, "leg_back": {"rotate": 75, "pivot": HIP_B},
            "arm_front": {"rotate": 50, "pivot": SHOULDER_F}, "weapon": {"rotate": 50, "pivot": SHOULDER_F},
            "arm_back": {"rotate": 60, "pivot": SHOULDER_B}, "cape": {"rotate": -25, "pivot": NECK}}
    return [{"offset": [0, -6], "rotate": -45 * i, "pivot": [16, 28], "parts": tuck} for i in range(8)]


def shoot_frames():
    return [{"parts": {"arm_front": {"rotate": 78, "pivot": SHOULDER_F}, "arm_back": {"rotate": -25, "pivot": SHOULDER_B},
                       "leg_front": {"rotate": 14, "pivot": HIP_F}, "leg_back": {"rotate": -14, "pivot": HIP_B}},
             "hide": ["weapon"],
             "shapes": [{"circle": [32, 16, 4], "color": "glow"}, {"circle": [32, 16, 2], "color": "glow_core"}]}]


# The swing: the weapon comes over from behind the head down in front, a
# wake of the warrior's own colour trailing it in the middle frames.
WAKES = [None, None,
         [[27, 2], [39, 6], [47, 16], [49, 26], [42, 20], [36, 11], [29, 6]],
         [[36, 6], [46, 14], [51, 26], [48, 38], [44, 30], [43, 20], [38, 12]],
         [[46, 18], [50, 28], [46, 40], [40, 44], [42, 36], [44, 27]],
         None]
SWING = [60, 20, -25, -65, -100, -110]
STRIDE = [0, 12, 24, 28, 28, 20]
CAPE = [0, 0, -15, -20, -20, 0]


def slash_frames():
    frames = []
    for i in range(6):
        p = {"arm_front": {"rotate": SWING[i], "pivot": SHOULDER_F}, "weapon": {"rotate": SWING[i], "pivot": SHOULDER_F}}
        if STRIDE[i]:
            p["leg_front"] = {"rotate": STRIDE[i], "pivot": HIP_F}
            p["leg_back"] = {"rotate": -STRIDE[i], "pivot": HIP_B}
        if CAPE[i]:
            p["cape"] = {"rotate": CAPE[i], "pivot": NECK}
        fr = {"parts": p}
        if WAKES[i]:
            fr["shapes"] = [{"poly": WAKES[i], "color": "wake" if i < 4 else "wake_faint"}]
        frames.append(fr)
    return frames


# The mark: the wake left hanging where the swing was made.
MARK_SHAPE = [[2.0, 1.0], [11.1, 1.9], [19.5, 4.3], [26.7, 8.3], [32.3, 13.5], [35.8, 19.5], [37.0, 26.0], [35.8, 32.5],
              [32.3, 38.5], [26.7, 43.7], [19.5, 47.7], [11.1, 50.1], [2.0, 51.0], [2.0, 47.0], [8.2, 46.3], [14.0, 44.2],
              [19.0, 40.8], [22.8, 36.5], [25.2, 31.4], [26.0, 26.0], [25.2, 20.6], [22.8, 15.5], [19.0, 11.2],
              [14.0, 7.8], [8.2, 5.7], [2.0, 5.0]]


def mark(name):
    return {"name": name, "size": [40, 52], "origin": [0, 46], "mask": [0, 0, 39, 51],
            "shapes": [{"poly": MARK_SHAPE, "color": "mark"}]}


# ---------------------------------------------------------------- the warriors

def eye(x=19, y=8):
    return {"rect": [x, y, 2, 2], "color": "eye"}


def face(extra=()):
    return [{"circle": [17, 9, 5.5], "color": "skin"}, {"circle": [14, 9.5, 1.2], "color": "skin_dark"}, eye()] + list(extra)


WARRIORS = []

# MERK: a lean sellsword in a green hood and scarf, a long dagger.
WARRIORS.append({
    "key": "merk", "palette": {"armor": "#5c4630", "armor_dark": "#3a2a1c", "armor_light": "#7e6446", "belt": "#2a1d12",
                               "trim": "#c8b060", "pants": "#3c3a30", "cape": "#3f6b3a", "cape_dark": "#284526",
                               "hood": "#4a7a42", "hood_dark": "#2c4a28", "scarf": "#8c2a22",
                               "glow": "#ff8a3a", "glow_core": "#fff0b0", "wake": "#e8f0d880", "wake_faint": "#e8f0d860",
                               "mark": "#dfe6f038"},
    "cape": True,
    "chest": [{"line": [12, 17, 21, 28], "width": 2, "color": "belt"}, {"rect": [18, 22, 2, 2], "color": "trim"}],
    "head": face([
        {"poly": [[10, 12], [11, 5], [15, 2], [20, 2], [23, 5], [23, 8], [20, 5], [14, 6], [13, 14]], "color": "hood"},
        {"poly": [[10, 12], [7, 16], [12, 15]], "color": "hood_dark"},
        {"rect": [16, 10, 7, 3], "color": "scarf"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [23, 27, 27, 16], "width": 2, "color": "steel"},
               {"line": [20, 25, 25, 28], "width": 2, "color": "trim"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hood"}, {"poly": [[12, 12], [16, 17], [20, 12]], "color": "hood_dark"}],
    "slung": [{"line": [12, 30, 20, 20], "width": 2, "color": "steel_dark"}],
    "sprites": {"stand": "mrkR", "walk": "mrkwalkR", "jump": "mrkjumpR", "climb": "mrkclimb", "shoot": "mrkshootR",
                "slash": "merkslashR"},
    "marks": [],
})

# UREK: a big bare-armed storm brute under a horned helm, a spiked stone mace.
WARRIORS.append({
    "key": "urek", "big": 1, "arm": "skin", "arm_back": "skin_dark",
    "palette": {"armor": "#6e6a60", "armor_dark": "#48443c", "armor_light": "#8e8a7c", "belt": "#3a2a1a", "trim": "#e0d060",
                "pants": "#5a3e28", "fur": "#8a6a44", "helm": "#8a939c", "horn": "#e8dcc0", "beard": "#5a3018",
                "stone": "#6a7078", "spark": "#7ad8ff", "glow": "#7ad8ff", "glow_core": "#f0fcff",
                "wake": "#c0ecff80", "wake_faint": "#c0ecff60", "mark": "#a8e0ff40"},
    "chest": [{"poly": [[10, 16], [23, 16], [22, 21], [11, 21]], "color": "fur"},
              {"line": [11, 17, 21, 29], "width": 2, "color": "belt"}],
    "skirt": [{"poly": [[11, 31], [22, 31], [23, 35], [10, 35]], "color": "fur"}],
    "head": face([
        {"poly": [[15, 12], [24, 12], [22, 17], [17, 17]], "color": "beard"},
        {"poly": [[10, 9], [11, 4], [17, 2], [23, 4], [23, 7], [10, 8]], "color": "helm"},
        {"poly": [[11, 5], [7, 3], [6, -1], [9, 1], [13, 4]], "color": "horn"},
        {"poly": [[21, 4], [25, 2], [27, -1], [26, 3], [23, 6]], "color": "horn"}]),
    "shoulder": [{"ellipse": [20, 17, 3.5, 2.5], "color": "fur"}],
    "weapon": [{"line": [23, 30, 27, 13], "width": 2, "color": "wood"},
               {"circle": [27.5, 11, 3.6], "color": "stone"},
               {"poly": [[26, 7], [27.5, 4], [29, 7]], "color": "spark"},
               {"poly": [[31, 10], [34, 11], [31, 12.5]], "color": "spark"},
               {"poly": [[24, 10], [21, 11], [24, 12.5]], "color": "spark"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "helm"},
                  {"poly": [[11, 7], [7, 3], [6, -1], [9, 1], [13, 6]], "color": "horn"},
                  {"poly": [[21, 7], [25, 3], [26, -1], [23, 1], [19, 6]], "color": "horn"}],
    "back": [{"poly": [[10, 16], [22, 16], [21, 21], [11, 21]], "color": "fur"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3, 2.5], "color": "fur"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3, 2.5], "color": "fur"}],
    "slung": [{"line": [10, 32, 22, 22], "width": 2, "color": "wood"}, {"circle": [22, 21, 3], "color": "stone"}],
    "sprites": {"stand": "urekR", "walk": "urekWalkR", "climb": "urekclimb", "shoot": "urekshootR", "slash": "urekslashR"},
    "marks": ["urekmarkR"],
    "alt": {"palette": {"armor": "#3c3448", "armor_dark": "#262030", "armor_light": "#5a4e6a", "fur": "#d8d4cc",
                        "helm": "#c9a84a", "horn": "#3a2a2a", "beard": "#c8c0b0", "pants": "#2e2838",
                        "spark": "#c080ff", "glow": "#c080ff", "glow_core": "#f8eaff",
                        "wake": "#e6c8ff80", "wake_faint": "#e6c8ff60", "mark": "#d0b0ff40"},
            "sprites": {"stand": "urekAltR", "walk": "urekWalkAltR", "climb": "urekAltclimb", "shoot": "urekshootAltR",
                        "slash": "urekaltslashR"},
            "marks": ["alturekmarkR"]},
})

# ARGUS: a northern axeman, round nose-guard helm, long fair beard, fur cape.
WARRIORS.append({
    "key": "argus",
    "palette": {"armor": "#3a5a8a", "armor_dark": "#243a5c", "armor_light": "#8a949e", "belt": "#4a3020", "trim": "#d9a93a",
                "pants": "#4a3a2c", "cape": "#8a6a44", "cape_dark": "#5c4428", "helm": "#a0a8b0", "beard": "#e0b860",
                "glow": "#e0e8f0", "glow_core": "#ffffff", "wake": "#f0f4ff80", "wake_faint": "#f0f4ff60",
                "mark": "#e6ecf840"},
    "cape": True,
    "chest": [{"poly": [[12, 17], [21, 17], [20, 27], [13, 27]], "color": "armor_light"},
              {"line": [13, 20, 20, 20], "width": 1, "color": "steel_dark", "repeat": [1, 0, 3, 2.5]}],
    "head": face([
        {"poly": [[14, 12], [22, 11], [21, 21], [18, 23], [16, 15]], "color": "beard"},
        {"poly": [[11, 8], [12, 3], [17, 1.5], [22, 3], [23, 7], [11, 8]], "color": "helm"},
        {"rect": [11, 7, 13, 1.5], "color": "trim"},
        {"rect": [21, 7, 1.5, 4], "color": "helm"}]),
    "shoulder": [{"ellipse": [20, 17, 3.5, 2.5], "color": "cape"}],
    "weapon": [{"line": [22, 33, 27, 5], "width": 2, "color": "wood"},
               {"poly": [[26, 5], [32, 1], [34, 6], [33, 12], [27, 11]], "color": "steel"},
               {"line": [32, 2, 33.5, 11], "width": 1, "color": "#eef4ff"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "helm"}, {"rect": [10, 9, 12, 1.5], "color": "trim"}],
    "slung": [{"line": [10, 33, 22, 14], "width": 2, "color": "wood"},
              {"poly": [[21, 14], [26, 10], [26, 17]], "color": "steel"}],
    "sprites": {"stand": "argusR", "walk": "arguswalkR", "jump": "argusjumpR", "climb": "argusclimb",
                "shoot": "argusshootR", "slash": "argusslashR"},
    "marks": ["argusmarkR"],
    "alt": {"palette": {"armor": "#7a2a2a", "armor_dark": "#4e1a1a", "armor_light": "#4a4e56", "cape": "#2a2a2e",
                        "cape_dark": "#18181c", "helm": "#5a5e66", "beard": "#9a3a1a", "trim": "#c0c8d0",
                        "wake": "#ffd8d080", "wake_faint": "#ffd8d060", "mark": "#ffd0c840"},
            "sprites": {"stand": "argusaltR", "walk": "argusaltwalkR", "jump": "argusaltjumpR", "climb": "argusaltclimb",
                        "shoot": "argusaltshootR", "slash": "argusaltslashR"},
            "marks": ["altargusmarkR"]},
})

# BLOODGORE: a hulking green-skinned brute, tusks and a crest of hair, spiked
# shoulder plates, a butcher's cleaver.
WARRIORS.append({
    "key": "bloodgore", "big": 1, "arm": "skin", "arm_back": "skin_dark",
    "palette": {"skin": "#6f9a4a", "skin_dark": "#4a6e30", "armor": "#6a1e1e", "armor_dark": "#421212",
                "armor_light": "#8e3030", "belt": "#2a1a12", "trim": "#c0b090", "pants": "#3a2e28", "crest": "#1e1a16",
                "tusk": "#f0ead0", "eye": "#ff3a2a", "spike": "#b0b4b8",
                "glow": "#a0e040", "glow_core": "#f0ffc0", "wake": "#ffb0a080", "wake_faint": "#ffb0a060",
                "mark": "#ff8a7040"},
    "chest": [{"poly": [[12, 18], [21, 18], [20, 26], [13, 26]], "color": "armor_light"},
              {"circle": [16.5, 22, 1.5], "color": "trim"}],
    "head": [{"circle": [17, 9.5, 6], "color": "skin"}, {"circle": [13.5, 10, 1.3], "color": "skin_dark"},
             {"rect": [19, 7.5, 2.5, 1.5], "color": "eye"},
             {"rect": [18, 6, 5, 1], "color": "skin_dark"},
             {"poly": [[19, 13], [20, 10], [21, 13]], "color": "tusk"},
             {"poly": [[22, 13], [23, 10.5], [23.5, 13]], "color": "tusk"},
             {"poly": [[11, 6], [12, 1], [14, 4], [15, -1], [17, 3], [18, 0], [19, 4], [13, 6]], "color": "crest"}],
    "shoulder": [{"ellipse": [20, 17, 4, 3], "color": "armor_dark"},
                 {"poly": [[18, 15], [19, 11], [21, 15]], "color": "spike"},
                 {"poly": [[21, 15.5], [24, 12.5], [23, 16.5]], "color": "spike"}],
    "behind": [{"poly": [[11, 15], [12, 11], [14, 15]], "color": "spike"}],
    "weapon": [{"line": [23, 29, 24, 24], "width": 2, "color": "wood"},
               {"poly": [[22.5, 24], [25, 9], [31, 10], [29, 25]], "color": "steel_dark"},
               {"line": [31, 10, 29, 25], "width": 1, "color": "steel"},
               {"circle": [26, 12, 1], "color": "armor_dark"}],
    "head_back": [{"circle": [16, 10, 6], "color": "skin"},
                  {"poly": [[14, 5], [15, -1], [16, 4], [17, -1], [18, 5]], "color": "crest"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3.5, 3], "color": "armor_dark"}, {"poly": [[9, 15], [10, 11], [12, 15]], "color": "spike"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3.5, 3], "color": "armor_dark"}, {"poly": [[20, 15], [22, 11], [23, 15]], "color": "spike"}],
    "slung": [{"poly": [[12, 28], [20, 20], [23, 23], [15, 31]], "color": "steel_dark"}],
    "sprites": {"stand": "bloodgoreR", "walk": "bloodgoreWalkR", "jump": "bloodgorejumpR", "climb": "bloodgoreclimb",
                "shoot": "bloodgorespitR", "slash": "bloodgoreslashR"},
    "marks": ["bgoremarkR"],
    "alt": {"palette": {"skin": "#8a8e96", "skin_dark": "#5e626a", "armor": "#2a2a40", "armor_dark": "#18182a",
                        "armor_light": "#3e3e5e", "crest": "#d0d0d8", "eye": "#ffd040", "tusk": "#ffe090",
                        "glow": "#ffd040", "glow_core": "#fff8d0", "wake": "#ffe8a080", "wake_faint": "#ffe8a060",
                        "mark": "#ffe09040"},
            "sprites": {"stand": "bloodgoreAltR", "walk": "bloodgoreWalkAltR", "jump": "bloodgorealtjumpR",
                        "climb": "bloodgoreAltclimb", "shoot": "bloodgorespitAltR", "slash": "bloodgorealtslashR"},
            "marks": ["altbgoremarkR"]},
})

# JOSHUA: a field soldier in a brimmed steel helmet, webbing hung with
# grenades, a pack on the back and a trench shovel for a weapon.
WARRIORS.append({
    "key": "joshua",
    "palette": {"armor": "#5a6438", "armor_dark": "#3a4224", "armor_light": "#747e4c", "belt": "#4a4026", "trim": "#2e3a1e",
                "pants": "#4e5634", "helm": "#4a5430", "helm_dark": "#323a20", "pack": "#6a5a3a", "grenade": "#3e4a2a",
                "glow": "#ffb040", "glow_core": "#fff4c0", "wake": "#f0f0d880", "wake_faint": "#f0f0d860",
                "mark": "#e8e8d038"},
    "behind": [{"rect": [8, 16, 5, 12], "color": "pack", "tag": "cape"}, {"rect": [8, 19, 5, 1], "color": "belt", "tag": "cape"}],
    "chest": [{"line": [13, 16, 13, 29], "width": 1.5, "color": "belt"}, {"line": [19, 16, 19, 29], "width": 1.5, "color": "belt"},
              {"circle": [16, 22, 1.6], "color": "grenade"}],
    "belt": [{"circle": [14, 30.5, 1.6], "color": "grenade", "repeat": [3, 3, 1, 0]}],
    "head": face([
        {"ellipse": [17, 6, 7, 4], "color": "helm"},
        {"rect": [9.5, 6, 15, 1.5], "color": "helm_dark"},
        {"line": [13, 7, 14, 13], "width": 0.8, "color": "belt"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [22, 30, 26, 14], "width": 1.6, "color": "wood"},
               {"poly": [[24.5, 14], [26, 8], [29, 7], [29.5, 13], [27.5, 15]], "color": "steel_dark"},
               {"line": [21, 31.5, 23.5, 30.5], "width": 1.6, "color": "belt"}],
    "head_back": [{"ellipse": [16, 9, 7, 5], "color": "helm"}, {"rect": [8.5, 9, 15, 1.5], "color": "helm_dark"}],
    "back": [{"rect": [11, 16, 10, 12], "color": "pack"}, {"rect": [11, 19, 10, 1], "color": "belt"}],
    "slung": [{"line": [20, 30, 23, 18], "width": 1.6, "color": "wood"}, {"poly": [[22, 18], [23, 13], [26, 15], [25, 19]], "color": "steel_dark"}],
    "sprites": {"stand": "joshuaR", "walk": "joshuaRwalk", "jump": "joshuaflipR", "climb": "joshuaclimb",
                "shoot": "joshuashootR", "slash": "joshuaslashR"},
    "marks": ["joshuamarkR"],
    "alt": {"palette": {"armor": "#c8c0a8", "armor_dark": "#9a927a", "armor_light": "#e0dac8", "pants": "#a8a08a",
                        "helm": "#e8e8e4", "helm_dark": "#b0b0aa", "pack": "#8a8470", "belt": "#5a5444", "trim": "#6a6450",
                        "grenade": "#5a6a7a"},
            "sprites": {"stand": "joshuaaltR", "walk": "joshuaWalkAltR", "jump": "joshuaFlipAltR", "climb": "joshuaClimbAlt",
                        "shoot": "joshuaShootAltR", "slash": "joshuaslashaltR"},
            "marks": ["altjoshuamarkR"]},
})

# MEGALUS: a giant knight in gilded plate and a plumed great helm, a
# double-bladed great axe.
WARRIORS.append({
    "key": "megalus", "big": 1,
    "palette": {"armor": "#b0b8c0", "armor_dark": "#6e767e", "armor_light": "#dce2e8", "belt": "#5a3a20", "trim": "#d9a93a",
                "pants": "#545a62", "cape": "#6a1a6a", "cape_dark": "#441044", "helm": "#c0c8d0", "plume": "#c02a2a",
                "glow": "#ffd04a", "glow_core": "#fff6c0", "wake": "#fff0c080", "wake_faint": "#fff0c060",
                "mark": "#fff0b840"},
    "cape": True,
    "chest": [{"poly": [[12, 17], [21, 17], [20, 24], [13, 24]], "color": "armor_light"},
              {"line": [16.5, 17, 16.5, 28], "width": 1, "color": "trim"}],
    "head": [{"poly": [[8, 4], [13, -0.5], [14, 3]], "color": "plume"},
             {"poly": [[11, 3], [12, 1], [22, 1], [23, 3], [23, 14], [11, 14]], "color": "helm"},
             {"rect": [17, 6.5, 6, 1.6], "color": "eye"},
             {"rect": [19.5, 9, 1, 4], "color": "armor_dark"},
             {"rect": [11, 1, 12, 1.2], "color": "trim"}],
    "shoulder": [{"ellipse": [20, 17, 4.5, 3.2], "color": "armor_light"}, {"ellipse": [20, 16, 4.5, 1], "color": "trim"}],
    "weapon": [{"line": [21, 36, 28, 3], "width": 2, "color": "wood"},
               {"poly": [[27.5, 4], [33, 0], [35, 6], [33, 12], [28.5, 9]], "color": "steel"},
               {"poly": [[27, 5], [23, 1], [21, 6], [22, 11], [26.5, 9]], "color": "steel"},
               {"circle": [27.5, 6.5, 1.3], "color": "trim"}],
    "head_back": [{"rect": [10.5, 4, 11, 11], "color": "helm"}, {"rect": [10.5, 4, 11, 1.2], "color": "trim"},
                  {"poly": [[14, 4], [16, -2], [18, 4]], "color": "plume"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 4, 3], "color": "armor_light"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 4, 3], "color": "armor_light"}],
    "behind_slung": [{"line": [22, 36, 9, 12], "width": 2, "color": "wood"},
                     {"poly": [[9, 12], [4, 8], [2.5, 14], [5, 17]], "color": "steel"},
                     {"poly": [[9, 12], [11, 7], [14, 10]], "color": "steel"}],
    "slung": [{"line": [9, 34, 23, 12], "width": 2, "color": "wood"},
              {"poly": [[22, 13], [27, 9], [28, 15]], "color": "steel"}, {"poly": [[22, 13], [18, 9], [17, 15]], "color": "steel"}],
    "sprites": {},  # its own set, below
    "marks": ["megalusmarkR"],
    "alt": {"palette": {"armor": "#2e2e36", "armor_dark": "#1a1a20", "armor_light": "#4a4a56", "helm": "#3a3a44",
                        "cape": "#1a4a6a", "cape_dark": "#0e2e44", "plume": "#e8e8f0", "trim": "#8ac0e0",
                        "glow": "#7ad8ff", "glow_core": "#f0fcff", "wake": "#c8e8ff80", "wake_faint": "#c8e8ff60",
                        "mark": "#c0e0ff40"},
            "sprites": {"climb": "megalusAltclimb", "slash": "megalusaltslashR"},
            "marks": ["altmegalusmarkR"]},
})

# DYNAMO: a wild-haired blaster in goggles and a leather apron, a satchel of
# egg bombs on the back and a great wrench in hand.
WARRIORS.append({
    "key": "dynamo",
    "palette": {"armor": "#8a5a30", "armor_dark": "#5e3c1e", "armor_light": "#a87444", "belt": "#3a2616", "trim": "#e0b040",
                "pants": "#4a4a52", "hair": "#e87a20", "goggle": "#5ad0e0", "goggle_rim": "#a08040", "satchel": "#6a4a2a",
                "egg": "#f0e6d0", "glow": "#ff6a1a", "glow_core": "#fff2a0", "wake": "#ffd8a080", "wake_faint": "#ffd8a060",
                "mark": "#ffc88040"},
    "behind": [{"rect": [7, 18, 6, 9], "color": "satchel", "tag": "cape"}, {"circle": [9, 17.5, 1.8], "color": "egg", "tag": "cape"}],
    "chest": [{"poly": [[13, 18], [21, 18], [21, 34], [13, 34]], "color": "armor_light"},
              {"rect": [14, 22, 5, 3], "color": "armor_dark"}],
    "head": face([
        {"poly": [[10, 9], [9, 4], [12, 5], [12, 0], [15, 3], [17, -1], [19, 3], [22, 1], [22, 5], [12, 7], [12, 11]], "color": "hair"},
        {"rect": [12, 5, 11, 1.3], "color": "goggle_rim"},
        {"circle": [20.5, 5.5, 1.8], "color": "goggle"},
        {"poly": [[18, 12], [24, 11], [22, 13.5]], "color": "hair"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_dark"}],
    "weapon": [{"line": [23, 29, 27, 14], "width": 2, "color": "steel_dark"},
               {"poly": [[24.5, 16], [23.5, 9], [25.8, 8.5], [26.6, 12], [28.6, 12], [29.2, 8.5], [31.5, 9], [30.5, 15], [28, 17]], "color": "steel"},
               {"rect": [25, 17.5, 3, 1.2], "color": "steel_dark"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hair"},
                  {"poly": [[11, 8], [10, 3], [13, 5], [14, 1], [16, 4], [18, 1], [19, 5], [22, 3], [21, 8]], "color": "hair"},
                  {"rect": [10.5, 8, 11, 1.3], "color": "goggle_rim"}],
    "back": [{"rect": [11, 17, 10, 10], "color": "satchel"}, {"circle": [14, 16.5, 1.8], "color": "egg", "repeat": [2, 4, 1, 0]}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3, 2.5], "color": "armor_dark"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3, 2.5], "color": "armor_dark"}],
    "sprites": {"stand": "dynamoR", "walk": "dynamoRwalk", "climb": "dynamoclimb", "shoot": "dynamoshootR",
                "slash": "dynamoslashR"},
    "marks": ["dynamomarkR"],
    "alt": {"palette": {"armor": "#2a4a6a", "armor_dark": "#1a3048", "armor_light": "#3e6488", "hair": "#f0f0f0",
                        "goggle": "#ff5a5a", "satchel": "#3a3a44", "egg": "#c8d040", "pants": "#2e2e34",
                        "glow": "#e8e8ff", "glow_core": "#ffffff", "wake": "#d8e8ff80", "wake_faint": "#d8e8ff60",
                        "mark": "#c8dcff40"},
            "sprites": {"stand": "dynamoAltR", "walk": "dynamoWalkAltR", "climb": "dynamoAltclimb",
                        "shoot": "dynamoAltShootR", "slash": "dynamoaltslashR"},
            "marks": ["altdynamomarkR"]},
})

# KEEPER: the crypt's keeper, a skull face in a deep hood, a long robe and a
# reaping scythe.
WARRIORS.append({
    "key": "keeper",
    "palette": {"armor": "#3a2a4a", "armor_dark": "#241a30", "armor_light": "#4e3a62", "belt": "#1a1420", "trim": "#a0e060",
                "pants": "#2a2034", "robe": "#3a2a4a", "robe_dark": "#241a30", "bone": "#e8e2cc", "bone_dark": "#a8a08a",
                "socket": "#0c0810", "glow": "#7aff5a", "glow_core": "#e8ffd8",
                "wake": "#c8ffb080", "wake_faint": "#c8ffb060", "mark": "#b8ffa040"},
    "chest": [{"line": [16.5, 17, 16.5, 29], "width": 1, "color": "robe_dark"}],
    "belt": [{"circle": [17, 30.5, 1.5], "color": "bone"}],
    "skirt": [{"poly": [[11, 31], [22, 31], [25, 44], [9, 44]], "color": "robe"},
              {"line": [17, 32, 17, 43], "width": 1, "color": "robe_dark"}],
    "head": [{"poly": [[9, 13], [10, 4], [15, 0], [21, 1], [24, 5], [24, 15], [12, 16]], "color": "robe_dark"},
             {"ellipse": [18.5, 8.5, 4, 4.5], "color": "bone"},
             {"rect": [18, 6.5, 1.8, 2], "color": "socket"}, {"rect": [21, 6.5, 1.8, 2], "color": "socket"},
             {"rect": [18, 11, 4, 1], "color": "bone_dark"}],
    "shoulder": [{"ellipse": [20, 17, 3, 2.5], "color": "armor_light"}],
    "weapon": [{"line": [22, 38, 25, 0], "width": 1.6, "color": "bone_dark"},
               {"poly": [[24.5, 0], [30, 1], [35, 6], [36, 12], [31, 6], [25, 3]], "color": "steel"},
               {"line": [25, 1, 32, 3.5], "width": 0.8, "color": "trim"}],
    "head_back": [{"poly": [[10, 15], [10, 6], [16, 2], [22, 6], [22, 15]], "color": "robe_dark"}],
    "climb_skirt": [{"poly": [[11, 31], [21, 31], [23, 42], [9, 42]], "color": "robe"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3, 2.5], "color": "armor_light"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3, 2.5], "color": "armor_light"}],
    "slung": [{"line": [9, 36, 22, 4], "width": 1.6, "color": "bone_dark"}, {"poly": [[22, 4], [28, 6], [30, 12], [25, 7]], "color": "steel"}],
    "sprites": {"stand": "keeperR", "walk": "keeperRwalk", "climb": "keeperclimb", "shoot": "keepershootR",
                "slash": "keeperslashR"},
    "marks": ["keepermarkR"],
    "alt": {"palette": {"armor": "#6a1a1a", "armor_dark": "#421010", "armor_light": "#8a2a2a", "robe": "#6a1a1a",
                        "robe_dark": "#421010", "pants": "#3a1414", "trim": "#ffb040", "glow": "#ff7a2a",
                        "glow_core": "#fff0c0", "wake": "#ffd0a080", "wake_faint": "#ffd0a060", "mark": "#ffc09040"},
            "sprites": {"stand": "keeperAltR", "walk": "keeperAltWalkR", "climb": "keeperAltclimb",
                        "shoot": "keeperAltshootR", "slash": "keeperslashaltR"},
            "marks": ["altkeepermarkR"]},
})


def mirror_name(name):
    """The left twin of a right sprite's name."""
    for right, left in (("R", "L"),):
        if name.endswith(right):
            return name[:-1] + left
    # names with the side inside them (joshuaRwalk, dynamoRwalk, keeperRwalk)
    return name.replace("Rwalk", "Lwalk")


def with_mirror(sprite):
    return [sprite, {"name": mirror_name(sprite["name"]), "mirror_of": sprite["name"]}]


def base_sprites(w):
    f = w
    out = []
    # Long weapons reach past the first warrior's 40 px frame: the stand is
    # wider to the front only, so the origin and box stay where they are.
    stand = dict(BOX, size=[48, 64], shapes=body(f))
    sp = w["sprites"]
    if w["key"] == "megalus":
        # The axe is its ready stance; the empty-handed stand is its throw and
        # its release; the charge through the air carries the axe up high.
        out += with_mirror(dict({"name": "megalusaxeR"}, **stand))
        # Empty-handed, the axe slung on the back, the open hand thrust out:
        # it reads as the throw's follow-through and as a stand at rest.
        bare = dict(f, weapon=[], behind=f["behind_slung"])
        out += with_mirror(dict({"name": "megalusR"}, **dict(BOX, size=[54, 64]), shapes=body(bare),
                                frames=[{"parts": {"arm_front": {"rotate": 70, "pivot": SHOULDER_F},
                                                   "arm_back": {"rotate": -15, "pivot": SHOULDER_B}}}]))
        out += with_mirror({"name": "megaluswalkR", "copy_of": "megalusaxeR", "frames": WALK})
        out += with_mirror({"name": "megalusaxewalkR", "copy_of": "megalusaxeR", "frames": raised_walk(70)})
        out.append(dict({"name": "megalusclimb"}, **BOX, shapes=climb(f), frames=climb_frames()))
        out += with_mirror({"name": "megalusslashR", "copy_of": "megalusaxeR", "size": [76, 64], "frames": slash_frames()})
    else:
        out += with_mirror(dict({"name": sp["stand"]}, **stand))
        out += with_mirror({"name": sp["walk"], "copy_of": sp["stand"], "frames": WALK})
        if "jump" in sp:
            out += with_mirror(dict({"name": sp["jump"], "copy_of": sp["stand"]}, **{k: v for k, v in FLIP_BOX.items()},
                                    frames=flip_frames()))
        out.append(dict({"name": sp["climb"]}, **BOX, shapes=climb(f), frames=climb_frames()))
        out += with_mirror({"name": sp["shoot"], "copy_of": sp["stand"], "size": [54, 64], "frames": shoot_frames()})
        out += with_mirror({"name": sp["slash"], "copy_of": sp["stand"], "size": [76, 64], "frames": slash_frames()})
    for m in w["marks"]:
        out += with_mirror(mark(m))
    return out


def climb_frames():
    return [{"parts": {"arm_r": {"rotate": -45, "pivot": [21, 18]}, "leg_l": {"offset": [0, -3]}}},
            {"parts": {"arm_l": {"rotate": 45, "pivot": [11, 18]}, "leg_r": {"offset": [0, -3]}}}]


def alt_sprites(w):
    a = w["alt"]
    sp, asp = w["sprites"], a["sprites"]
    if w["key"] == "megalus":
        pairs = [("megalusaxeR", "megalusAltR"), ("megaluswalkR", "megalusWalkAltR"), ("megalusR", "megalusshootAltR"),
                 ("megalusslashR", asp["slash"])]
        climbs = [("megalusclimb", asp["climb"])]
    else:
        pairs = [(sp[k], asp[k]) for k in ("stand", "walk", "jump", "shoot", "slash") if k in asp]
        climbs = [(sp["climb"], asp["climb"])]
    pairs += list(zip(w["marks"], a["marks"]))
    out = []
    for base, name in pairs:
        out += with_mirror({"name": name, "copy_of": base})
    for base, name in climbs:
        out.append({"name": name, "copy_of": base})
    return out


def write(path, palette, sprites):
    lines = ["{", '  "palette": ' + json.dumps(palette) + ",", '  "sprites": [']
    lines.append(",\n".join("    " + json.dumps(s) for s in sprites))
    lines += ["  ]", "}"]
    with open(path, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def main():
    for w in WARRIORS:
        write(os.path.join(ART, "roster_a_%s.json" % w["key"]), dict(COMMON, **w["palette"]), base_sprites(w))
        if "alt" in w:
            write(os.path.join(ART, "roster_a_%s_alt.json" % w["key"]), w["alt"]["palette"], alt_sprites(w))


if __name__ == "__main__":
    main()
