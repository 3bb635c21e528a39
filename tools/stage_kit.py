"""The stage kit: sections that the stage scripts lay from left to right
(floors, pits, rises, ledges, climbs, water, crossings, patrols with their
markers), the objects every stage holds, and the recorded run through the
stage that the kit writes beside it.

A stage is a road: a solid ground laid in runs, broken by pits and rises
that a warrior walking right at its full pace clears with one jump each.
The kit notes where each jump must start, so the run it writes is the walk
with one press of A before each gap: tests/fixtures/inputs/<SCENE>_through.txt.
Tall and deep stages climb walls (the walk holds up the climb's steps) and
walk off ledges down to a lower road.
Enemies stand above the road in pens (a jump-through floor with a turn
marker at each end) or fly over it, so the recorded walk passes below them;
a player who climbs up meets them.

    stage = Stage("WARHAMMERTHREE", width=13408, height=960, land="warhammer")
    stage.begin(top=860)
    stage.run(600, coins=5)
    stage.pit(192)
    ...
    stage.checkpoint(10340, 860)
    stage.finish("TOWARHAMMERBOSS")
    stage.write()
"""
import math
import os

from cards_and_exits import stage_exit, title_card
from scene_writer import Scene, view_props, walker_art

INPUTS = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "inputs")

# The first warrior's pace and jump (player/warrior_rows.hpp): 11.8 px a step,
# up at 20 px a step under 0.88 of gravity, so a jump spans about 530 px and
# rises about 220.
WALK = 11.8
START_X = 96
# A jump starts this far before the edge it clears: early enough to be above
# a rise of RISE_MAX before the warrior's front meets it.
LEAD = 48
RISE_MAX = 64
PIT_MAX = 320
# Pens stand this far above the road: a warrior walking below never touches
# the walkers; one jumping can land on their floor, so no pen stands over
# the stretch of road where a jump rises and falls.
PEN_HEIGHT = 124
JUMP_SPAN = 540
# Climbs (player/warrior_rows.hpp): a hanging warrior moves 8 px a step. The
# zone stands CLIMB_ZONE px wide against the wall's face and CLIMB_OVER px
# above its top, so the warrior is clear over the top before it lets go.
# The walk stands at the wall for the climb's height over CLIMB_STEP
# steps; it presses up CLIMB_REACH px before the zone and holds it
# CLIMB_SPARE steps longer (entering the zone, stepping over the top). A
# drop falls under GRAVITY.
CLIMB_STEP = 8
CLIMB_ZONE = 40
CLIMB_OVER = 24
CLIMB_REACH = 24
CLIMB_SPARE = 16
GRAVITY = 0.88

# Each land's backdrop, music and the tint of its ground ("#aarrggbb" over
# the stone of the solid floor; the card is each stage's own).
LANDS = {
    "warhammer": ("WARHAMMERCASTLEBACK", "WARHAMMERMUS", None),
    "forest": ("MOONLY", "FORESTMUS", "#ff7a9a6a"),
    "darkwaters": ("PURPLEMOONBACK", "DARKWATERSMUS", "#ff8a7ab0"),
    "sands": ("RVBACK", "DESERTMUS", "#ffe8c890"),
    "sandtomb": ("TOMBBACK", "DESERTMUS", "#ffc8a878"),
    "industrial": ("LIGHTSBACK", "INDUSTRIMUS", "#ffa0b0c8"),
    "river": ("BLOODBACK", "RIVERMUS", "#ff9a6a6a"),
    "underground": ("UNDERGROUNDBACK", "UNDERGRMUS", "#ff8a8060"),
    "heights": ("HEIGHTSBACK", "STONEHEIGHTSMUS", None),
    "emerald": ("EMERALDBACK", "EMERALDNIGHTSMUS", "#ff70c090"),
    "jungle": ("JUNGLEDAY", "JUNGLEMUS", "#ff8aa860"),
    "sacredgods": ("SACREDBACK", "SACREDMUS", "#ffd8c8a0"),
    "coldmooncaverns": ("SNOWMOONBACK", "COLDMOONMUS", "#ffb0c8e8"),
    "brimstone": ("CASTLEIPILARS", "DUNGEONMUS", "#ff8a6a5a"),
    "coldwater": ("ICEBACK", "ICEMUS", "#ffc8e4f8"),
    "kingdom": ("DARKBACK", "DARKNESSMUS", "#ff7a6a8a"),
}


