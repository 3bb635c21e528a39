"""The freezing and kill-remains lane, 3000 px wide from x0 on a ground whose
top is `ground`, for the weapon range and the freeze range fixture.

What waits for the player wherever it starts: two enemies frozen by a bare
ice kind at the first step, hanging where they stood (x0 + 900 and
x0 + 1300) until the player walks into them and shatters them, and a soul
high over the lane's far end that flies to the player wherever it is.

What plays out at the start, so only where the player starts in the lane
(`player_starts_here`, the freeze range): the player stands at x0 + 60; an
ice ball aimed at it freezes it within a second, and it thaws 80 steps later
and one thaw after; a bare vanishing kind kills an enemy (x0 + 420), whose
vanishing remains show for their animation; an axe thrown right meets a stop
marker in mid-air after its turn and comes down onto the ground as its prop,
and one thrown left turns and lands on the ground as its left prop; the
walking vampire remains set off right at 6, run at 12 from a turn marker,
turn at an enemy wall and burst after 80 steps; the soul waits while the
player is frozen and comes on after the thaw.

The lane's boxes are sprite boxes, sizes from the art recipes."""
from scene_writer import walker_art

LANE_WIDTH = 3000
ART = walker_art()


def _at(scene, kind, sprite, x, y, properties=None):
    """One object whose sprite origin is at (x, y); `properties` (name to
    number) ride with it, such as a placed weapon's speed and direction."""
    (w, h), (ox, oy) = ART[sprite]
    scene.put(kind, x - ox, y - oy, w, h, properties)


def _killed_by(scene, kind, cx, ground):
    """A slave monster standing on the ground at cx with a bare weapon kind
    (a 16 px box, never drawn) at its middle: the kind's kill at the first step."""
    scene.walker("SLAVEMONSTER", "slaveR", cx, ground)
    (_, h), _ = ART["slaveR"]
    scene.put(kind, cx - 8, ground + 2 - h // 2 - 8, 16, 16)


def freeze_and_props_lane(scene, x0, ground, player_starts_here=False):
    # --- waiting for the player: two frozen enemies and the soul ---
    _killed_by(scene, "WMICE", x0 + 900, ground)
    _killed_by(scene, "WMICE", x0 + 1300, ground)
    _at(scene, "SOULPROP", "soulprop", x0 + 2900, ground - 360)
    if not player_starts_here:
        return

    # --- at the start, around the player ---
    (pw, ph), _ = ART["playerdummy"]
    scene.put("PLAYERDUMMY", x0 + 60 - pw // 2, ground - ph, pw, ph)
    _at(scene, "ICEBALLSPTEN", "iceballsp", x0 + 300, ground - 120)
    _killed_by(scene, "WMDISAPPEAR", x0 + 420, ground)
    # The right axe turns at step 10, x0 + 400, and dives at 300 into the
    # marker; the left one turns at x0 + 320 and comes down at 210.
    _at(scene, "WEAPONaxeR", "weaponaxeR", x0 + 100, ground - 220, {"speed": 30, "direction": 0})
    scene.put("STOPMARKER", x0 + 404, ground - 216, 32, 40)
    _at(scene, "WEAPONaxeL", "weaponaxeL", x0 + 620, ground - 100, {"speed": 30, "direction": 180})
    _at(scene, "BLOODGOREPROP", "vampkillWalkR", x0 + 160, ground)
    scene.marker("TURNRIGHTMARK", x0 + 330, ground)
    scene.marker("ENEMYWALL", x0 + 560, ground)
