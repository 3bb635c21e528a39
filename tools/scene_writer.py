"""Shared by the stage scripts: collects object rectangles and writes them as
a Tiled map (.tmj) with one object layer.

Rectangles are sprite boxes: x/y the sprite's top-left, width/height the
sprite size times the scale (sizes from the art recipes in assets/art/)."""
import json
import os

TILE = 32
SCENES = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes")
ART = os.path.join(os.path.dirname(__file__), "..", "assets", "art")


def _recipes_of(doc):
    """The sprite recipes of one art file: a list, an object with "sprites",
    or a single sprite."""
    if isinstance(doc, list):
        return doc
    return doc["sprites"] if "sprites" in doc else [doc]


def sprite_sizes(*art_files):
    """Size and origin of every sprite of the recipe files, following copy_of
    and mirror_of across them (a mirror keeps the size; its origin is
    mirrored). A later file's recipe replaces an earlier one of that name."""
    recipes = {}
    for art_file in art_files:
        with open(os.path.join(ART, art_file)) as f:
            recipes.update({r["name"]: r for r in _recipes_of(json.load(f))})

    def resolve(name):
        r = recipes[name]
        if "mirror_of" in r:
            (w, h), (ox, oy) = resolve(r["mirror_of"])
            return (w, h), (w - ox, oy)
        base = resolve(r["copy_of"]) if "copy_of" in r else ((16, 16), (0, 0))
        return tuple(r.get("size", base[0])), tuple(r.get("origin", base[1]))

    return {name: resolve(name) for name in recipes}


_walker_art = None


def walker_art():
    """sprite_sizes() of every recipe file, read once, in name order as the
    sprite kit reads them: enemies of any file copy the walkers' bodies."""
    global _walker_art
    if _walker_art is None:
        _walker_art = sprite_sizes(*sorted(n for n in os.listdir(ART) if n.endswith(".json")))
    return _walker_art


class Scene:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.objects = []

    def put(self, kind, x, y, w, h, properties=None):
        """An object rectangle; `properties` (name to number) become its
        object properties, such as a placed weapon's speed and direction."""
        obj = {"id": len(self.objects) + 1, "name": "", "type": kind, "x": x, "y": y,
               "width": w, "height": h, "rotation": 0, "visible": True}
        if properties:
            obj["properties"] = [{"name": n, "type": "float", "value": v} for n, v in properties.items()]
        self.objects.append(obj)

    def trigger(self, kind, x, y, speed=None, direction=None):
        """A development trigger (unseen) that makes `kind` at (x, y), the foot
        of its 16 px box, with the speed and direction given, once the player
        comes within the reach its row gives (development_triggers.hpp)."""
        motion = {k: v for k, v in (("speed", speed), ("direction", direction)) if v is not None}
        self.put(kind + "TRIGGER", x - 8, y - 16, 16, 16, motion)

    def solid(self, x, y, w, h):
        self.put("MAINFLOORSOLID", x, y, w, h)

    def cursor_walls(self, wall):
        """Wall pieces round a selection screen, `wall` px thick: the free
        cursor stays on the screen."""
        w, h = self.width, self.height
        self.put("SOLIDPLYBLK", 0, 0, w, wall)
        self.put("SOLIDPLYBLK", 0, h - wall, w, wall)
        self.put("SOLIDPLYBLK", 0, wall, wall, h - 2 * wall)
        self.put("SOLIDPLYBLK", w - wall, wall, wall, h - 2 * wall)

    def marker(self, kind, x, floor_top, height=64):
        """A turn marker or enemy wall, 4 px wide, standing on a floor top (or
        at a floater's height). Any height that reaches into the walkers' boxes
        turns them; a short one leaves the air above free for floaters."""
        self.put(kind, x, floor_top - height, 4, height)

    def walker(self, kind, sprite, cx, floor_top):
        """A walker centred on cx, standing 2 px into a floor whose top is
        floor_top (as the floor-follow step holds it)."""
        (w, h), _ = walker_art()[sprite]
        self.put(kind, cx - w // 2, floor_top + 2 - h, w, h)

    def floater(self, kind, sprite, cx, bottom):
        """A floating walker centred on cx with the lower edge of its box at
        `bottom`; it keeps that height wherever it goes."""
        (w, h), _ = walker_art()[sprite]
        self.put(kind, cx - w // 2, bottom - h, w, h)

    def coins(self, x, top, n, gap=40):
        """A row of n coins (16 px boxes) whose tops are at `top`."""
        for i in range(n):
            self.put("COINONE", x + i * gap, top, 16, 16)

    def write(self, name, background, props, folder=SCENES):
        doc = {
            "compressionlevel": -1, "width": self.width // TILE, "height": self.height // TILE,
            "tilewidth": TILE, "tileheight": TILE, "infinite": False, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.10.2", "version": "1.10", "type": "map",
            "backgroundcolor": background, "tilesets": [], "nextlayerid": 2,
            "nextobjectid": len(self.objects) + 1,
            "layers": [{"draworder": "index", "id": 1, "name": "instances", "objects": self.objects,
                        "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0}],
            "properties": props,
        }
        with open(os.path.join(folder, name + ".tmj"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def view_props(follow, hborder=280, vborder=200, w=640, h=480):
    """The scene properties of view 0 following `follow`, with its borders."""
    values = [("views_enabled", "bool", True), ("view_follow", "string", follow), ("view_w", "int", w),
              ("view_h", "int", h), ("view_hborder", "int", hborder), ("view_vborder", "int", vborder)]
    return [{"name": n, "type": t, "value": v} for n, t, v in values]


def boss_ground(scene, ground, floor_kind, span, blend):
    """A boss arena's ground from wall to wall: solid, with a stretch of the
    boss's floor kind let into it from span[0] to span[1] and tinted by
    `blend` ("#aarrggbb"), and a wall at either end up to the ground."""
    width, height = scene.width, scene.height
    scene.solid(0, ground, span[0], height - ground)
    scene.put(floor_kind, span[0], ground, span[1] - span[0], height - ground)
    scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": blend}]
    scene.solid(span[1], ground, width - span[1], height - ground)
    scene.solid(0, 0, 16, ground)
    scene.solid(width - 16, 0, 16, ground)