class Stage:
    def __init__(self, name, width, height, land=None, backdrop=None, music=None, background="#000000"):
        # A scene's size is a whole number of 32 px tiles.
        assert width % 32 == 0 and height % 32 == 0, f"{name}: {width} x {height} is not in whole tiles"
        self.name, self.width, self.height = name, width, height
        self.scene = Scene(width, height)
        self.put = self.scene.put
        land_backdrop, land_music, self.tint = LANDS.get(land, (None, None, None))
        self.backdrop, self.music = backdrop or land_backdrop, music or land_music
        self.background = background
        self.x = 0          # the road's laid end
        self.top = None     # the road's top at its end
        self.after_pit = False
        self.ground = []    # (x0, x1, top) of every run
        self.jumps = []     # road x where a jump starts
        self.pens = []      # (x0, x1) of every pen, for the jump check
        self.exit_x = None
        self.climbs = []    # (x, frames) of every climb: the walk holds up there
        self.ways = []      # (walk name, fork jump, exit x) of each second way

    # --- the objects every stage holds ---
    def begin(self, top, card=None, wall=True):
        """The start: a wall at the left end, the two player bodies on the
        first run's top, the lives controller after them, the pause trigger,
        the backdrop, the music and the stage's card."""
        self.top = top
        if wall:
            self.solid(0, 0, 16, top)
        self.put("PLAYERDUMMY", START_X - 20, top - 64, 40, 64)
        self.put("PLAYERDUMMYTWO", START_X + 40 - 20, top - 64, 40, 64)
        # The lives controller comes after the bodies it watches.
        self.put("HEALTHANDALL", 64, 0, 16, 16)
        self.put("OPENMENU", 80, 0, 16, 16)
        if self.backdrop:
            self.put(self.backdrop, 0, 0, 32, 32)
        if self.music:
            self.put(self.music, 32, 0, 32, 32)
        if card:
            title_card(self.scene, card)

    # --- the road ---
    def run(self, length, top=None, coins=0, coin_gap=40):
        """Solid ground from the road's end on for `length` px. A new top no
        more than 8 px higher is walked up; a higher one (up to RISE_MAX) is
        jumped onto; a lower one is walked off."""
        top = self.top if top is None else top
        assert self.top - top <= RISE_MAX, f"{self.name}: a rise of {self.top - top} px at x {self.x}"
        if self.top - top > 8 and not self.after_pit:
            self._jump_before(self.x)  # after a pit, the pit's own jump lands on it
        self.after_pit = False
        self.solid(self.x, top, length, self.height - top)
        self.ground.append((self.x, self.x + length, top))
        if coins:
            self.coins(self.x + (length - (coins - 1) * coin_gap) // 2, top - 24, coins, coin_gap)
        self.x += length
        self.top = top
        return self.x - length

    def solid(self, x, y, w, h):
        """A solid floor piece in the land's tint."""
        self.scene.solid(x, y, w, h)
        if self.tint:
            self.scene.objects[-1]["properties"] = [{"name": "blend", "type": "color", "value": self.tint}]

    def pit(self, width, water=None):
        """A gap in the road, jumped; `water` fills it with that water kind
        from 48 px below the road down."""
        assert width <= PIT_MAX, f"{self.name}: a pit of {width} px at x {self.x}"
        self._jump_before(self.x)
        if water:
            self.put(water, self.x, self.top + 48, width, self.height - self.top - 48)
        self.x += width
        self.after_pit = True

    def stretch(self, length, walkers=(), top=None, pit=192, coins=6, marker=32, pen_length=None, water=None):
        """One stretch of road: a run of `length` px with a row of coins, a
        pen of `walkers` from 560 px in (clear of the jump that lands on the
        stretch) to 100 px before its end or for `pen_length` px, and then a
        pit of `pit` px (none for 0). Returns the run's start. What stands
        above the road between the pen and the end is clear of every jump."""
        x = self.run(length, top=top, coins=coins)
        if walkers:
            end = x + length - 100 if pen_length is None else x + 560 + pen_length
            assert end - (x + 560) >= 300, f"{self.name}: a stretch of {length} px has no room for a pen"
            self.pen(x + 560, end, list(walkers), marker=marker)
        if pit:
            self.pit(pit, water=water)
        return x

    def lay(self, lineup, feature=None, length=1500, pen_length=480, water=None):
        """A road of stretches, one per row of `lineup` (walkers, top, pit):
        each with its pen and then `feature(stage, x, top, i)` called for the
        free room past the pen (x is 1080 px into the stretch, where nothing
        rises or falls in a jump)."""
        for i, (walkers, top, pit) in enumerate(lineup):
            x = self.stretch(length, walkers, top=top, pit=pit, pen_length=pen_length, water=water)
            if feature:
                feature(self, x + 1080, top if top is not None else self.top, i)

    def home_straight(self, exit_kind, checkpoint=None, walkers=(), coins=8):
        """The last run to the far end: the checkpoint on it, a pen of
        `walkers` past it, coins and a full health, then the exit."""
        last = self.run(self.width - self.x)
        if checkpoint:
            self.checkpoint(*checkpoint)
        end = min(last + 1260, self.width - 200)
        if walkers and end - (last + 560) >= 300:
            self.pen(last + 560, end, list(walkers))
        self.coins(last + 100, self.top - 24, coins)
        self.item("HEALTHFULL", min(last + 1360, self.width - 100), self.top)
        self.finish(exit_kind)
        self.write()

    def crossing(self, width, floor="MAINFLOOR", thickness=32):
        """A bridge of a jump-through floor at the road's height over a gap:
        walked across, fallen through by nothing."""
        self.put(floor, self.x, self.top, width, thickness)
        self.ground.append((self.x, self.x + width, self.top))
        self.x += width

    def climb_up(self, height, zone=CLIMB_ZONE):
        """A wall from the road's end up to a road `height` px higher (the
        next run is laid on top of it), with a climbing zone against its
        face. The walk holds up from just before the zone until it is over
        the top, right still held: it hangs, climbs CLIMB_STEP px a step,
        steps over the top and walks on; every later step of the walk comes
        that many steps later."""
        new_top = self.top - height
        assert new_top > 0, f"{self.name}: a climb to {new_top} leaves the stage"
        self.put("CLIMBZONE", self.x - zone, new_top - CLIMB_OVER, zone, height + CLIMB_OVER)
        self.climbs.append((self.x - zone, math.ceil(height / CLIMB_STEP)))
        self.top = new_top
        self.after_pit = True  # the climb, not a jump, brings the walk up
        return self.x

    def drop(self, depth, length, coins=0):
        """The road walked off its end down to a run `depth` px lower, long
        enough that the fall (the walk keeps its pace in the air) lands on
        it well before its end. Returns the run's start."""
        reach = WALK * math.sqrt(2 * depth / GRAVITY)
        assert length >= reach + 200, f"{self.name}: a drop of {depth} px needs a run of {reach + 200:.0f} px"
        return self.run(length, top=self.top + depth, coins=coins)

    def hurdle(self, x, lead=LEAD):
        """Something on the road at x that the walk jumps, from `lead` px
        before it."""
        self.jumps.append(x - lead)

    def _jump_before(self, edge):
        self.jumps.append(edge - LEAD)

    def top_at(self, x):
        for x0, x1, top in self.ground:
            if x0 <= x < x1:
                return top
        return None

    # --- what stands by the road ---
    def coins(self, x, top, n, gap=40):
        self.scene.coins(x, top, n, gap)

    def item(self, kind, cx, bottom, w=16, h=16):
        self.put(kind, cx - w // 2, bottom - h, w, h)

    def ledge(self, x, top, width, floor="MAINFLOOR", coins=0, thickness=32):
        """A jump-through floor above the road, with a row of coins on it."""
        self.put(floor, x, top, width, thickness)
        if coins:
            self.coins(x + 16, top - 24, coins, max(24, (width - 32) // max(coins, 1)))

    def climb(self, x, top, bottom, width=48, floor_width=160):
        """A climbing zone from the road up to a ledge at `top`."""
        self.put("CLIMBZONE", x, top, width, bottom - top)
        self.put("MAINFLOOR", x + width, top, floor_width, 32)

    def water(self, kind, x, top, width, bottom=None):
        self.put(kind, x, top, width, (bottom or self.height) - top)

    def pen(self, x0, x1, walkers, road_top=None, height=PEN_HEIGHT, marker=32):
        """A walkers' floor `height` px above the road from x0 to x1, a turn
        marker at each end, and its walkers (kind, sprite) spread along it."""
        road_top = self.top_at(x0) if road_top is None else road_top
        top = road_top - height
        self.put("MAINFLOOR", x0, top, x1 - x0, 32)
        self.scene.marker("TURNRIGHTMARK", x0, top, marker)
        self.scene.marker("TURNLEFTMARK", x1 - 4, top, marker)
        step = (x1 - x0) / (len(walkers) + 1)
        for i, (kind, sprite) in enumerate(walkers):
            self.scene.walker(kind, sprite, int(x0 + step * (i + 1)), top)
        self.pens.append((x0, x1))
        return top

    def floater(self, kind, sprite, cx, bottom):
        self.scene.floater(kind, sprite, cx, bottom)

    def centred(self, kind, sprite, cx, cy):
        """An instance whose sprite's origin is at (cx, cy)."""
        (w, h), (ox, oy) = walker_art()[sprite]
        self.put(kind, cx - ox, cy - oy, w, h)

    def standing(self, kind, sprite, cx, floor_top):
        """An instance standing with its box's foot on a solid top."""
        (w, h), _ = walker_art()[sprite]
        self.put(kind, cx - w // 2, floor_top - h, w, h)

    # --- a second way out ---
    def way_below(self, walk, exit_kind, length, depth=420, pit=256, slab=64):
        """A fork: a pit that the stage's walk jumps and a second walk falls
        into, onto a way `depth` px below the road that runs `length` px from
        the pit's left edge to its own exit. The road goes on over the way as
        a floor `slab` px thick; the ground laid after it is the lower way's
        end wall. The second walk, written as <scene>_<walk>.txt, is the
        stage's walk without the fork's jump and those after it: the pit is
        wide enough that the falling warrior's head clears the floor beyond.
        Returns the lower way's (x0, x1, top)."""
        x0, top = self.x, self.top
        low = top + depth
        assert low < self.height - 32, f"{self.name}: no room for a way {depth} px below {top}"
        self.pit(pit)
        fork_jump = self.jumps[-1]
        self.solid(x0, low, length, self.height - low)
        self.solid(self.x, top, x0 + length - self.x, slab)
        self.ground.append((self.x, x0 + length, top))
        self.x = x0 + length
        self.after_pit = False  # a rise beyond is jumped from the slab
        stage_exit(self.scene, exit_kind, self.x, low)
        self.ways.append((walk, fork_jump, self.x - 48))
        return x0, self.x, low

    def way_frames(self, walk):
        """Steps the second walk needs to reach its exit, with some spare."""
        return next(self.frame_at(x) for name, _, x in self.ways if name == walk) + 60

    # --- the checkpoint and the way out ---
    def checkpoint(self, x, y, flag_before=150):
        """The checkpoint flag `flag_before` px before the stage's checkpoint
        point, which must stand on the road's top (the warrior's feet)."""
        assert self.top_at(x) == y, f"{self.name}: no road top at the checkpoint ({x}, {y})"
        assert 100 <= flag_before <= 200
        fx = x - flag_before
        assert self.top_at(fx) == y, f"{self.name}: the flag at {fx} does not stand on the road"
        for j in self.jumps:
            assert not j <= fx <= j + JUMP_SPAN, f"{self.name}: the walk jumps over the flag at {fx}"
        self.put("FLAGRED", fx, y - 64, 32, 64)

    def finish(self, exit_kind, wall=True):
        """The exit against the right end of the road, and a wall there."""
        assert self.x == self.width, f"{self.name}: the road ends at {self.x}, the stage at {self.width}"
        stage_exit(self.scene, exit_kind, self.width - 16, self.top)
        self.exit_x = self.width - 48
        if wall:
            self.solid(self.width - 16, 0, 16, self.top)

    def home_stretch(self, checkpoint, exit_kind):
        """The last run, at the checkpoint's height, to the right end: the
        checkpoint with a row of coins and a health pickup past it, then the
        exit, and the stage written."""
        cx, cy = checkpoint
        self.run(self.width - self.x, top=cy)
        self.checkpoint(cx, cy)
        self.coins(cx + 100, cy - 24, 6)
        self.item("HEALTHFULL", cx + 400, cy)
        self.finish(exit_kind)
        self.write()

    # --- writing ---
    def check(self):
        for j in self.jumps:
            assert self.top_at(j + JUMP_SPAN - 20) is not None, f"{self.name}: the jump at {j} comes down in a gap"
            for x0, x1 in self.pens:
                assert x1 < j or x0 > j + JUMP_SPAN, f"{self.name}: the pen {x0}-{x1} stands over the jump at {j}"

    def write(self, view_hborder=280, view_vborder=200):
        self.check()
        props = view_props("PLAYERDUMMY", view_hborder, view_vborder)
        props.append({"name": "background_color", "type": "color", "value": "#ff" + self.background.lstrip("#")})
        self.scene.write(self.name, self.background, props)
        self.write_run()

    def frame_at(self, x):
        """The step on which the walk from the start reaches road x (after
        any climbs before x)."""
        held = sum(frames for at, frames in self.climbs if at < x)
        return 1 + math.ceil((x - START_X) / WALK) + held

    def run_frames(self):
        """Steps the recorded run needs to reach the exit, with some spare."""
        return self.frame_at(self.exit_x) + 60

    def write_run(self):
        self._write_walk("through", self.jumps, ["# pit and rise, into the exit at the far end."])
        for walk, fork_jump, _ in self.ways:
            self._write_walk(walk, [j for j in self.jumps if j < fork_jump],
                             ["# pit and rise up to the fork, down into it and on to the lower way's exit."])

    def _write_walk(self, walk, jumps, about):
        lines = [f"# {self.name}, seed 1: walk right the whole way, one press of A before each",
                 *about, "1 right=1"]
        if self.climbs:
            lines[1] = "# pit and rise, up holding every climb, into the exit at the far end."
            presses = []
            for j in jumps:
                f = self.frame_at(j)
                presses += [(f, "a=1"), (f + 3, "a=0")]
            for at, frames in self.climbs:
                f = self.frame_at(at - CLIMB_REACH)
                presses += [(f, "up=1"), (f + frames + CLIMB_SPARE, "up=0")]
            lines += [f"{f} {what}" for f, what in sorted(presses)]
        else:
            for j in sorted(jumps):
                f = self.frame_at(j)
                lines += [f"{f} a=1", f"{f + 3} a=0"]
        with open(os.path.join(INPUTS, f"{self.name.lower()}_{walk}.txt"), "w") as out:
            out.write("\n".join(lines) + "\n")
