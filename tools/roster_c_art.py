#!/usr/bin/env python3
"""Writes assets/art/roster_c_<warrior>.json and roster_c_<warrior>_alt.json:
the art of roster C's eight warriors (AREOS, GHOSTMAN, GARGANTUAN, DIADEM,
BLACKSTAR, MAGDELYN, CHARLIE, DRACULADRAGON) and the second costumes of seven.

Every warrior stands on the first warrior's skeleton, drawn by the roster-A
kit (tools/roster_a_art.py): a 30 x 48 design at 4/3 in a 40 x 64 frame, feet
at the origin (20, 64), box [12, 4, 27, 63], the somersault in the 72 x 80
frame. Each warrior lists its poses by sprite name, right and left, since
roster C's names put the side in several places; the left sprite mirrors
the right, and a second costume is a palette copy of its base, pose for
pose. Run it after changing a figure: `python3 tools/roster_c_art.py`."""
import os

import roster_a_art as kit
from roster_a_art import face, eye

ART = kit.ART
HIP_F, HIP_B, SHOULDER_F, SHOULDER_B = kit.HIP_F, kit.HIP_B, kit.SHOULDER_F, kit.SHOULDER_B

# A float for those who glide: the whole figure rises and sinks by a pixel.
FLOAT = [{"offset": [0, 0]}, {"offset": [0, -1]}, {"offset": [0, -2]}, {"offset": [0, -1]}]

# Flight: legs trailing, the staff ahead, the wings beating.
FLY = [{"parts": {"leg_front": {"rotate": 40, "pivot": HIP_F}, "leg_back": {"rotate": 55, "pivot": HIP_B},
                  "arm_front": {"rotate": 60, "pivot": SHOULDER_F}, "weapon": {"rotate": 60, "pivot": SHOULDER_F},
                  "wing": {"rotate": a, "pivot": [13, 17]}}, "offset": [0, -4]}
       for a in (-30, 0, 25, 0)]


def stand_pose(f):
    pose = dict(kit.BOX, size=[48, 64], shapes=kit.body(f))
    if f.get("floats"):
        pose["frames"] = FLOAT
    return pose


def pose(kind, name, stand, f):
    """One right-facing (or sideless) sprite of a pose, made from the warrior's stand."""
    if kind == "stand":
        return dict({"name": name}, **stand_pose(f))
    if kind == "climb":
        return dict({"name": name}, **kit.BOX, shapes=kit.climb(f), frames=kit.climb_frames())
    copy = {"name": name, "copy_of": stand}
    if kind == "walk":
        return dict(copy, frames=kit.WALK)
    if kind == "fly":
        return dict(copy, **kit.FLIP_BOX, frames=FLY)
    if kind == "shoot":
        return dict(copy, size=[54, 64], frames=kit.shoot_frames())
    if kind in ("slash", "swing"):  # a swing in the air is the slash's own stroke
        return dict(copy, size=[76, 64], frames=kit.slash_frames())
    if kind == "mark":
        return kit.mark(name)
    raise ValueError(kind)


def sprites_of(sides, sprite):
    right, left = sides
    out = [sprite]
    if left:
        out.append({"name": left, "mirror_of": right})
    return out


def base_sprites(w):
    stand = w["poses"][0][1][0]
    out = []
    for kind, sides in w["poses"]:
        out += sprites_of(sides, pose(kind, sides[0], stand, w))
    return out


def alt_sprites(w):
    out = []
    for sides, base, *extra in w["alt"]["copies"]:
        sprite = {"name": sides[0], "copy_of": base}
        if extra:  # a pose the base costume has no sprite of
            sprite = dict(pose(extra[0], sides[0], base, w), name=sides[0])
        out += sprites_of(sides, sprite)
    return out


W = []

