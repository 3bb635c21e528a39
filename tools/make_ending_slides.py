#!/usr/bin/env python3
"""Writes assets/art/ending_slides.json: the eight full-screen pictures of
the two closing slide shows (the epilogue's five, the congratulation's
three), each a 640 x 480 scene with its words lettered on a dark band.

A picture is drawn from a few shared pieces (sky, stars, hills, castle,
phoenix, warriors, sword) in the kit's shapes; the words come from the block
alphabet, big for a title line and smaller for the lines under it."""
import json
import math
import os

from block_letters import letters, width_of

ART = os.path.join(os.path.dirname(__file__), "..", "assets", "art")
W, H = 640, 480


def sky(top, bottom):
    return [{"rect": [0, 0, W, H], "color": top, "to": bottom}]


def stars(color, count=40, seed=7):
    shapes, s = [], seed
    for _ in range(count):
        s = (s * 1103515245 + 12345) % 2147483648
        x, y = s % W, (s // W) % 220
        shapes.append({"circle": [x + 0.5, y + 0.5, 1.2 if s % 3 else 1.8], "color": color})
    return shapes


def hills(color, base, amplitude, waves, phase=0.0):
    """A ridge of rolling hills from `base` down to the foot of the picture."""
    points = [[0, H]]
    for x in range(0, W + 1, 20):
        points.append([x, round(base - amplitude * (0.5 + 0.5 * math.sin(x / W * waves * math.pi + phase)), 1)])
    points.append([W, H])
    return [{"poly": points, "color": color}]


def castle(cx, base, color, lit=None):
    """A keep between two towers, with battlements; windows lit if given."""
    shapes = [{"rect": [cx - 60, base - 90, 120, 90], "color": color},
              {"rect": [cx - 100, base - 130, 40, 130], "color": color},
              {"rect": [cx + 60, base - 130, 40, 130], "color": color},
              {"poly": [[cx - 106, base - 130], [cx - 80, base - 175], [cx - 54, base - 130]], "color": color},
              {"poly": [[cx + 54, base - 130], [cx + 80, base - 175], [cx + 106, base - 130]], "color": color},
              {"rect": [cx - 60, base - 102, 12, 12], "color": color, "repeat": [5, 27, 1, 0]}]
    if lit:
        shapes += [{"rect": [cx - 86, base - 110, 10, 16], "color": lit},
                   {"rect": [cx + 76, base - 110, 10, 16], "color": lit},
                   {"rect": [cx - 14, base - 40, 28, 40], "color": lit}]
    return shapes


def phoenix(cx, cy, size, body, flame):
    """A phoenix with wings spread, seen from before, its tail of flame below."""
    s = size
    return [{"poly": [[cx, cy - 0.2 * s], [cx - 1.1 * s, cy - 0.9 * s], [cx - 0.8 * s, cy - 0.3 * s],
                      [cx - 1.2 * s, cy - 0.2 * s], [cx - 0.3 * s, cy + 0.2 * s]], "color": flame},
            {"poly": [[cx, cy - 0.2 * s], [cx + 1.1 * s, cy - 0.9 * s], [cx + 0.8 * s, cy - 0.3 * s],
                      [cx + 1.2 * s, cy - 0.2 * s], [cx + 0.3 * s, cy + 0.2 * s]], "color": flame},
            {"poly": [[cx - 0.25 * s, cy + 0.1 * s], [cx, cy + 0.9 * s], [cx + 0.25 * s, cy + 0.1 * s]], "color": flame},
            {"ellipse": [cx, cy, 0.22 * s, 0.35 * s], "color": body},
            {"circle": [cx, cy - 0.42 * s, 0.14 * s], "color": body},
            {"poly": [[cx - 0.05 * s, cy - 0.4 * s], [cx, cy - 0.3 * s], [cx + 0.05 * s, cy - 0.4 * s]], "color": flame}]


def warrior(x, base, color, cape):
    """A warrior's silhouette on a ridge: helm, cape, shield and raised sword."""
    return [{"poly": [[x - 10, base - 66], [x + 10, base - 66], [x + 16, base - 20], [x - 18, base - 22]], "color": cape},
            {"rect": [x - 10, base - 68, 20, 44], "color": color},
            {"circle": [x, base - 78, 10], "color": color},
            {"poly": [[x - 4, base - 88], [x, base - 100], [x + 4, base - 88]], "color": color},
            {"rect": [x - 10, base - 24, 8, 24], "color": color},
            {"rect": [x + 2, base - 24, 8, 24], "color": color},
            {"ellipse": [x - 14, base - 46, 9, 14], "color": color},
            {"line": [x + 10, base - 62, x + 22, base - 82], "width": 5, "color": color},
            {"line": [x + 22, base - 82, x + 36, base - 130], "width": 4, "color": color},
            {"rect": [x + 14, base - 88, 16, 4], "color": color}]


def sword(cx, base, blade, hilt):
    """A sword planted point down in the ground."""
    return [{"poly": [[cx - 5, base - 150], [cx + 5, base - 150], [cx + 5, base - 8], [cx, base], [cx - 5, base - 8]],
             "color": blade},
            {"rect": [cx - 26, base - 158, 52, 8], "color": hilt},
            {"rect": [cx - 4, base - 190, 8, 32], "color": hilt},
            {"circle": [cx, base - 194, 7], "color": hilt}]


def words(lines, top, ink, band="#000000a0"):
    """The lines centred on a dark band; the first is the title, lettered larger."""
    title = next(p for p in (5, 4, 3) if width_of(lines[0], p) <= W - 40)
    sizes = [title] + [3] * (len(lines) - 1)
    height = sum(7 * p + 2 * p for p in sizes) + 16
    shapes = [{"rect": [0, top, W, height], "color": band}]
    y = top + 10
    for text, p in zip(lines, sizes):
        assert width_of(text, p) <= W - 40, text
        shapes += letters(text, (W - width_of(text, p)) // 2, y, p, ink)
        y += 9 * p
    return shapes


PRESS = "PRESS A OR ANY KEY"

SLIDES = [
    ("RVGAMESPRE", sky("#0a0c2a", "#3a1850") + stars("#fff6d0") + [{"circle": [520, 90, 34], "color": "#f2ecd0"}]
     + hills("#1a1430", 360, 50, 3) + hills("#0c0a18", 420, 30, 5, 1.0)
     + words(["THE LANDS OF VELDRA", "A TALE OF STEEL AND FIRE"], 150, "#ffd860")),
    ("VORNISK", sky("#2a0608", "#c04818") + hills("#3a1010", 380, 40, 2)
     + castle(320, 380, "#100406", "#ff8020") + hills("#080204", 440, 20, 4, 2.0)
     + words(["THE DARKTHRONE CAST ITS SHADOW", "OVER EIGHTEEN LANDS"], 40, "#ffb080")),
    ("INCOLLAB", sky("#f0a040", "#ffe0a0") + [{"circle": [320, 330, 70], "color": "#fff4c0"}]
     + hills("#3a2010", 330, 10, 1)
     + [s for i in range(6) for s in warrior(70 + i * 100, 330, "#2a1408", "#7a2010")]
     + words(["WARRIORS OF EVERY KINGDOM", "ROSE AND STOOD AS ONE"], 40, "#ffffff")),
    ("NAMESCOLLAB", sky("#1c1a24", "#3c3440")
     + [{"rect": [40 + i * 150, 60, 50, 420], "color": "#5a5060"} for i in range(4)]
     + [{"poly": [[50 + i * 150, 90], [80 + i * 150, 90], [80 + i * 150, 200], [65 + i * 150, 185],
                  [50 + i * 150, 200]], "color": ["#a02020", "#2040a0", "#208040", "#c0a020"][i]} for i in range(4)]
     + [{"rect": [0, 420, W, 60], "color": "#2a2430"}]
     + words(["THEIR NAMES ARE SUNG", "IN EVERY HALL OF VELDRA"], 250, "#f0e0b0")),
    ("COLLABSLOGO", sky("#000000", "#140808") + [{"circle": [320, 180, 120], "color": "#d8a030"},
                                                 {"circle": [320, 180, 112], "color": "#1a0606"}]
     + phoenix(320, 190, 90, "#ffd860", "#e04010")
     + words(["THE LANDS OF VELDRA", PRESS], 330, "#ffd860")),
    ("CONGRAONE", sky("#f8c060", "#fff0c8") + [{"circle": [320, 300, 90], "color": "#fff8e0"}]
     + hills("#506030", 340, 40, 3) + hills("#304020", 400, 30, 5, 1.5)
     + words(["CONGRATULATIONS", "DRACONAN HAS FALLEN", "AND THE DARKTHRONE IS BROKEN"], 40, "#ffffff", "#301808b0")),
    ("CONGRATWO", sky("#3070d0", "#b0e0ff") + phoenix(470, 140, 70, "#ffe080", "#ff6020")
     + hills("#407030", 380, 30, 2) + castle(220, 380, "#c0b8a8", "#4070c0")
     + [{"poly": [[140, 205], [140, 180], [168, 192]], "color": "#d02020"},
        {"poly": [[300, 205], [300, 180], [328, 192]], "color": "#d02020"}]
     + words(["THE KINGDOM IS FREE", "AND THE PHOENIX RISES AGAIN"], 388, "#ffffff", "#10204080")),
    ("CONGRATHREE", sky("#401040", "#f07030") + [{"circle": [320, 360, 80], "color": "#ffc060"}]
     + hills("#200818", 380, 20, 2) + sword(320, 390, "#d8e0ea", "#d9a93a")
     + words(["THE END", "THANK YOU FOR PLAYING", PRESS], 40, "#ffd860")),
]

doc = {"sprites": [{"name": name, "size": [W, H], "shapes": shapes} for name, shapes in SLIDES]}
with open(os.path.join(ART, "ending_slides.json"), "w") as f:
    json.dump(doc, f, separators=(",", ":"))
    f.write("\n")
