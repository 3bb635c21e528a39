#!/usr/bin/env python3
"""Writes assets/art/title.json: the art of the maker's splash, the opening
scroller with its props and the title with its menu (a palette shared by
all; the menu items are plates the game writes their words on)."""
import json
import os
S = []


def sp(**recipe):
    """One sprite recipe, in the order the file lists them."""
    S.append(recipe)


pal = {"outline": "#140c0c", "blood": "#a01018", "blood_dark": "#5a0810", "blood_light": "#d83040",
       "gold": "#e0b040", "gold_dark": "#8a6418", "plate": "#2a1a22", "plate_light": "#4a2e38", "plate_dark": "#140a10",
       "night": "#0a0a1e", "stone": "#3a3a4a", "stone_dark": "#1e1e2a", "skin": "#d8a880", "steel": "#a8b0c0",
       "horse": "#5a3a24", "horse_dark": "#3a2214", "cloth": "#6a1a2a", "white": "#f0f0f0", "feather": "#f08020", "flame": "#ffd040"}

# --- splash ---
sp(name="handbloody", size=[96, 140], origin=[48, 0], outline="outline", shapes=[
    {"rect": [30, 70, 36, 70], "color": "skin"},
    {"ellipse": [48, 74, 26, 24], "color": "skin"},
    *[{"rect": [24 + i * 12, 14 + abs(i - 1.5) * 6, 10, 56], "color": "skin"} for i in range(4)],
    *[{"circle": [29 + i * 12, 14 + abs(i - 1.5) * 6, 5], "color": "skin"} for i in range(4)],
    {"poly": [[18, 80], [8, 58], [14, 52], [28, 70]], "color": "skin"},
    {"rect": [24, 60, 48, 10], "color": "blood"},
    *[{"rect": [26 + i * 12, 66, 4, 20 + 14 * (i % 2)], "color": "blood"} for i in range(4)],
    *[{"circle": [28 + i * 12, 88 + 14 * (i % 2), 3], "color": "blood_dark"} for i in range(4)],
    {"rect": [30, 120, 36, 20], "color": "cloth"}])
lines = [{"line": [10 + i * 20, 0, 2 + i * 20, 24], "width": 1, "color": "#6080c0a0", "tag": "rain"} for i in range(9)]
sp(name="logorv", size=[180, 120], origin=[90, 60], shapes=[
    {"circle": [90, 56, 50], "color": "#1a1a2e"},
    {"circle": [90, 56, 46], "color": "#26263e"},
    # a raven, wings spread, over the disc
    {"poly": [[90, 40], [60, 28], [28, 40], [56, 48], [80, 58], [90, 80], [100, 58], [124, 48], [152, 40], [120, 28]], "color": "#0a0a10"},
    {"circle": [90, 40, 7], "color": "#0a0a10"}, {"poly": [[95, 38], [104, 41], [95, 43]], "color": "gold"},
    {"circle": [89, 38, 1.5], "color": "blood_light"},
    *lines,
    {"rect": [30, 108, 120, 4], "color": "blood"}],
   frames=[{"parts": {"rain": {"offset": [0, 0]}}},
           {"parts": {"rain": {"offset": [-2, 24]}}},
           {"parts": {"rain": {"offset": [-4, 48]}}, "shapes": [{"line": [132, 4, 120, 30], "width": 2, "color": "#fffff0"}, {"line": [120, 30, 128, 34], "width": 2, "color": "#fffff0"}, {"line": [128, 34, 114, 64], "width": 2, "color": "#fffff0"}]},
           {"parts": {"rain": {"offset": [-6, 72]}}}])