# AREOS: a winged sun-warrior in gilded scale, a crested helm and white
# wings, a staff crowned with a star.
W.append({
    "key": "areos",
    "palette": {"armor": "#d8a830", "armor_dark": "#9a7018", "armor_light": "#f4d870", "belt": "#6a3a10", "trim": "#ffffff",
                "pants": "#8a5a20", "helm": "#f0c040", "crest": "#e83a2a", "feather": "#f4f0e8", "feather_dark": "#c8c0b0",
                "star": "#fff06a", "glow": "#a0ff40", "glow_core": "#f8ffe0", "wake": "#fff4b080", "wake_faint": "#fff4b060",
                "mark": "#fff0a040"},
    "behind": [{"poly": [[13, 17], [4, 8], [1, 14], [3, 22], [8, 28], [13, 26]], "color": "feather", "tag": "wing"},
               {"line": [12, 19, 3, 12], "width": 1, "color": "feather_dark", "tag": "wing", "repeat": [1, 0, 3, 4]}],
    "chest": [{"poly": [[12, 17], [21, 17], [20, 26], [13, 26]], "color": "armor_light"},
              {"circle": [16.5, 21, 2], "color": "star"}],
    "head": face([
        {"poly": [[10, 9], [11, 3], [17, 1], [23, 3], [23, 7], [10, 9]], "color": "helm"},
        {"poly": [[12, 2], [15, -2], [21, -1], [17, 2]], "color": "crest"},
        {"rect": [21, 7, 1.5, 4], "color": "helm"}]),
    "shoulder": [{"ellipse": [20, 17, 3.5, 2.5], "color": "armor_light"}],
    "weapon": [{"line": [22, 36, 27, 4], "width": 1.6, "color": "armor_dark"},
               {"poly": [[27, -2], [28.5, 2], [32, 2.5], [29, 4.5], [30, 8], [27, 6], [24, 8], [25, 4.5], [22, 2.5], [25.5, 2]],
                "color": "star"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "helm"}, {"poly": [[13, 5], [16, -2], [19, 5]], "color": "crest"}],
    "back": [{"poly": [[11, 17], [2, 8], [1, 22], [10, 28]], "color": "feather"},
             {"poly": [[21, 17], [30, 8], [31, 22], [22, 28]], "color": "feather"}],
    "slung": [{"line": [10, 34, 22, 10], "width": 1.6, "color": "armor_dark"}, {"circle": [22, 9, 2.5], "color": "star"}],
    "poses": [("stand", ("croninR", "croninL")), ("fly", ("croninflyR", "croninflyL")), ("climb", ("croninclimb", None)),
              ("shoot", ("croninswingR", "croninswingL")), ("slash", ("areosslashR", "areosslashL")),
              ("mark", ("croninmarkR", "croninmarkL"))],
    "alt": {"palette": {"armor": "#3a2a5a", "armor_dark": "#22183a", "armor_light": "#5a4a8a", "helm": "#8a8aa0",
                        "crest": "#40e0d0", "feather": "#2a2430", "feather_dark": "#4a4050", "star": "#c0a0ff",
                        "pants": "#2a2040", "wake": "#e0d0ff80", "wake_faint": "#e0d0ff60", "mark": "#d0c0ff40"},
            "copies": [(("croninAltR", "croninAltL"), "croninR"), (("croninAltFlyR", "croninAltFlyL"), "croninflyR"),
                       (("croninAltclimb", None), "croninclimb"), (("croninswingAltR", "croninswingAltL"), "croninswingR"),
                       (("areosaltslashR", "areosaltslashL"), "areosslashR"),
                       (("croninaltmarkR", "croninaltmarkL"), "croninmarkR")]},
})

