// The patrol walkers in the real game's types and art: every row once over
// its kind, sprites, markers and wall; the hand-written walkers; and what
// becomes of walkers that leave the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/subsystems.hpp"
#include "assets/sprite_kit.hpp"
#include "enemies/objects.hpp"
#include "enemies/walker_rows.hpp"
#include "player/hits_objects.hpp"
#include "player/objects.hpp"
#include "stage/floor_objects.hpp"
#include "weapons/objects.hpp"
#include "support/test_world.hpp"

namespace veldra {
namespace {

constexpr double kFloorTop = 400;

// The whole game's types with the shipped art, on a stage built in code.
struct WalkerWorld : test::TestWorld {
  SpriteKit kit;
  WalkerWorld() {
    std::vector<std::string> problems;
    kit.load(std::string(VELDRA_SOURCE_ASSETS) + "/art", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    kit.fill_table(assets.sprites);
    install_all(assets);
  }
  World& stage(double width = 2000, double height = 1000) { return start(width, height); }
  const SpriteInfo& sprite_of(const Instance& i) { return w().sprites()[i.sprite]; }
  // A walker standing 2 px into a main floor whose top is at kFloorTop.
  Instance& standing(int type, double x) {
    Instance& e = *w().create(type, x, 0);
    e.y = kFloorTop + 2 - sprite_of(e).height;
    return e;
  }
  Instance& floor(double x, double y, double width, int type = obj::MAINFLOOR) {
    Instance& f = *w().create(type, x, y);
    f.image_xscale = width / w().sprites()[f.sprite].width;
    w().sync(f);
    return f;
  }
  // A marker or wall as wide as `width`, centred on the walker.
  Instance& block_on(int type, const Instance& e, double width = 40) {
    Instance& b = *w().create(type, e.x - width / 2, w().box_of(e).top);
    b.image_xscale = width / w().sprites()[b.sprite].width;
    b.image_yscale = 2;
    w().sync(b);
    return b;
  }
};

bool has_collision(const TypeDef& t, int partner) {
  return std::any_of(t.own_collisions.begin(), t.own_collisions.end(),
                     [&](const CollisionHandler& h) { return h.partner == partner; });
}

TEST(WalkerRows, EveryRowIsAWalkerOfItsKindWithMirroredArt) {
  WalkerWorld t;
  t.assets.types.finalize();
  const Registry& types = t.assets.types;
  for (const walker::Row& r : walker::kRows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(types.has(r.number));
    const TypeDef& def = types[r.number];
    EXPECT_EQ(def.name, r.name);
    EXPECT_EQ(walker::row_of(r.number), &r);
    EXPECT_TRUE(r.kind == obj::ENEMYDUMMYGHOST || r.kind == obj::ENEMYDUMMYSM || r.kind == obj::ENEMYDUMMYLG)
        << "every walker can be stomped";
    EXPECT_EQ(def.parent, r.kind);
    // The large kind's alarm 0 is its death timer: a member's own would swallow it.
    if (r.kind == obj::ENEMYDUMMYLG) {
      EXPECT_EQ(def.own[static_cast<size_t>(Ev::Alarm0)], nullptr);
    }
    EXPECT_EQ(has_collision(def, obj::ENEMYWALL), r.wall_reverses);
    EXPECT_EQ(has_collision(def, obj::MAINFLOORSOLID), r.floor == walker::Follow);
    EXPECT_TRUE(has_collision(def, obj::TURNLEFTMARK) && has_collision(def, obj::TURNRIGHTMARK));

    for (const char* name : {r.left, r.right}) ASSERT_TRUE(t.kit.has(name)) << name << " has no recipe";
    const SpriteImage* left = t.kit.image(r.left);
    const SpriteImage* right = t.kit.image(r.right);
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->width, right->width);
    ASSERT_EQ(left->frames, right->frames);
    for (int y = 0; y < right->height; ++y)
      for (int x = 0; x < right->width; ++x)
        ASSERT_EQ(*right->pixel(0, x, y), *left->pixel(0, right->width - 1 - x, y)) << "the left twin mirrors the right";
    // The stomp test measures from the enemy's y, so it is the top of the
    // box; the hovering DARKCREEP is placed by its bottom edge instead.
    const SpriteInfo& info = t.assets.sprites[t.assets.sprites.find(r.right)];
    EXPECT_DOUBLE_EQ(info.xorigin, info.width / 2.0);
    EXPECT_DOUBLE_EQ(info.yorigin, r.number == obj::DARKCREEP ? info.height : 0);
  }
}

// Each walker on a floor: its start motion, then a left marker, a right
// marker and an enemy wall, one step each.
TEST(WalkerRows, EveryRowStartsTurnsAndMeetsTheWallByItsRow) {
  for (const walker::Row& r : walker::kRows) {
    SCOPED_TRACE(r.name);
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    Instance& e = t.standing(r.number, 1000);
    EXPECT_EQ(e.speed(), r.start_speed);
    EXPECT_EQ(e.direction(), r.start_speed > 0 ? r.start_direction : 0);
    w.step();
    if (r.floor != walker::Floats) {
      EXPECT_DOUBLE_EQ(e.y + t.sprite_of(e).height, kFloorTop + 2) << "stands 2 px in";
    }

    struct Steer {
      int block;
      double direction;
      const char* sprite;
    };
    for (const Steer& s : {Steer{obj::TURNLEFTMARK, 180, r.left}, Steer{obj::TURNRIGHTMARK, 0, r.right}}) {
      Instance& mark = t.block_on(s.block, e);
      w.step();
      EXPECT_EQ(e.direction(), s.direction);
      EXPECT_EQ(e.speed(), r.marker_speed);
      w.destroy(mark);
      w.step();
      EXPECT_EQ(t.sprite_of(e).name, s.sprite);
    }
    Instance& wall = t.block_on(obj::ENEMYWALL, e);
    w.step();
    EXPECT_EQ(e.hspeed(), r.wall_reverses ? -r.marker_speed : r.marker_speed);
    w.destroy(wall);
  }
}

TEST(WalkerRows, MarkerOnlyFacersKeepTheirSpriteAfterTheWallUntilTheNextMarker) {
  for (int type : {obj::MERMAID, obj::BUTCHER}) {
    WalkerWorld t;
    World& w = t.stage();
    t.floor(0, kFloorTop, 2000);
    Instance& e = t.standing(type, 1000);
    const walker::Row& r = *walker::row_of(type);
    SCOPED_TRACE(r.name);
    Instance& mark = t.block_on(obj::TURNRIGHTMARK, e);
    w.step();
    w.destroy(mark);
    w.step();
    Instance& wall = t.block_on(obj::ENEMYWALL, e, 4);
    w.step();
    w.destroy(wall);
    for (int i = 0; i < 5; ++i) w.step();
    EXPECT_EQ(e.direction(), 180);
    EXPECT_EQ(t.sprite_of(e).name, r.right) << "walks left showing its right sprite";
  }
}

// The walkers with an alarm 0 of their own, each once.
TEST(Walkers, DesertGremlinStandsFortyStepsThenWalksRight) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& e = t.standing(obj::DESERTGREMLIN, 1000);
  e.set_motion(180, 0);  // whatever way it faces, it turns right
  for (int i = 0; i < 39; ++i) w.step();
  EXPECT_EQ(e.x, 1000);
  w.step();
  EXPECT_EQ(e.direction(), 0);
  EXPECT_EQ(e.speed(), 6);
  EXPECT_EQ(t.sprite_of(e).name, "desertgremlinR");
}

TEST(Walkers, HorseAndManGallopsAtTwelveFromStepFortyUntilAMarker) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& e = t.standing(obj::HORSEANDMAN, 1500);
  for (int i = 0; i < 39; ++i) w.step();
  EXPECT_EQ(e.speed(), 6);
  w.step();
  EXPECT_EQ(e.direction(), 180);
  EXPECT_EQ(e.speed(), 12);
  EXPECT_EQ(t.sprite_of(e).name, "draconanwarriorsL");
  Instance& mark = t.block_on(obj::TURNRIGHTMARK, e);
  w.step();
  w.destroy(mark);
  w.step();
  EXPECT_EQ(e.direction(), 0);
  EXPECT_EQ(e.speed(), 6) << "the marker ends the gallop";
}