# --- title ---
W = 540  # the logo's width: the game's name fits inside its plate
logo_shapes = [
    {"poly": [[20, 45], [70, 6], [W - 70, 6], [W - 20, 45], [W - 70, 84], [70, 84]], "color": "plate"},
    {"poly": [[30, 45], [74, 12], [W - 74, 12], [W - 30, 45], [W - 74, 78], [74, 78]], "color": "plate_light"},
    {"poly": [[40, 45], [78, 18], [W - 78, 18], [W - 40, 45], [W - 78, 72], [78, 72]], "color": "blood_dark"},
    {"line": [74, 12, W - 74, 12], "width": 2, "color": "gold"},
    {"line": [74, 78, W - 74, 78], "width": 2, "color": "gold"},
    {"poly": [[0, 45], [20, 30], [20, 60]], "color": "gold_dark"},
    {"poly": [[W, 45], [W - 20, 30], [W - 20, 60]], "color": "gold_dark"},
    {"circle": [W / 2, 84, 8], "color": "gold"}, {"circle": [W / 2, 84, 4], "color": "blood"}]
sp(name="mainstart", size=[W, 92], origin=[W // 2, 46], outline="outline", shapes=logo_shapes)
sp(name="mainlogoaltappear", copy_of="mainstart",
   frames=[{"scale": s, "pivot": [W // 2, 46]} for s in (0.2, 0.4, 0.6, 0.8, 0.9, 1.0)])
sp(name="mainmenuitem", size=[200, 24], origin=[100, 12], outline="outline", shapes=[
    {"rect": [1, 1, 198, 22], "color": "plate"}, {"rect": [1, 1, 198, 3], "color": "plate_light"},
    {"rect": [1, 20, 198, 3], "color": "plate_dark"}, {"circle": [6, 12, 2], "color": "gold_dark", "repeat": [2, 188, 1, 0]}])
sp(name="mainselect", size=[232, 28], origin=[116, 14], shapes=[
    {"rect": [14, 0, 204, 2], "color": "gold"}, {"rect": [14, 26, 204, 2], "color": "gold"},
    {"rect": [14, 0, 2, 28], "color": "gold"}, {"rect": [216, 0, 2, 28], "color": "gold"},
    {"poly": [[0, 4], [12, 14], [0, 24]], "color": "blood_light"}, {"poly": [[232, 4], [220, 14], [232, 24]], "color": "blood_light"}])
sp(name="loader", size=[24, 32], origin=[12, 16], outline="outline", shapes=[
    {"rect": [2, 0, 20, 4], "color": "gold_dark"}, {"rect": [2, 28, 20, 4], "color": "gold_dark"},
    {"poly": [[5, 4], [19, 4], [12, 16], [19, 28], [5, 28], [12, 16]], "color": "#c8d8e8"},
    {"poly": [[8, 24], [16, 24], [19, 28], [5, 28]], "color": "#d8b060"}])

# --- opening ---
sp(name="phoenxbirdintro", size=[72, 56], origin=[36, 28], outline="outline", shapes=[
    {"poly": [[36, 34], [60, 44], [72, 56], [50, 52]], "color": "feather", "tag": "tail"},
    {"ellipse": [34, 30, 16, 8], "color": "feather"},
    {"circle": [18, 24, 7], "color": "feather"}, {"poly": [[11, 22], [2, 20], [11, 26]], "color": "gold"},
    {"circle": [16, 22, 1.5], "color": "outline"},
    {"poly": [[28, 28], [40, 2], [54, 10], [44, 30]], "color": "flame", "tag": "wing"}],
   frames=[{}, {"parts": {"wing": {"scale": [1, -1], "pivot": [36, 30]}}}])
sp(name="atlanwaterfall", size=[64, 160], origin=[32, 0], shapes=[
    {"rect": [8, 0, 48, 150], "color": "#4a8ad0", "to": "#c0e0ff"},
    {"rect": [14, 0, 4, 150], "color": "#e0f0ff", "repeat": [4, 12, 1, 0]},
    {"ellipse": [32, 152, 30, 8], "color": "#e8f4ff"}])
sp(name="bigclouds", size=[256, 80], origin=[128, 40], shapes=[
    {"ellipse": [128, 52, 120, 24], "color": "#d8d8e0"}, {"circle": [80, 40, 30], "color": "#e8e8f0"},
    {"circle": [140, 30, 30], "color": "#f0f0f8"}, {"circle": [190, 42, 24], "color": "#e0e0e8"}])
sp(name="intropropbat", size=[32, 20], origin=[16, 10], outline="outline", shapes=[
    {"ellipse": [16, 11, 4, 5], "color": "#2a1a2a"}, {"poly": [[13, 5], [14, 2], [15, 6]], "color": "#2a1a2a"},
    {"poly": [[17, 6], [18, 2], [19, 5]], "color": "#2a1a2a"},
    {"poly": [[12, 10], [0, 4], [4, 12], [8, 14]], "color": "#3a2438", "tag": "wl"},
    {"poly": [[20, 10], [32, 4], [28, 12], [24, 14]], "color": "#3a2438", "tag": "wr"},
    {"circle": [15, 9, 0.8], "color": "blood_light"}, {"circle": [17.5, 9, 0.8], "color": "blood_light"}],
   frames=[{}, {"parts": {"wl": {"rotate": -30, "pivot": [12, 10]}, "wr": {"rotate": 30, "pivot": [20, 10]}}},
           {"parts": {"wl": {"rotate": -55, "pivot": [12, 10]}, "wr": {"rotate": 55, "pivot": [20, 10]}}},
           {"parts": {"wl": {"rotate": 25, "pivot": [12, 10]}, "wr": {"rotate": -25, "pivot": [20, 10]}}}])
sp(name="intropropdove", size=[24, 16], origin=[12, 8], outline="#606070", shapes=[
    {"ellipse": [11, 9, 7, 4], "color": "white"}, {"circle": [18, 7, 3], "color": "white"},
    {"poly": [[21, 7], [24, 8], [21, 9]], "color": "#e0a040"}, {"poly": [[4, 9], [0, 6], [0, 12]], "color": "white"},
    {"poly": [[8, 8], [12, 0], [15, 8]], "color": "#e0e0e8", "tag": "wing"}],
   frames=[{}, {"parts": {"wing": {"scale": [1, -1], "pivot": [12, 8]}}}])
def rider(cloak, helm_extra):
    return [
        {"ellipse": [40, 40, 24, 11], "color": "horse"},
        {"poly": [[58, 36], [72, 18], [78, 22], [66, 42]], "color": "horse"},
        {"poly": [[72, 18], [80, 26], [76, 28]], "color": "horse_dark"},
        {"poly": [[18, 36], [6, 44], [10, 48], [20, 42]], "color": "horse_dark"},
        {"rect": [22, 46, 5, 18], "color": "horse_dark", "tag": "legb"}, {"rect": [52, 46, 5, 18], "color": "horse_dark", "tag": "legf"},
        {"rect": [30, 46, 5, 18], "color": "horse", "tag": "legf"}, {"rect": [60, 44, 5, 18], "color": "horse", "tag": "legb"},
        {"poly": [[30, 30], [28, 14], [44, 14], [42, 32]], "color": cloak},
        {"circle": [36, 9, 6], "color": "steel"}, *helm_extra,
        {"line": [44, 20, 62, 4], "width": 2, "color": "steel"}]
sp(name="waronhorse", size=[80, 64], origin=[40, 64], outline="outline", shapes=rider("cloth", []),
   frames=[{}, {"parts": {"legf": {"rotate": 20, "pivot": [40, 46]}, "legb": {"rotate": -20, "pivot": [40, 46]}}}])
sp(name="kingonhorse", copy_of="waronhorse", shapes=rider("#2a3a8a", [{"poly": [[30, 4], [31, -1], [34, 2], [36, -2], [38, 2], [41, -1], [42, 4]], "color": "gold"}]),
   palette={"horse": "#e8e0d0", "horse_dark": "#a8a090"})
sp(name="sinnerintro", size=[32, 48], origin=[16, 48], outline="outline", shapes=[
    {"poly": [[8, 14], [24, 14], [28, 40], [4, 40]], "color": "#3a2a20"},
    {"circle": [16, 9, 6], "color": "#4a3a30"}, {"circle": [18, 9, 3], "color": "skin"},
    {"rect": [9, 38, 5, 10], "color": "#2a1a10", "tag": "l1"}, {"rect": [18, 38, 5, 10], "color": "#2a1a10", "tag": "l2"},
    {"line": [22, 20, 30, 28], "width": 2, "color": "skin"}],
   frames=[{"parts": {"l1": {"rotate": 25, "pivot": [11, 38]}, "l2": {"rotate": -25, "pivot": [20, 38]}}},
           {"parts": {"l1": {"rotate": -25, "pivot": [11, 38]}, "l2": {"rotate": 25, "pivot": [20, 38]}}}])
sp(name="ontopintro", size=[40, 64], origin=[20, 64], outline="outline", shapes=[
    {"poly": [[10, 20], [30, 20], [34, 60], [6, 60]], "color": "blood_dark"},
    {"rect": [13, 18, 14, 26], "color": "steel"}, {"circle": [20, 11, 8], "color": "steel"},
    {"rect": [16, 9, 8, 3], "color": "outline"},
    {"line": [30, 30, 38, 2], "width": 3, "color": "#d8e0ea"}, {"rect": [26, 28, 10, 3], "color": "gold"},
    {"rect": [13, 44, 5, 20], "color": "stone"}, {"rect": [22, 44, 5, 20], "color": "stone"}])
sp(name="intropropstop", size=[64, 8], origin=[0, 0], shapes=[{"rect": [0, 0, 64, 8], "color": "#ff404040"}])
sp(name="blooddripper", size=[16, 12], origin=[8, 0], outline="outline", shapes=[
    {"rect": [2, 0, 12, 4], "color": "stone"}, {"poly": [[4, 4], [12, 4], [9, 11], [7, 11]], "color": "blood"}])
sp(name="blooddrippyobj", size=[6, 10], origin=[3, 0], shapes=[
    {"circle": [3, 7, 3], "color": "blood"}, {"poly": [[3, 0], [5.5, 6], [0.5, 6]], "color": "blood"},
    {"circle": [2, 6, 1], "color": "blood_light"}])

# --- backdrops ---
stars = [{"circle": [(i * 97) % 640, (i * 53) % 260, 1], "color": "#c0c8ff"} for i in range(40)]
sp(name="openingsky", size=[640, 480], shapes=[
    {"rect": [0, 0, 640, 480], "color": "#05051a", "to": "#3a1428"}, *stars,
    {"poly": [[0, 480], [0, 360], [60, 330], [130, 350], [200, 310], [280, 345], [360, 320], [430, 352], [520, 300], [590, 340], [640, 360], [640, 480]], "color": "#140a14"},
    {"rect": [0, 430, 640, 50], "color": "#0c060c"}])
sp(name="titlesky", size=[640, 480], shapes=[
    {"rect": [0, 0, 640, 480], "color": "#040414", "to": "#4a1020"}, *stars,
    {"circle": [520, 90, 40], "color": "#e8e0c8"}, {"circle": [508, 82, 38], "color": "#0c0a20"}])
sp(name="titleskyalt", copy_of="titlesky", shapes=[{"rect": [0, 0, 640, 480], "color": "#305080", "to": "#e0a060"}])
sp(name="titlecastle", size=[640, 480], shapes=[
    {"poly": [[0, 480], [0, 400], [80, 380], [140, 395], [220, 370], [300, 390], [380, 372], [460, 392], [540, 368], [640, 390], [640, 480]], "color": "#0c060a"},
    {"rect": [40, 300, 70, 110], "color": "#100810"}, {"rect": [36, 290, 78, 12], "color": "#100810"},
    {"rect": [38, 280, 10, 12], "color": "#100810", "repeat": [4, 22, 1, 0]},
    {"rect": [530, 280, 60, 120], "color": "#100810"}, {"poly": [[522, 284], [560, 230], [598, 284]], "color": "#100810"},
    {"rect": [556, 320, 8, 14], "color": "#d8a040"}, {"rect": [66, 330, 8, 14], "color": "#d8a040"}])

doc = {"palette": pal, "sprites": S}
with open(os.path.join(os.path.dirname(__file__), "..", "assets", "art", "title.json"), "w") as f:
    json.dump(doc, f, indent=1)
    f.write("\n")
