"""The freezing and kill-remains lane, 3000 px wide from x0 on a ground whose
top is `ground`, for the weapon range and the freeze range fixture.

What waits for the player wherever it starts: two enemies frozen by a bare
ice kind at the first step, hanging where they stood (x0 + 900 and
x0 + 1300) until the player walks into them and shatters them.

The rest plays out around the player, in one of two ways:
- where the player starts in the lane (`player_starts_here`, the freeze
  range), it is placed and acts at the start around the player standing at
  x0 + 60: an ice ball aimed at it freezes it within a second, and it thaws
  80 steps later and one thaw after; a bare vanishing kind kills an enemy
  (x0 + 420), whose vanishing remains show for their animation; an axe
  thrown right meets a stop marker in mid-air after its turn and comes down
  onto the ground as its prop, and one thrown left turns and lands on the
  ground as its left prop; the walking vampire remains set off right at 6,
  run at 12 from a turn marker, turn at an enemy wall and burst after 80
  steps; a soul high over the lane's far end flies to the player, waits
  while it is frozen and comes on after the thaw;
- where the player walks in from the left (the weapon range), development
  triggers make the same objects as it comes to them (see _walked_into).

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
    # --- waiting for the player: two frozen enemies ---
    _killed_by(scene, "WMICE", x0 + 900, ground)
    _killed_by(scene, "WMICE", x0 + 1300, ground)
    if player_starts_here:
        _around_the_player(scene, x0, ground)
    else:
        _walked_into(scene, x0, ground)


def _around_the_player(scene, x0, ground):
    """Placed, acting at the start around the player standing at x0 + 60."""
    _at(scene, "SOULPROP", "soulprop", x0 + 2900, ground - 360)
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


def _walked_into(scene, x0, ground):
    """Made by development triggers as the player walks in from the left and
    stops near x0 + 400, where the view shows x0 to x0 + 640: the right axe
    (x0 + 160, flying right, onto a mid-air stop marker) and the walking
    remains (x0 + 200) as the player passes them; ahead of it the ice shot
    (x0 + 560, low, aimed at the player), the left axe (x0 + 640) and the
    vanishing kill of a walker penned on a ledge above (x0 + 580). The remains run at
    12 from a turn marker and turn at an enemy wall. After the thaw the walk
    goes on through the two frozen enemies, and the soul is made high ahead
    (x0 + 1700) and flies to the player."""
    scene.trigger("WEAPONaxeR", x0 + 160, ground - 220, 30, 0)
    scene.put("STOPMARKER", x0 + 464, ground - 216, 32, 40)
    scene.trigger("BLOODGOREPROP", x0 + 200, ground)
    scene.marker("TURNRIGHTMARK", x0 + 330, ground)
    scene.marker("ENEMYWALL", x0 + 640, ground)
    scene.trigger("ICEBALLSPTEN", x0 + 560, ground - 40)
    scene.trigger("WEAPONaxeL", x0 + 640, ground - 100, 30, 180)

    # A jump-through ledge the player walks under; its pen keeps the walker
    # over the vanishing kind the trigger makes at the walker's middle.
    ledge, left, right = ground - 150, x0 + 540, x0 + 620
    scene.put("MAINFLOOR", left, ledge, right - left, 12)
    scene.marker("TURNRIGHTMARK", left, ledge, 48)
    scene.marker("TURNLEFTMARK", right - 4, ledge, 48)
    scene.walker("SLAVEMONSTER", "slaveR", x0 + 580, ledge)
    (_, h), _ = ART["slaveR"]
    scene.trigger("WMDISAPPEAR", x0 + 580, ledge + 2 - h // 2)

    scene.trigger("SOULPROP", x0 + 1700, ground - 360)