# GHOSTMAN: a hooded spectre that floats in a ragged shroud, hollow-eyed,
# swinging a chain with an iron weight. It has no climbing sprite.
W.append({
    "key": "ghostman", "floats": True, "arm": "skin", "arm_back": "skin_dark",
    "palette": {"skin": "#d8e4ec", "skin_dark": "#9aaab8", "armor": "#b8c8d8", "armor_dark": "#7a8a9c",
                "armor_light": "#e0ecf4", "belt": "#5a6a7a", "trim": "#9ad8ff", "pants": "#8a9aac", "boots": "#6a7a8c",
                "shroud": "#c8d8e8", "shroud_dark": "#8a9cb0", "socket": "#101820", "chain": "#5a6068",
                "glow": "#60ff90", "glow_core": "#e0ffe8", "wake": "#d8f0ff80", "wake_faint": "#d8f0ff60",
                "mark": "#c8e8ff40"},
    "chest": [{"line": [16.5, 17, 16.5, 29], "width": 1, "color": "shroud_dark"}],
    "skirt": [{"poly": [[11, 30], [22, 30], [25, 45], [22, 43], [20, 47], [17, 44], [14, 47], [12, 43], [8, 45]],
               "color": "shroud"}],
    "head": [{"poly": [[9, 14], [10, 4], [15, 0], [21, 1], [24, 6], [24, 15], [12, 16]], "color": "shroud"},
             {"ellipse": [18.5, 9, 4, 4.5], "color": "skin"},
             {"ellipse": [19, 8, 1.2, 1.6], "color": "socket"}, {"ellipse": [22, 8, 1.2, 1.6], "color": "socket"},
             {"ellipse": [20.5, 12, 1.5, 0.8], "color": "socket"}],
    "shoulder": [{"ellipse": [20, 17, 3, 2.5], "color": "shroud"}],
    "weapon": [{"line": [22, 28, 27, 36], "width": 1, "color": "chain"},
               {"circle": [27.5, 37, 2.6], "color": "chain"}, {"circle": [27, 36.3, 0.8], "color": "trim"}],
    "poses": [("stand", ("ghostmanR", "ghostmanL")), ("shoot", ("ghostmanshootR", "ghostmanshootL")),
              ("slash", ("ghostmanslashR", "ghostmanslashL")), ("mark", ("ghostmanmarkR", "ghostmanmarkL"))],
    "alt": {"palette": {"skin": "#c8ecb8", "skin_dark": "#88b078", "shroud": "#4a6a3a", "shroud_dark": "#2e4424",
                        "armor": "#5a7a4a", "armor_dark": "#3a5230", "pants": "#3a5230", "boots": "#2a3a22",
                        "trim": "#d0ff60", "glow": "#d0ff60", "wake": "#e0ffc080", "wake_faint": "#e0ffc060",
                        "mark": "#d0ffb040"},
            "copies": [(("ghostmanAltR", "ghostmanAltL"), "ghostmanR"),
                       (("ghostmanshootAltR", "ghostmanshootAltL"), "ghostmanshootR"),
                       (("ghostmanaltslashR", "ghostmanaltslashL"), "ghostmanslashR"),
                       (("ghostmanaltmarkR", "ghostmanaltmarkL"), "ghostmanmarkR")]},
})

