#!/usr/bin/env python3
"""Lists the enemy types the stage scripts can place: each type's behaviour
group (the rows file that defines it) and the sprites its row names, whose
sizes the kit's placements read. Run it when laying out a stage:

    python3 tools/enemy_catalogue.py [NAME ...]
"""
import glob
import os
import re
import sys

from scene_writer import walker_art

ROWS = os.path.join(os.path.dirname(__file__), "..", "src", "enemies")
ROW = re.compile(r'obj::(\w+),\s*"(\w+)"')


def catalogue():
    art = walker_art()
    out = {}
    for path in sorted(glob.glob(os.path.join(ROWS, "*_rows.hpp"))):
        group = os.path.basename(path)[:-len("_rows.hpp")]
        text = open(path).read()
        rows = list(ROW.finditer(text))
        # A row runs from its type's name to the next row's (rows span lines).
        for m, after in zip(rows, rows[1:] + [None]):
            if m.group(1) != m.group(2):
                continue
            body = text[m.end():after.start() if after else len(text)]
            sprites = [s for s in re.findall(r'"(\w+)"', body) if s in art]
            out.setdefault(m.group(1), (group, sprites))
    return out


if __name__ == "__main__":
    cat = catalogue()
    names = sys.argv[1:] or sorted(cat)
    for name in names:
        group, sprites = cat.get(name, ("?", []))
        sizes = [f"{s}{walker_art()[s][0]}" for s in sprites]
        print(f"{name:20} {group:10} {' '.join(sizes)}")
