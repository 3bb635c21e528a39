"""Shared by the front-end scene scripts (splash, opening, title): places an
object by its instance position, the rectangle worked out from its sprite's
size and origin in the front end's art."""
from scene_writer import Scene, sprite_sizes

ART = sprite_sizes("title.json")


def at(scene: Scene, kind, sprite, x, y):
    """`kind` with its origin at (x, y); an unseen object without a sprite
    (sprite None) is a point."""
    if sprite is None:
        scene.put(kind, x, y, 0, 0)
        return
    (w, h), (ox, oy) = ART[sprite]
    scene.put(kind, x - ox, y - oy, w, h)


MENU_X, MENU_TOP, MENU_GAP = 400, 284, 30


def menu_walls(scene: Scene, items):
    """The wall pieces that refuse the main-menu cursor a jump above the first
    of `items` menu items or below the last: each 10 px tall, clear of the
    cursor's box on the end item and inside its box one jump further."""
    last = MENU_TOP + MENU_GAP * (items - 1)
    scene.put("SOLIDPLYBLK", MENU_X - 130, MENU_TOP - 28, 260, 10)
    scene.put("SOLIDPLYBLK", MENU_X - 130, last + 18, 260, 10)