# GARGANTUAN: a bronze-skinned titan with a laurel circlet, a curled beard,
# a sash over a bare chest and a square-headed god-hammer.
W.append({
    "key": "gargantuan", "big": 1, "arm": "skin", "arm_back": "skin_dark",
    "palette": {"skin": "#c88a50", "skin_dark": "#94603a", "armor": "#c88a50", "armor_dark": "#94603a",
                "armor_light": "#dca068", "belt": "#6a2a1a", "trim": "#e8c040", "pants": "#f0ead8", "boots": "#6a4a2a",
                "sash": "#b02a2a", "laurel": "#6aa040", "beard": "#3a2410", "head_metal": "#8a8e96",
                "glow": "#ffe070", "glow_core": "#fffbe0", "wake": "#ffe8b080", "wake_faint": "#ffe8b060",
                "mark": "#ffe0a040"},
    "chest": [{"line": [12, 16, 21, 29], "width": 3, "color": "sash"},
              {"line": [14, 22, 19, 22], "width": 0.8, "color": "skin_dark"}],
    "skirt": [{"poly": [[10, 30], [23, 30], [24, 37], [9, 37]], "color": "pants"}],
    "head": face([
        {"poly": [[14, 12], [23, 11], [22, 17], [18, 19], [15, 16]], "color": "beard"},
        {"rect": [10, 4, 13, 2], "color": "laurel"},
        {"circle": [11, 4, 1.5], "color": "laurel", "repeat": [4, 3.5, 1, 0]},
        {"poly": [[11, 6], [11, 10], [13, 12], [13, 6]], "color": "beard"}]),
    "shoulder": [{"ellipse": [20, 17, 4, 3], "color": "skin"}],
    "weapon": [{"line": [23, 32, 26, 10], "width": 2, "color": "belt"},
               {"rect": [21, 2, 11, 8], "color": "head_metal"},
               {"rect": [21, 2, 11, 1.5], "color": "trim"}, {"rect": [21, 8.5, 11, 1.5], "color": "trim"}],
    "head_back": [{"circle": [16, 10, 6], "color": "beard"}, {"rect": [10, 6, 12, 2], "color": "laurel"}],
    "back": [{"line": [11, 16, 21, 29], "width": 3, "color": "sash"}],
    "climb_skirt": [{"poly": [[10, 30], [22, 30], [23, 37], [9, 37]], "color": "pants"}],
    "climb_shoulder_l": [{"ellipse": [11, 17, 3.5, 3], "color": "skin"}],
    "climb_shoulder_r": [{"ellipse": [21, 17, 3.5, 3], "color": "skin"}],
    "slung": [{"line": [10, 32, 20, 16], "width": 2, "color": "belt"}, {"rect": [16, 11, 9, 6], "color": "head_metal"}],
    "poses": [("stand", ("gargantuanR", "gargantuanL")), ("walk", ("gargantuanwalkR", "gargantuanwalkL")),
              ("climb", ("gargantuanclimb", None)), ("slash", ("gargantuanslashR", "gargantuanslashL")),
              ("mark", ("gargantuanmarkR", "gargantuanmarkL"))],
    "alt": {"palette": {"skin": "#6a4a3a", "skin_dark": "#46302a", "armor": "#6a4a3a", "armor_dark": "#46302a",
                        "armor_light": "#84604a", "pants": "#2a3a5a", "sash": "#e0c040", "laurel": "#c0c8d0",
                        "beard": "#e8e4dc", "head_metal": "#c8ccd4", "trim": "#4a90d0",
                        "glow": "#c0f0ff", "glow_core": "#ffffff", "wake": "#d0f0ff80", "wake_faint": "#d0f0ff60",
                        "mark": "#c0e8ff40"},
            # the throw: the stand in these colours, posed as the others' throws
            "copies": [(("gargantuanaltR", "gargantuanaltL"), "gargantuanR"),
                       (("gargantuanaltwalkR", "gargantuanaltwalkL"), "gargantuanwalkR"),
                       (("gargantuanaltclimb", None), "gargantuanclimb"),
                       (("gargantuanaltswingR", "gargantuanaltswingL"), "gargantuanR", "shoot"),
                       (("gargantuanaltslashR", "gargantuanaltslashL"), "gargantuanslashR"),
                       (("gargantuanaltmarkR", "gargantuanaltmarkL"), "gargantuanmarkR")]},
})

