#!/usr/bin/env python3
"""Writes assets/art/story.json: the story scenes' pictures and figures.

Pictures are 640 x 480 panels with their origin at the top-left, painted in
the kit's shapes: skies in gradients, lands and figures in silhouette with a
few lit edges. The banners carry the scenes' words in the block alphabet on
a rimmed plate and play in letter by letter over their frames (a frame hides
the letters still to come), holding the whole text on the last. The
cutscene actors, the gods' walker and the river's monster are palette copies
of bodies the kit already has; left sprites mirror the right ones."""
import json
import os

from block_letters import ADVANCE, PIXEL, ROW, letters

ART = os.path.join(os.path.dirname(__file__), "..", "assets", "art")
W, H = 640, 480


def rect(x, y, w, h, color, to=None, **kw):
    s = {"rect": [x, y, w, h], "color": color, **kw}
    if to:
        s["to"] = to
    return s


def poly(points, color):
    return {"poly": [list(p) for p in points], "color": color}


def circle(cx, cy, r, color):
    return {"circle": [cx, cy, r], "color": color}


def line(x1, y1, x2, y2, color, width=2):
    return {"line": [x1, y1, x2, y2], "color": color, "width": width}


def stars(color, seed, height=220, count=40):
    """A scatter of small stars over the top `height` px, the same on every run."""
    out, v = [], seed
    for _ in range(count):
        v = (v * 1103515245 + 12345) % 2147483648
        out.append(rect(v % W, (v // W) % height, 2, 2, color))
    return out


def figure(cx, foot, color, height=96, sword=None, cape=None):
    """A standing warrior in silhouette: head, shoulders, legs and a raised
    sword, its feet at (cx, foot)."""
    u = height / 96
    s = []
    if cape:
        s.append(poly([(cx - 10 * u, foot - 78 * u), (cx + 10 * u, foot - 78 * u), (cx - 26 * u, foot - 4 * u)], cape))
    s += [circle(cx, foot - 86 * u, 9 * u, color),
          poly([(cx - 16 * u, foot - 76 * u), (cx + 16 * u, foot - 76 * u), (cx + 10 * u, foot - 36 * u),
                (cx - 10 * u, foot - 36 * u)], color),
          poly([(cx - 10 * u, foot - 38 * u), (cx - 2 * u, foot - 38 * u), (cx - 6 * u, foot), (cx - 14 * u, foot)], color),
          poly([(cx + 2 * u, foot - 38 * u), (cx + 10 * u, foot - 38 * u), (cx + 14 * u, foot), (cx + 6 * u, foot)], color)]
    if sword:
        s.append(line(cx + 14 * u, foot - 70 * u, cx + 34 * u, foot - 126 * u, sword, max(2, round(3 * u))))
    return s


def castle(x, base, color, scale=1.0):
    """A keep with two towers and battlements."""
    k = scale
    s = [rect(x, base - 120 * k, 180 * k, 120 * k, color),
         rect(x - 30 * k, base - 170 * k, 50 * k, 170 * k, color),
         rect(x + 160 * k, base - 190 * k, 50 * k, 190 * k, color),
         poly([(x - 36 * k, base - 170 * k), (x - 5 * k, base - 220 * k), (x + 26 * k, base - 170 * k)], color),
         poly([(x + 154 * k, base - 190 * k), (x + 185 * k, base - 245 * k), (x + 216 * k, base - 190 * k)], color)]
    s.append(rect(x, base - 132 * k, 14 * k, 12 * k, color, repeat=[7, 28 * k, 1, 0]))
    return s


def hills(color, top, bumps, seed=0):
    pts = [(0, H)]
    for i in range(bumps + 1):
        pts.append((i * W / bumps, top + ((i * 37 + seed) % 5) * 12))
    pts.append((W, H))
    return poly(pts, color)


def panel(name, shapes, palette=None):
    sprite = {"name": name, "size": [W, H], "origin": [0, 0], "shapes": shapes}
    if palette:
        sprite["palette"] = palette
    return sprite


# ---- the prologue: the kingdom falls, the dark riders come, the dragons
# fly, one warrior stands ----

prologue = [
    panel("prologueone", [rect(0, 0, W, H, "#0a0614", to="#6a1a10")] + stars("#d8d0ff", 7) +
          [circle(500, 110, 46, "#f0d8a0"), circle(486, 100, 44, "#0a0614")] +
          castle(220, 400, "#120a10", 1.1) +
          # Fire on the keep's roof and from its windows.
          [poly([(236, 270), (256, 200), (276, 250), (296, 186), (316, 270)], "#ff8020"),
           poly([(330, 270), (350, 214), (366, 246), (384, 204), (396, 270)], "#ffb040"),
           rect(262, 320, 16, 24, "#ff9030", repeat=[3, 48, 1, 0]),
           hills("#1a0c0c", 390, 8)]),
    panel("prologuetwo", [rect(0, 0, W, H, "#1a1018", to="#502028")] + stars("#c8b8e0", 11) +
          [hills("#24141a", 300, 6, 3), hills("#120a0e", 360, 10, 1)] +
          [line(30 + i * 40, 380 - (i % 3) * 6, 30 + i * 40, 300 - (i % 3) * 6, "#8a8a98", 2) for i in range(15)] +
          [rect(20 + i * 40, 360 - (i % 3) * 6, 22, 40, "#0a0608") for i in range(15)] +
          [circle(31 + i * 40, 352 - (i % 3) * 6, 8, "#0a0608") for i in range(15)] +
          [circle(31 + i * 40, 352 - (i % 3) * 6, 2, "#ff3020") for i in range(15)]),
    panel("prologuethree", [rect(0, 0, W, H, "#06101e", to="#2a3a5a")] + stars("#ffffff", 19) +
          [circle(320, 200, 120, "#c8d4e8"), circle(300, 180, 30, "#b0bcd4"), circle(360, 240, 20, "#b0bcd4")] +
          # A dragon across the moon: body, neck and head, both wings, the tail.
          [{"ellipse": [300, 222, 62, 18], "color": "#0a0c14"},
           line(350, 214, 392, 178, "#0a0c14", 12),
           poly([(384, 170), (414, 172), (420, 182), (394, 190)], "#0a0c14"),
           poly([(280, 214), (232, 118), (290, 150), (316, 96), (344, 210)], "#0a0c14"),
           poly([(300, 226), (250, 300), (330, 262)], "#0a0c14"),
           line(244, 226, 172, 252, "#0a0c14", 7), poly([(172, 252), (150, 236), (160, 262)], "#0a0c14"),
           circle(404, 177, 3, "#ff4020"),
           hills("#0e1626", 400, 7, 2)]),
    panel("prologuefour", [rect(0, 0, W, H, "#2a1a3a", to="#f0a050")] +
          [circle(320, 330, 70, "#ffd890"),
           poly([(0, 480), (0, 330), (200, 340), (300, 372), (360, 372), (420, 400), (640, 420), (640, 480)], "#1a1018")] +
          figure(330, 374, "#0a0608", 110, sword="#f0f0ff", cape="#5a0c10")),
]

# ---- the epilogue's field at sunrise, a strip that tiles across the run ----

epilogue = [panel("epiloguefield", [rect(0, 0, W, H, "#f0b070", to="#5a8ab0"), circle(480, 160, 50, "#fff0c0"),
                                     hills("#4a6a3a", 330, 5, 4), rect(0, 400, W, 80, "#2e4a26"),
                                     rect(0, 400, W, 6, "#6a8a4a")])]

# ---- the shaman scene: a cave by night, the frame the panels show in, and
# three panels of the shaman's telling ----

FRAME = "#b08a4a"
shaman = [
    panel("shamannight", [rect(0, 0, W, H, "#0a0806", to="#2a1a10"),
                          poly([(0, 0), (640, 0), (640, 80), (520, 60), (400, 110), (260, 70), (120, 100), (0, 60)], "#000000"),
                          rect(0, 420, W, 60, "#1a120c"),
                          poly([(300, 420), (320, 360), (340, 420)], "#ff7020"),
                          poly([(310, 420), (320, 380), (330, 420)], "#ffd060")]),
    panel("shamanframe", [rect(40, 30, 560, 14, FRAME), rect(40, 406, 560, 14, FRAME),
                          rect(40, 30, 14, 390, FRAME), rect(586, 30, 14, 390, FRAME),
                          rect(40, 30, 560, 3, "#f0d890"), circle(47, 37, 10, "#f0d890"), circle(593, 37, 10, "#f0d890"),
                          circle(47, 413, 10, "#f0d890"), circle(593, 413, 10, "#f0d890")]),
    # The shaman at the fire raises his staff.
    panel("shamanpanelone", [rect(54, 44, 532, 362, "#2a1a10", to="#5a3018"),
                             poly([(280, 400), (320, 300), (360, 400)], "#ff8020"),
                             poly([(300, 400), (320, 340), (340, 400)], "#ffe080")] +
          figure(200, 400, "#140a06", 150, cape="#3a5020") +
          [line(226, 300, 240, 180, "#8a6030", 4), circle(240, 176, 10, "#60ff90")]),
    # His vision: the warhammer in the storm above the mountains.
    panel("shamanpaneltwo", [rect(54, 44, 532, 362, "#101830", to="#404868"),
                             poly([(54, 406), (180, 260), (260, 330), (380, 220), (586, 406)], "#182030"),
                             line(300, 60, 280, 130, "#f0f0ff", 3), line(280, 130, 310, 150, "#f0f0ff", 3),
                             rect(300, 160, 40, 150, "#6a4a2a"), rect(262, 150, 116, 56, "#a8b0c0"),
                             rect(262, 150, 116, 8, "#e0e8f0"), circle(320, 178, 10, "#60ff90")]),
    # The hammer given: the warrior kneels before the shaman.
    panel("shamanpanelthree", [rect(54, 44, 532, 362, "#3a2010", to="#b06a30"), circle(320, 130, 60, "#ffe0a0")] +
          figure(220, 400, "#140a06", 150, cape="#3a5020") +
          [poly([(360, 400), (376, 330), (420, 330), (430, 370), (470, 400)], "#140a06"),
           circle(398, 318, 14, "#140a06"),
           line(250, 320, 360, 300, "#a8b0c0", 6)]),
]

# ---- the future city, the gods' heaven and the darkness scroll ----

city = [panel("futurecity", [rect(0, 0, W, H, "#050818", to="#1a2a5a")] + stars("#a0c0ff", 23) +
              [rect(20 + i * 52, 320 - (i * 53 % 7) * 28, 40, 400, "#0c1228") for i in range(12)] +
              [rect(26 + i * 52, 330 - (i * 53 % 7) * 28, 6, 6, "#60e0ff", repeat=[3, 10, 8, 20]) for i in range(12)] +
              [rect(0, 320, W, 160, "#0a0e1c"), rect(0, 320, W, 4, "#40a0ff")])]

gods = [panel("godsheaven", [rect(0, 0, W, H, "#fff4d0", to="#a0c8ff"),
                             circle(120, 120, 60, "#ffffff"), circle(180, 110, 50, "#ffffff"), circle(520, 80, 44, "#ffffff"),
                             circle(470, 96, 36, "#ffffff"),
                             rect(60, 150, 24, 250, "#f4ecd8", repeat=[6, 110, 1, 0]),
                             rect(0, 130, W, 24, "#e8dcc0"), rect(0, 400, W, 80, "#e8dcc0"),
                             rect(0, 400, W, 4, "#c8b48a")])]

# The scroll's sky tiles upward without a seam: one shade, stars all over.
darkness = [panel("darknesssky", [rect(0, 0, W, H, "#0e0816")] + stars("#8070a0", 31, H, 70))]

# ---- figures ----


def words(name, rows, size, palette, origin=(0, 0)):
    """A banner that plays its text in letter by letter; the last frame
    shows it all."""
    width, height = size
    shapes = [rect(0, 0, width, height, "rim"), rect(3, 3, width - 6, height - 6, "plate"),
              rect(3, height - 9, width - 6, 6, "shade")]
    top = (height - (len(rows) * ROW - 2 * PIXEL)) // 2
    count = 0
    for n, text in enumerate(rows):
        assert len(text) * ADVANCE <= width - 24, text
        left = (width - (len(text) * ADVANCE - PIXEL)) // 2
        for i, ch in enumerate(text):
            for s in letters(ch, left + i * ADVANCE, top + n * ROW):
                s["tag"] = f"c{count}"
                shapes.append(s)
            count += 1
    frames = []
    for k in range(FRAMES[name]):
        shown = round(count * k / (FRAMES[name] - 1))
        frames.append({"hide": [f"c{i}" for i in range(shown, count)]})
    return {"name": name, "size": [width, height], "origin": list(origin), "palette": palette,
            "shapes": shapes, "frames": frames}


FRAMES = {"wordsohammer": 20, "wordsofuture": 20, "wordsgods": 14}
EARTH = {"plate": "#1a0e06e8", "rim": "#c89848", "ink": "#ffe0a0", "shade": "#4a2a10"}
STEEL = {"plate": "#061228e8", "rim": "#60c0ff", "ink": "#e0f4ff", "shade": "#103050"}
HEAVEN = {"plate": "#fffaf0e0", "rim": "#d8b050", "ink": "#6a4a10", "shade": "#e8d8a8"}

banners = [
    words("wordsohammer", ["THE SHAMAN HAS SPOKEN.", "THE ROAD TO THE SECOND HAMMER LIES OPEN."], (640, 120), EARTH),
    words("wordsofuture", ["THE BLUE FIRE IS OUT, AND THE CITY IS FREE.", "TAKE UP THE SENTRY'S SABRE, WARRIOR!"],
          (640, 120), STEEL),
    words("wordsgods", ["THE SACRED GODS HAVE SEEN YOUR COURAGE.", "GO NOW, THE DARK WATERS AWAIT."], (560, 100),
          HEAVEN, (280, 50)),
]

# The sentry speaks from the view's lower right corner: its origin there.
speaker = {"name": "speakersentry", "size": [120, 140], "origin": [120, 140], "outline": "#0a0a14",
           "shapes": [rect(0, 0, 120, 140, "#1a2a4a", to="#0a1020"), rect(0, 0, 120, 4, "#60c0ff"),
                      rect(20, 96, 80, 44, "#6a7888"), circle(60, 62, 30, "#8a98aa"),
                      rect(36, 50, 48, 14, "#101820"), rect(40, 54, 40, 6, "#60e0ff"),
                      line(60, 32, 60, 14, "#8a98aa", 3), circle(60, 12, 4, "#ff4040")]}

# The god towers over the warrior: drawn at 80 x 128 and placed at 1.6 times.
god = {"name": "cutmercgod", "size": [128, 205], "origin": [64, 205], "outline": "#6a5020",
       "place": {"scale": 1.6, "pivot": [0, 0]},
       "shapes": [circle(40, 22, 20, "#fff0a0"), circle(40, 24, 11, "#f0d0a8"),
                  poly([(24, 38), (56, 38), (70, 128), (10, 128)], "#ffffff"),
                  poly([(34, 38), (46, 38), (44, 128), (36, 128)], "#e8dcc0"),
                  line(62, 50, 66, 126, "#d8b050", 3), rect(26, 34, 28, 4, "#d8b050")]}

cliff = {"name": "cutscnkincliff", "size": [160, 480], "origin": [0, 0],
         "shapes": [poly([(20, 0), (140, 0), (160, 480), (0, 480)], "#2a2230"),
                    poly([(20, 0), (60, 0), (40, 480), (0, 480)], "#3a3040"),
                    rect(30, 60, 90, 6, "#1a1420", repeat=[1, 0, 6, 70])]}

king_cliffs = {"name": "cutscnkingcliffs", "size": [200, 560], "origin": [0, 0],
               "shapes": [poly([(20, 80), (180, 80), (200, 560), (0, 560)], "#2a2230"),
                          poly([(20, 80), (70, 80), (50, 560), (0, 560)], "#3a3040")] +
               figure(100, 82, "#0a0608", 80, sword="#c0c8d8", cape="#6a0a10") +
               [poly([(86, 8), (92, 0), (100, 6), (108, 0), (114, 8)], "#d8b050")]}

copies = [
    {"name": "godswalkerR", "copy_of": "mercilesswalkR",
     "palette": {"armor": "#d8c070", "armor_dark": "#9a8040", "armor_light": "#fff0b0", "cape": "#f4f4ff",
                 "cape_dark": "#c0c0d8"}},
    {"name": "godswalkerL", "mirror_of": "godswalkerR"},
    {"name": "cutscnwarriorR", "copy_of": "mercbattlewalkR",
     "palette": {"armor": "#3a5a9a", "armor_dark": "#20345a", "armor_light": "#7a9ad0", "cape": "#d0d8e8",
                 "cape_dark": "#9aa4b8"}},
    {"name": "cutscnwarriorL", "mirror_of": "cutscnwarriorR"},
    {"name": "cutscnflagwarriorR", "copy_of": "mercbattlewalkR",
     "palette": {"armor": "#e0e0e8", "armor_dark": "#9a9aa8", "armor_light": "#ffffff", "cape": "#2a50c0",
                 "cape_dark": "#1a3080", "gold": "#ffd040"}},
    {"name": "cutscnflagwarriorL", "mirror_of": "cutscnflagwarriorR"},
    {"name": "cutscnevilR", "copy_of": "kingdomfoeR",
     "palette": {"tunic": "#1a1a1a", "tunic_dark": "#0a0a0a", "tunic_light": "#3a3a3a", "cape": "#8a1010"}},
    {"name": "cutscnevilL", "mirror_of": "cutscnevilR"},
    {"name": "cutscneviltwoR", "copy_of": "kingdomfoetwoR",
     "palette": {"tunic": "#3a0a40", "tunic_dark": "#200628", "tunic_light": "#5a1a64", "belt": "#c0a040"}},
    {"name": "cutscneviltwoL", "mirror_of": "cutscneviltwoR"},
    {"name": "bigfreakk", "copy_of": "garkonR",
     "palette": {"skin": "#7a1010", "skin_dark": "#4a0808", "belly": "#b04030", "eye": "#ffff40", "horn": "#e8d8b0"}},
]

doc = {"sprites": prologue + epilogue + shaman + city + gods + darkness + banners +
       [speaker, god, cliff, king_cliffs] + copies}
with open(os.path.join(ART, "story.json"), "w") as f:
    json.dump(doc, f, separators=(",", ":"))
    f.write("\n")