// The gallop takes the way the rider faces at step 40: right after an early
// marker; a rider falling then (facing neither way) keeps its motion.
TEST(Walkers, HorseAndManGallopsTheWayItFacesAtStepForty) {
  struct Case {
    const char* what;
    bool on_floor;
    int marker_at;  // step of a right marker, 0 for none
    double hspeed;  // just after step 40
    const char* sprite;
  } cases[] = {
      {"turned right by a marker first", true, 10, 12, "draconianwarriorsR"},
      {"falling", false, 0, -6, "draconanwarriorsL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkerWorld t;
    World& w = t.stage();
    if (c.on_floor) t.floor(0, kFloorTop, 2000);
    Instance& e = c.on_floor ? t.standing(obj::HORSEANDMAN, 1000) : *w.create(obj::HORSEANDMAN, 1000, 0);
    for (int step = 1; step <= 40; ++step) {
      if (step == c.marker_at) {
        Instance& mark = t.block_on(obj::TURNRIGHTMARK, e);
        w.step();
        w.destroy(mark);
      } else {
        w.step();
      }
    }
    EXPECT_DOUBLE_EQ(e.hspeed(), c.hspeed);
    EXPECT_EQ(t.sprite_of(e).name, c.sprite);
    if (!c.on_floor) {
      EXPECT_GT(e.vspeed(), 0) << "still falling";
    }
  }
}

TEST(Walkers, FrostyTakesSpeedSixInItsDirectionWhenItsAlarmFires) {
  WalkerWorld t;
  World& w = t.stage();
  t.floor(0, kFloorTop, 2000);
  Instance& e = t.standing(obj::FROSTY, 1000);
  w.step();
  e.set_motion(180, 2);
  w.set_alarm(e, 0, 1);
  w.step();
  EXPECT_EQ(e.direction(), 180);
  EXPECT_EQ(e.speed(), 6);
}

// DARKCREEP hurts through the hurt protocol, and only a player who stands
// level with it.
TEST(Walkers, DarkCreepHurtsOnlyAPlayerStandingLevelWithIt) {
  struct Case {
    const char* what;
    double player_dy, jump, hurtme;
    int tokens;
  } cases[] = {
      {"standing level", 0, 0, 1, 1},
      {"jumping", 0, 1, 1, 0},
      {"a pixel lower", 1, 0, 1, 0},
      {"already hurt", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkerWorld t;
    World& w = t.stage();
    Instance& creep = *w.create(obj::DARKCREEP, 1000, kFloorTop);
    creep.set_motion(0, 0);
    Instance& body = *w.create(obj::PLAYERDUMMY, 1000, kFloorTop + c.player_dy);
    w.g.jump = c.jump;
    w.g.hurtme = c.hurtme;
    w.g.direc = 1;
    w.g.hide = 0;
    body.y = kFloorTop + c.player_dy;
    w.step();
    EXPECT_EQ(w.count(obj::HURTS), c.tokens);
    if (c.tokens) {
      EXPECT_EQ(w.g.hurtme, 0);
    }
  }
}

// A mermaid hatched from its bubble runs its own creation: it walks off at
// its start motion, whatever the bubble was doing, showing its own sprite.
TEST(Walkers, AMermaidHatchedFromItsBubbleWalksOffAtItsStartMotion) {
  WalkerWorld t;
  constexpr int kIceBlade = 29900;  // a weapon of the ice kind, which hatches bubbles at once
  t.sprite("blade", 16, 16);
  t.type(kIceBlade, "ICEBLADE").parent(obj::WMICE).sprite("blade");
  World& w = t.stage();
  Instance& bubble = *w.create(obj::ENEMYMERMAIDBUBBLY, 1000, 300);
  bubble.set_motion(135, 3);
  const int id = bubble.id;
  w.create(kIceBlade, 1000, 300);
  w.step();
  Instance* mermaid = w.find(id);
  ASSERT_TRUE(mermaid);
  ASSERT_EQ(mermaid->type, obj::MERMAID);
  EXPECT_EQ(mermaid->direction(), 0);
  EXPECT_EQ(mermaid->speed(), 4);
  EXPECT_EQ(t.sprite_of(*mermaid).name, "mermaidR") << "the mermaid's own sprite until its first marker";
}

// Leaving the scene by the row, and wholly below it always.
TEST(Walkers, LeavingTheSceneByTheRowAndRemovedBelowIt) {
  struct Case {
    const char* what;
    int type;
    double x, foot, direction;
    bool solid_floor;  // a solid floor under it (top at kFloorTop), else a pit
    int frames;
    bool alive;
    double x_min, x_max;
  } cases[] = {
      {"a walker falls into a pit", obj::SLAVEMONSTER, 300, kFloorTop, 0, false, 200, false, 0, 0},
      {"a large walker falls into a pit", obj::FATGREENHELL, 300, kFloorTop, 180, false, 200, false, 0, 0},
      {"a walker without solid floors falls through one", obj::GRIMMIE, 300, 300, 0, true, 200, false, 0, 0},
      {"a wrapper falling through a solid floor", obj::COLDMOONVIKING, 300, 300, 0, true, 200, false, 0, 0},
      {"a walker on a solid floor stays", obj::SLAVEMONSTER, 300, kFloorTop, 0, true, 40, true, 300, 640},
      {"a floater wraps to the other edge", obj::GHASTLY, 630, 300, 0, false, 10, true, 0, 60},
      {"a floater without wrap walks on outside", obj::DARKCREEP, 630, 300, 0, false, 10, true, 650, 720},
      {"a wolf leaving sideways is destroyed", obj::WOLFY, 10, kFloorTop, 180, true, 20, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkerWorld t;
    World& w = t.stage(640, 480);
    if (c.solid_floor) t.floor(0, kFloorTop, 640, obj::MAINFLOORSOLID);
    Instance& e = *w.create(c.type, c.x, 0);
    const SpriteInfo& s = t.sprite_of(e);
    e.y = c.foot - s.height + s.yorigin;
    const double placed_y = e.y;
    const int id = e.id;
    e.set_motion(c.direction, walker::row_of(c.type)->marker_speed);
    t.run(c.frames);
    Instance* after = w.find(id);
    ASSERT_EQ(after != nullptr && after->alive, c.alive);
    if (!c.alive) continue;
    EXPECT_GE(after->x, c.x_min);
    EXPECT_LE(after->x, c.x_max);
    EXPECT_EQ(after->y, placed_y) << "at the height it was placed at";
  }
}

}  // namespace
}  // namespace veldra