# DIADEM: a warrior queen in a jewelled crown, hair down her back, a long
# gown over mail and a leaf-bladed spear.
W.append({
    "key": "diadem",
    "palette": {"armor": "#2a5a9a", "armor_dark": "#1a3a6a", "armor_light": "#c0c8d4", "belt": "#e0b040", "trim": "#ff4a6a",
                "pants": "#2a5a9a", "gown": "#2a5a9a", "gown_dark": "#1a3a6a", "hair": "#e8c060", "crown": "#f0c838",
                "gem": "#ff3a5a", "glow": "#fff8a0", "glow_core": "#ffffff", "wake": "#d8e8ff80", "wake_faint": "#d8e8ff60",
                "mark": "#c8dcff40"},
    "behind": [{"poly": [[11, 6], [14, 6], [13, 24], [9, 26]], "color": "hair", "tag": "cape"}],
    "chest": [{"poly": [[13, 17], [20, 17], [19, 24], [14, 24]], "color": "armor_light"},
              {"circle": [16.5, 19, 1.2], "color": "gem"}],
    "skirt": [{"poly": [[11, 30], [22, 30], [25, 46], [8, 46]], "color": "gown"},
              {"line": [16.5, 31, 16.5, 45], "width": 1, "color": "gown_dark"}],
    "head": face([
        {"poly": [[10, 12], [11, 5], [15, 3], [21, 3], [23, 6], [14, 6], [13, 13]], "color": "hair"},
        {"poly": [[12, 4], [12, 0], [14, 2], [16, -1], [18, 2], [20, 0], [21, 4]], "color": "crown"},
        {"circle": [16, 2.5, 0.9], "color": "gem"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [21, 38, 27, 2], "width": 1.4, "color": "wood"},
               {"poly": [[27.5, -4], [29.5, 1], [27.8, 5], [26, 1]], "color": "steel"},
               {"rect": [25.5, 4.5, 4, 1.2], "color": "belt"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hair"}, {"poly": [[12, 15], [20, 15], [19, 27], [13, 27]], "color": "hair"},
                  {"poly": [[11, 6], [11, 2], [13, 4], [16, 1], [19, 4], [21, 2], [21, 6]], "color": "crown"}],
    "climb_skirt": [{"poly": [[11, 30], [21, 30], [23, 44], [9, 44]], "color": "gown"}],
    "slung": [{"line": [9, 38, 23, 6], "width": 1.4, "color": "wood"}, {"poly": [[23, 1], [25, 5], [23, 8], [21, 5]], "color": "steel"}],
    "poses": [("stand", ("diademR", "diademL")), ("walk", ("diademWalkR", "diademWalkL")), ("climb", ("diademclimb", None)),
              ("shoot", ("diademaltshootR", "diademaltshootL")), ("slash", ("diademslashR", "diademslashL")),
              ("mark", ("diademmarkR", "diademmarkL"))],
    "alt": {"palette": {"armor": "#4a1a3a", "armor_dark": "#2e1024", "gown": "#4a1a3a", "gown_dark": "#2e1024",
                        "pants": "#4a1a3a", "hair": "#1a1a22", "crown": "#c0c8d4", "gem": "#ff8a1a", "belt": "#c0c8d4",
                        "glow": "#ff8a1a", "glow_core": "#fff0c0", "wake": "#ffd8c080", "wake_faint": "#ffd8c060",
                        "mark": "#ffc8a040"},
            "copies": [(("diademaltR", "diademaltL"), "diademR"), (("diademWalkaltR", "diademWalkaltL"), "diademWalkR"),
                       (("diademaltclimb", None), "diademclimb"),
                       (("diademaltswingR", "diademaltswingL"), "diademaltshootR"),
                       (("diademaltslashR", "diademaltslashL"), "diademslashR"),
                       (("diademaltmarkR", "diademaltmarkL"), "diademmarkR")]},
})

# BLACKSTAR: a masked night-blade in black wraps, a red star on the chest,
# headband tails flying, a straight short sword.
W.append({
    "key": "blackstar",
    "palette": {"armor": "#24242c", "armor_dark": "#141418", "armor_light": "#3a3a46", "belt": "#8a1a1a", "trim": "#e02a2a",
                "pants": "#24242c", "boots": "#101014", "wrap": "#18181e", "band": "#e02a2a", "star": "#e02a2a",
                "glow": "#b070ff", "glow_core": "#f4e8ff", "wake": "#e8d8ff80", "wake_faint": "#e8d8ff60",
                "mark": "#d8c0ff40"},
    "chest": [{"poly": [[16.5, 18], [17.6, 20.5], [20, 21], [18, 22.5], [18.6, 25], [16.5, 23.6], [14.4, 25], [15, 22.5],
                        [13, 21], [15.4, 20.5]], "color": "star"}],
    "head": [{"circle": [17, 9, 5.5], "color": "wrap"}, {"rect": [15, 7, 8, 2.5], "color": "skin"}, eye(19, 7.3),
             {"rect": [11, 4.5, 12, 1.5], "color": "band"},
             {"poly": [[11, 5], [6, 3], [4, 6], [7, 6], [11, 6.5]], "color": "band"}],
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_light"}],
    "weapon": [{"line": [22, 29, 23, 26], "width": 1.6, "color": "belt"}, {"rect": [21, 25.5, 4, 1.2], "color": "steel_dark"},
               {"line": [23, 25.5, 26, 10], "width": 1.6, "color": "steel"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "wrap"}, {"rect": [10.5, 6, 11, 1.5], "color": "band"},
                  {"poly": [[15, 7], [13, 14], [16, 13], [18, 15], [17, 7]], "color": "band"}],
    "slung": [{"line": [10, 32, 22, 16], "width": 1.4, "color": "steel_dark"}],
    "poses": [("stand", ("blackstarR", "blackstarL")), ("walk", ("blackstarRwalk", "blackstarLwalk")),
              ("climb", ("blackstarClimb", None)), ("swing", ("blackstarswingR", "blackstarswingL")),
              ("shoot", ("blackstarshootR", "blackstarshootL")), ("slash", ("blackstarslashR", "blackstarslashL")),
              ("mark", ("blackstarmarkR", None))],
    "alt": {"palette": {"armor": "#e8e8ec", "armor_dark": "#b0b0b8", "armor_light": "#ffffff", "pants": "#e8e8ec",
                        "wrap": "#d0d0d8", "boots": "#8a8a96", "band": "#2a6ad0", "star": "#2a6ad0", "belt": "#2a6ad0",
                        "trim": "#2a6ad0", "glow": "#60c0ff", "glow_core": "#f0faff", "wake": "#c8e4ff80",
                        "wake_faint": "#c8e4ff60", "mark": "#b8dcff40"},
            "copies": [(("blackstaraltR", "blackstaraltL"), "blackstarR"),
                       (("blackstaraltwalkR", "blackstaraltwalkL"), "blackstarRwalk"),
                       (("blackstaraltclimb", None), "blackstarClimb"),
                       (("blackstaraltswingR", "blackstaraltswingL"), "blackstarswingR"),
                       (("blackstaraltshootR", "blackstaraltshootL"), "blackstarshootR"),
                       (("blackstarslashaltR", "blackstarslashaltL"), "blackstarslashR"),
                       (("blackstaraltmarkR", "blackstaraltmarkL"), "blackstarmarkR")]},
})

# MAGDELYN: a sea huntress with a red braid and bandana, a short sailcloth
# coat, a rope coiled at the hip and a barbed harpoon.
W.append({
    "key": "magdelyn",
    "palette": {"armor": "#2a8a8a", "armor_dark": "#1a5a5a", "armor_light": "#e8e0c8", "belt": "#5a3a1a", "trim": "#e8c060",
                "pants": "#3a4a5a", "hair": "#c8401a", "bandana": "#f0e8d0", "rope": "#c8a870",
                "glow": "#fff890", "glow_core": "#ffffff", "wake": "#d0fff880", "wake_faint": "#d0fff860",
                "mark": "#c0fff040"},
    "behind": [{"line": [12, 10, 8, 24], "width": 2.5, "color": "hair", "tag": "cape"}],
    "chest": [{"poly": [[14, 16], [19, 16], [17, 23]], "color": "armor_light"}],
    "belt": [{"circle": [13.5, 31, 2.4], "color": "rope"}, {"circle": [13.5, 31, 1], "color": "belt"}],
    "skirt": [{"poly": [[11, 30], [22, 30], [23, 35], [10, 35]], "color": "armor"}],
    "head": face([
        {"poly": [[10, 11], [11, 5], [15, 2], [21, 2], [23, 5], [14, 6], [13, 12]], "color": "hair"},
        {"poly": [[11, 6], [12, 3], [17, 1.5], [22, 3], [23, 5], [11, 6.5]], "color": "bandana"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_dark"}],
    "weapon": [{"line": [20, 34, 28, 4], "width": 1.4, "color": "wood"},
               {"poly": [[28.6, -2], [30, 4], [28.4, 3.4], [26.5, 5.5], [27, 3]], "color": "steel"},
               {"line": [22, 28, 25, 33], "width": 0.8, "color": "rope"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hair"}, {"line": [16, 13, 16, 27], "width": 2.5, "color": "hair"},
                  {"rect": [10.5, 5, 11, 2], "color": "bandana"}],
    "slung": [{"line": [9, 34, 23, 8], "width": 1.4, "color": "wood"}, {"poly": [[23, 3], [25, 8], [22, 8]], "color": "steel"}],
    "poses": [("stand", ("magdelynR", "magdelynL")), ("walk", ("magdelynwalkR", "magdelynwalkL")),
              ("climb", ("magdelynclimb", None)), ("shoot", ("magdelynshootR", "magdelynshootL")),
              ("slash", ("magdelynslashR", "magdelynslashL")), ("mark", ("magdelynmarkR", "magdelynmarkL"))],
    "alt": {"palette": {"armor": "#6a2a5a", "armor_dark": "#441a3a", "armor_light": "#d8c8e0", "hair": "#f0f0f0",
                        "bandana": "#1a1a2a", "pants": "#2a2a3a", "rope": "#8a8a9a", "glow": "#ff80c0",
                        "glow_core": "#fff0f8", "wake": "#ffd0f080", "wake_faint": "#ffd0f060", "mark": "#ffc0e840"},
            "copies": [(("magdelynaltR", "magdelynaltL"), "magdelynR"),
                       (("magdelynaltwalkR", "magdelynaltwalkL"), "magdelynwalkR"),
                       (("magdelynaltclimb", None), "magdelynclimb"),
                       (("magdelynaltshootR", "magdelynaltshootL"), "magdelynshootR"),
                       (("magdelynslashaltR", "magdelynslashaltL"), "magdelynslashR"),
                       (("magdelynmarkaltR", "magdelynmarkaltL"), "magdelynmarkR")]},
})

# CHARLIE: a gunslinging smith under a wide-brimmed hat, a long duster and
# a neckerchief, a heavy forge hammer in the fist.
W.append({
    "key": "charlie",
    "palette": {"armor": "#8a6a44", "armor_dark": "#5e4628", "armor_light": "#c8b890", "belt": "#2a1a10", "trim": "#d0a040",
                "pants": "#3a4a6a", "hat": "#4a3220", "hat_dark": "#2e1e12", "kerchief": "#b02a2a", "coat": "#8a6a44",
                "hammer": "#5a5e66", "glow": "#ffc040", "glow_core": "#fff6d0", "wake": "#fff0d080",
                "wake_faint": "#fff0d060", "mark": "#ffe8c040"},
    "chest": [{"poly": [[14, 17], [19, 17], [18, 27], [15, 27]], "color": "armor_light"}],
    "belt": [{"rect": [19, 29, 2.5, 4], "color": "belt"}],
    "skirt": [{"poly": [[11, 30], [16, 30], [14, 42], [9, 42]], "color": "coat"},
              {"poly": [[18, 30], [22, 30], [24, 40], [20, 40]], "color": "coat"}],
    "head": face([
        {"rect": [15, 12, 8, 2.5], "color": "kerchief"},
        {"ellipse": [17, 4.5, 9, 1.6], "color": "hat"},
        {"poly": [[12, 4.5], [13, -0.5], [21, -0.5], [22, 4.5]], "color": "hat"},
        {"rect": [12.5, 3, 9, 1.2], "color": "hat_dark"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_dark"}],
    "weapon": [{"line": [22, 29, 26, 15], "width": 1.8, "color": "wood"},
               {"poly": [[23, 15], [25, 10], [31, 11.5], [29, 16.5]], "color": "hammer"},
               {"poly": [[29.5, 11], [32, 11.5], [30.5, 16], [29, 16.5]], "color": "steel"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "skin_dark"}, {"ellipse": [16, 7, 9, 1.8], "color": "hat"},
                  {"rect": [11.5, 1.5, 9, 5.5], "color": "hat"}],
    "back": [{"poly": [[11, 16], [21, 16], [23, 40], [9, 40]], "color": "coat"}],
    "slung": [{"line": [11, 33, 21, 22], "width": 1.8, "color": "wood"}, {"poly": [[19, 22], [21, 18], [25, 21], [23, 24]], "color": "hammer"}],
    "poses": [("stand", ("charlieR", "charlieL")), ("walk", ("charlieRwalk", "charlieLwalk")),
              ("climb", ("charlieclimb", None)), ("shoot", ("charlieshootR", "charlieshootL")),
              ("slash", ("charlieslashR", "charlieslashL")), ("mark", ("charliehammermarker", "charliehammermarlerL"))],
    "alt": {"palette": {"armor": "#2a2a30", "armor_dark": "#18181c", "armor_light": "#c8c8d0", "coat": "#2a2a30",
                        "hat": "#e8e0d0", "hat_dark": "#b0a898", "kerchief": "#2a6ad0", "pants": "#5a4a3a",
                        "hammer": "#8a6a3a", "glow": "#80d0ff", "glow_core": "#f0faff",
                        "wake": "#d8ecff80", "wake_faint": "#d8ecff60"},
            # both costumes leave the same hammer marks, drawn with the base
            "copies": [(("charlieAltR", "charlieAltL"), "charlieR"), (("charlieWalkAltR", "charlieWalkAltL"), "charlieRwalk"),
                       (("charlieAltclimb", None), "charlieclimb"),
                       (("charlieShootAltR", "charlieShootAltL"), "charlieshootR"),
                       (("charliealtslashR", "charliealtslashL"), "charlieslashR")]},
})

# DRACULADRAGON: a pale dragon-lord with a widow's peak and small horns, a
# high-collared cape lined red, leathern wings and a curved fang-blade.
W.append({
    "key": "dracula", "cape": True,
    "palette": {"skin": "#e4e0e8", "skin_dark": "#a8a0b0", "armor": "#1e1a22", "armor_dark": "#121016",
                "armor_light": "#6a1020", "belt": "#6a1020", "trim": "#d0a040", "pants": "#1e1a22", "cape": "#a01828",
                "cape_dark": "#1a1018", "hair": "#0e0c10", "horn": "#c8c0a8", "wing": "#3a2a3a", "eye": "#ff2a2a",
                "glow": "#60ff80", "glow_core": "#e8ffe8", "wake": "#ffb0b880", "wake_faint": "#ffb0b860",
                "mark": "#ff909840"},
    "behind": [{"poly": [[13, 17], [3, 6], [5, 12], [1, 14], [5, 18], [2, 22], [9, 24]], "color": "wing", "tag": "cape"},
               {"poly": [[10, 15], [10, 10], [13, 14]], "color": "cape", "tag": "cape"}],
    "chest": [{"poly": [[14, 17], [19, 17], [16.5, 24]], "color": "armor_light"},
              {"circle": [16.5, 18.5, 1.1], "color": "trim"}],
    "head": face([
        {"poly": [[10, 10], [11, 4], [16, 2], [22, 3], [23, 6], [18, 5.5], [17, 7.5], [15, 5.5], [13, 12]], "color": "hair"},
        {"poly": [[14, 3], [13, -1.5], [16, 2]], "color": "horn"},
        {"poly": [[19, 3], [20, -1.5], [21, 3.5]], "color": "horn"},
        {"poly": [[10, 14], [9, 6], [12, 12]], "color": "cape"}]),
    "shoulder": [{"ellipse": [20, 17, 3, 2.2], "color": "armor_dark"}],
    "weapon": [{"line": [22, 29, 23, 26], "width": 1.8, "color": "trim"},
               {"poly": [[22, 26], [24, 26], [29, 14], [30, 8], [27, 12]], "color": "steel"}],
    "head_back": [{"circle": [16, 10, 5.5], "color": "hair"}, {"poly": [[13, 6], [12, 1], [15, 5]], "color": "horn"},
                  {"poly": [[19, 5], [20, 1], [21, 6]], "color": "horn"}, {"poly": [[9, 16], [10, 8], [22, 8], [23, 16]], "color": "cape"}],
    "back": [{"poly": [[11, 17], [1, 6], [3, 22], [10, 26]], "color": "wing"},
             {"poly": [[21, 17], [31, 6], [29, 22], [22, 26]], "color": "wing"}],
    "poses": [("stand", ("draculaaltR", "draculaaltL")), ("walk", ("draculaaltwalkR", "draculaaltwalkL")),
              ("climb", ("draculaclimbalt", None)), ("shoot", ("draculaaltshootR", "draculaaltshootL")),
              ("slash", ("draculaslashR", "draculaslashL")), ("mark", ("draculaaltmark", "draculaaltmarkL"))],
})


def main():
    for w in W:
        kit.write(os.path.join(ART, "roster_c_%s.json" % w["key"]), dict(kit.COMMON, **w["palette"]), base_sprites(w))
        if "alt" in w:
            kit.write(os.path.join(ART, "roster_c_%s_alt.json" % w["key"]), w["alt"]["palette"], alt_sprites(w))


if __name__ == "__main__":
    main()
